// Decoding a 4000 x 3000 photo-sized JPEG and a 24-bit bitmap of the same
// size through PictureCodec, against libjpeg decoding the same JPEG to plain
// RGB rows and against the djpeg command on the same file; and a Letter page
// of 100 pictures painted as the page window paints them.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <jpeglib.h>

#include "objects/ui/TClockImage.h"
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

// The command a user would time: it decodes the file and writes PPM bytes,
// here to /dev/null.
void BM_DjpegCommand(benchmark::State& state) {
  Encoded("JPG");
  if (std::system("command -v djpeg >/dev/null") != 0) {
    state.SkipWithError("djpeg is not installed (tools/setup.sh installs it)");
    return;
  }
  for (auto _ : state)
    if (std::system("djpeg -outfile /dev/null /tmp/sektorix-bench.jpg") != 0) state.SkipWithError("djpeg failed");
}
BENCHMARK(BM_DjpegCommand)->Unit(benchmark::kMillisecond);

// 100 photos of 640 x 480, each stretched into a box of about 150 x 110, in
// a ten by ten grid over an 816 x 1056 page.
void BM_PaintHundredPictures(benchmark::State& state) {
  QImage photo = Photo().scaled(640, 480);
  QByteArray jpeg;
  QBuffer b(&jpeg);
  b.open(QIODevice::WriteOnly);
  photo.save(&b, "JPG", 85);
  std::vector<PictureRecord> records;
  PicturePixels budget;
  std::vector<std::unique_ptr<TClockImage>> images;
  for (int i = 0; i < 100; ++i) {
    PictureRecord r;
    r.Left = (i % 10) * 80, r.Top = (i / 10) * 104, r.Width = 150, r.Height = 110;
    r.Stretch = true;
    r.Picture = {ImageClass::Jpeg, jpeg.toStdString()};
    records.push_back(r);
    images.push_back(std::make_unique<TClockImage>(budget));
  }
  QImage page(816, 1056, QImage::Format_RGB32);
  for (auto _ : state) {
    page.fill(Qt::white);
    QPainter p(&page);
    QtCanvas canvas(p);
    PagePictureImages pictures(images, records, {0, 0}, page.rect());
    for (size_t i = 0; i < records.size(); ++i) RenderPicture(records[i], i, canvas, &pictures);
    p.end();
    benchmark::DoNotOptimize(page.constBits());
  }
}
BENCHMARK(BM_PaintHundredPictures)->Unit(benchmark::kMillisecond);

}  // namespace
