// The work of one FormHousekeep: the layout numbers and both ruler pictures,
// which every resize, zoom and page change redraws.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "app/ui/RulerImage.h"
#include "core/RecordingCanvas.h"
#include "page/PageLayout.h"

static void BM_PageLayout(benchmark::State& state) {
  PageLayoutInput in;
  in.Client = {1280, 960};
  in.Screen = {1920, 1080};
  for (auto _ : state) benchmark::DoNotOptimize(ComputePageLayout(in));
}
BENCHMARK(BM_PageLayout);

static void BM_RulerTicks(benchmark::State& state) {
  Ruler r;
  r.Length = static_cast<int>(state.range(0));
  r.Scale = 0.5f;
  for (auto _ : state) benchmark::DoNotOptimize(RulerTicks(r));
}
BENCHMARK(BM_RulerTicks)->Arg(1920)->Arg(19008);

static void BM_RulerImage(benchmark::State& state) {
  Ruler r;
  r.Length = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(RulerImage(r, RulerStyle{}));
}
BENCHMARK(BM_RulerImage)->Arg(1920)->Arg(19008);
