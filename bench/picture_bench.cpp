// Decoding a 4000 x 3000 photo-sized JPEG and a 24-bit bitmap of the same
// size through PictureCodec, against libjpeg decoding the same JPEG to plain
// RGB rows (what the djpeg command does before writing its output).
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "platform/PictureCodec.h"

namespace {

QImage Photo() {
  QImage img(4000, 3000, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, 4000, 3000);
  g.setColorAt(0, Qt::darkBlue);
  g.setColorAt(0.5, Qt::yellow);
  g.setColorAt(1, Qt::darkRed);
  p.fillRect(img.rect(), g);
  for (int i = 0; i < 400; ++i)
    p.fillRect((i * 977) % 4000, (i * 613) % 3000, 90, 60, QColor::fromHsv(i % 360, 200, 220));
  return img;
}

const QByteArray& Encoded(const char* format) {
  static QByteArray jpeg, bmp;
  QByteArray& out = format[0] == 'J' ? jpeg : bmp;
  if (out.isEmpty()) {
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    Photo().save(&b, format, 90);
    if (format[0] == 'J') {
      if (FILE* f = std::fopen("/tmp/sektorix-bench.jpg", "wb")) {
        std::fwrite(out.constData(), 1, out.size(), f);
        std::fclose(f);
      }
    }
  }
  return out;
}

void BM_PictureCodecJpeg(benchmark::State& state) {
  const QByteArray& jpeg = Encoded("JPG");
  for (auto _ : state) {
    PictureResult r = PictureCodec::Read(QStringLiteral("jpg"), jpeg);
    if (!r) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(r.Value->Image.constBits());
  }
}
BENCHMARK(BM_PictureCodecJpeg)->Unit(benchmark::kMillisecond);

void BM_LibjpegToRgb(benchmark::State& state) {
  const QByteArray& jpeg = Encoded("JPG");
  std::vector<JSAMPLE> pixels;
  for (auto _ : state) {
    jpeg_decompress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_decompress(&c);
    jpeg_mem_src(&c, reinterpret_cast<const unsigned char*>(jpeg.constData()), jpeg.size());
    jpeg_read_header(&c, TRUE);
    jpeg_start_decompress(&c);
    pixels.resize(static_cast<std::size_t>(c.output_width) * c.output_height * 3);
    while (c.output_scanline < c.output_height) {
      JSAMPROW row = pixels.data() + static_cast<std::size_t>(c.output_scanline) * c.output_width * 3;
      jpeg_read_scanlines(&c, &row, 1);
    }
    jpeg_finish_decompress(&c);
    jpeg_destroy_decompress(&c);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_LibjpegToRgb)->Unit(benchmark::kMillisecond);

void BM_PictureCodecBmp24(benchmark::State& state) {
  const QByteArray& bmp = Encoded("BMP");
  for (auto _ : state) {
    PictureResult r = PictureCodec::Read(QStringLiteral("bmp"), bmp);
    if (!r) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(r.Value->Image.constBits());
  }
}
BENCHMARK(BM_PictureCodecBmp24)->Unit(benchmark::kMillisecond);

}  // namespace
