// Reading and writing a full document: 180 rows, 300 labels, 100 small
// pictures (32 x 32 bitmaps) and 300 lines, as bytes in memory.
#include <benchmark/benchmark.h>

#include "FullDocument.h"
#include "document/DocumentCodec.h"

namespace {
using bench::FullDocument;

void BM_EncodeDocument(benchmark::State& state) {
  const Document d = FullDocument();
  std::size_t size = 0;
  for (auto _ : state) {
    std::string b = EncodeDocument(d);
    size = b.size();
    benchmark::DoNotOptimize(b);
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeDocument)->Unit(benchmark::kMillisecond);

void BM_DecodeDocument(benchmark::State& state) {
  const std::string b = EncodeDocument(FullDocument());
  for (auto _ : state) {
    DocumentDecodeResult r = DecodeDocument(b);
    if (!r) state.SkipWithError(r.Error.Reason.c_str());
    benchmark::DoNotOptimize(r);
  }
  state.counters["bytes"] = static_cast<double>(b.size());
}
BENCHMARK(BM_DecodeDocument)->Unit(benchmark::kMillisecond);

}  // namespace
