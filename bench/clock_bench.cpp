// DrawClock into a fresh QImage through QtCanvas, as every table edit does,
// against the floor of making and clearing the picture alone; and the part
// of a huge dial that the page window shows, as scrolling redraws it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "FullDial.h"
#include "clock/ClockRenderer.h"
#include "core/TimeScale.h"
#include "platform/QtCanvas.h"

namespace {

ClockFaceInputs Face(int percent) {
  ClockFaceInputs in;
  in.ZoomFactor = percent / 100.0f;
  in.W = in.H = 384 * percent / 100;
  in.DividerColor = RGBColor(0, 0, 128);
  return in;
}

void BM_DrawClock(benchmark::State& state) {
  const EventTable table = bench::FullDial();
  const ClockFaceInputs in = Face(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    QImage picture(in.W, in.H, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QtCanvas canvas(picture);
    benchmark::DoNotOptimize(DrawClock(canvas, in, table));
  }
}

// A 99.9" dial at 200 % (19181 pixels square) as a 1000 x 800 page window
// shows it: the redraw of the part on view that scrolling asks for.
// range(0): 0 the dial's centre, 1 its top edge, 2 the rim at 45 degrees.
void BM_DrawHugeClockPart(benchmark::State& state) {
  const EventTable table = bench::FullDial();
  ClockFaceInputs in = Face(200);
  in.W = in.H = 19181;
  const TRect parts[] = {{9090, 9190, 10090, 9990}, {9090, 0, 10090, 800}, {2400, 2400, 3400, 3200}};
  const TRect part = parts[state.range(0)];
  for (auto _ : state) {
    QImage picture(part.Width(), part.Height(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QtCanvas canvas(picture);
    benchmark::DoNotOptimize(DrawClockPart(canvas, in, table, part));
  }
}

void BM_FillClockImage(benchmark::State& state) {
  const ClockFaceInputs in = Face(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    QImage picture(in.W, in.H, QImage::Format_RGB32);
    picture.fill(Qt::white);
    benchmark::DoNotOptimize(picture.constBits());
  }
}

}  // namespace

BENCHMARK(BM_DrawClock)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawHugeClockPart)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillClockImage)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
