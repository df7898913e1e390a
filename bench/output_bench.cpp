// The page output: DrawClock of 180 rows as every table edit draws it, the
// export of the sample 24-hour document at 100, 400 and 1000 % and as the
// PDF page, and the writing of a 1000 % bitmap's bytes alone. The peak
// resident memory of the process is reported as a counter; run the 1000 %
// export alone (--benchmark_filter=BM_ExportBitmap/1000) to read its peak.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QImage>

#include "FullDial.h"
#include "clock/ClockRenderer.h"
#include "core/TimeScale.h"
#include "editor/DocumentFile.h"
#include "output/BmpWriter.h"
#include "output/ExportBounds.h"
#include "platform/PageOutput.h"
#include "platform/QtCanvas.h"

namespace {

const Document& SampleDay() {
  static const Document doc = [] {
    DocumentLoad load = LoadDocumentFile(QStringLiteral(SEKTORIX_SOURCE_DIR "/examples/24-hour-day.sek"), Document{});
    if (!load.Error.isEmpty()) std::fprintf(stderr, "%s\n", load.Error.toLocal8Bit().constData());
    return load.Doc;
  }();
  return doc;
}

double PeakMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;
}

void BM_DrawClock180Rows(benchmark::State& state) {
  const EventTable table = bench::FullDial();
  ClockFaceInputs in;
  in.W = in.H = 384;
  in.DividerColor = RGBColor(0, 0, 128);
  for (auto _ : state) {
    QImage picture(in.W, in.H, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QtCanvas canvas(picture);
    benchmark::DoNotOptimize(DrawClock(canvas, in, table));
  }
}

void BM_ExportBitmap(benchmark::State& state) {
  const int percent = static_cast<int>(state.range(0));
  const ExportPlan plan = PlanExport(SampleDay(), percent, 96);
  for (auto _ : state) benchmark::DoNotOptimize(ExportBitmapBytes(SampleDay(), percent, 96));
  state.counters["file_MiB"] =
      BmpFile::FileSize(static_cast<int>(plan.Width), static_cast<int>(plan.Height)) / 1048576.0;
  state.counters["peak_rss_MiB"] = PeakMiB();
}

void BM_ExportPdfPage(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PagePdfBytes(SampleDay(), 96));
}

// The bytes of a 1000 % bitmap from a picture already drawn.
void BM_WriteBitmapBytes(benchmark::State& state) {
  const ExportPlan plan = PlanExport(SampleDay(), 1000, 96);
  const int w = static_cast<int>(plan.Width), h = static_cast<int>(plan.Height);
  QImage picture(w, h, QImage::Format_RGB32);
  picture.fill(Qt::white);
  for (auto _ : state) {
    QByteArray bytes(static_cast<qsizetype>(BmpFile::FileSize(w, h)), Qt::Uninitialized);
    const BmpFile file(w, h, reinterpret_cast<std::uint8_t*>(bytes.data()));
    for (int y = 0; y < h; ++y)
      file.SetRowFromXrgb(y, reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y)));
    benchmark::DoNotOptimize(bytes.data());
  }
}

}  // namespace

BENCHMARK(BM_DrawClock180Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportBitmap)->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdfPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBitmapBytes)->Unit(benchmark::kMillisecond);
