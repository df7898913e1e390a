/*
 * Encodes small pictures in memory, gives their bytes to PictureCodec and compares the result's
 * class, bytes, size and sampled pixels, or its error texts, with what went in. Read picks the
 * format by extension, ReadFile takes it from a path and DecodePayload goes by image class name.
 * JPEGs come from EncodeJpeg, which drives libjpeg, while bitmaps and icons come from the shared
 * builders. Damaged inputs are good files cut short or patched at offsets found by scanning for
 * markers. The last test reads sample files from a directory set at build time.
 */
#include "platform/PictureCodec.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "PictureBuilders.h"

namespace {

QByteArray ToQBytes(const Bytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), b.size()); }

// Sample must be set before EncodeJpeg runs, since calling an empty std::function throws;
// TwoHalves sets it, so the case tables leave it out. It returns four values, of which the first
// Components are stored.
struct JpegLayout {
  int Width = 64, Height = 48;
  int Components = 3;  // 1 grey, 3 RGB, 4 CMYK (as Adobe's writers store it, inverted)
  bool Progressive = false;
  std::function<std::array<std::uint8_t, 4>(int, int)> Sample;
};

Bytes EncodeJpeg(const JpegLayout& s) {
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  // The standard handler ends the process on a fatal libjpeg error, so a layout that libjpeg
  // rejects stops the test program instead of failing one check.
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output buffer itself and may replace it as it grows. The pointer and
  // size are final only after jpeg_finish_compress, so the copy is made after it, and the buffer
  // is then released with free.
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = s.Width, c.image_height = s.Height, c.input_components = s.Components;
  c.in_color_space = s.Components == 1 ? JCS_GRAYSCALE : s.Components == 3 ? JCS_RGB : JCS_CMYK;
  // The defaults depend on the input colour space, so that is set first. They also reset quality
  // tables and scan script, so the quality and progression calls have to follow.
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 95, TRUE);
  if (s.Progressive) jpeg_simple_progression(&c);
  jpeg_start_compress(&c, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(s.Width) * s.Components);
  // jpeg_write_scanlines advances next_scanline, which ends the loop and also serves as the y
  // given to Sample.
  while (c.next_scanline < c.image_height) {
    for (int x = 0; x < s.Width; ++x) {
      const auto v = s.Sample(x, static_cast<int>(c.next_scanline));
      for (int k = 0; k < s.Components; ++k) row[x * s.Components + k] = v[k];
    }
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&c, &p, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  Bytes bytes(out, out + size);
  std::free(out);
  return bytes;
}

// Left half one colour, right half another.
Bytes TwoHalves(JpegLayout s, std::array<std::uint8_t, 4> left, std::array<std::uint8_t, 4> right) {
  // An odd width gives the extra column to the right: width 77 makes half 38, so columns 0 to 37
  // are left and 38 to 76 are right.
  const int half = s.Width / 2;
  s.Sample = [=](int x, int) { return x < half ? left : right; };
  return EncodeJpeg(s);
}

// JPEG is lossy, so each channel may be off by 8. Alpha is not compared here.
void ExpectClose(QRgb actual, QRgb expected) {
  EXPECT_NEAR(qRed(actual), qRed(expected), 8) << std::hex << actual << " vs " << expected;
  EXPECT_NEAR(qGreen(actual), qGreen(expected), 8) << std::hex << actual << " vs " << expected;
  EXPECT_NEAR(qBlue(actual), qBlue(expected), 8) << std::hex << actual << " vs " << expected;
}

TEST(PictureCodec, JpegDecodesToItsSizeAndColoursAndKeepsItsBytes) {
  struct Case {
    const char* Name;
    JpegLayout Layout;
    std::array<std::uint8_t, 4> Left, Right;
    QRgb LeftRgb, RightRgb;
  } const cases[] = {
      {"RGB baseline", {64, 48, 3}, {200, 30, 40}, {20, 60, 220}, qRgb(200, 30, 40), qRgb(20, 60, 220)},
      {"RGB progressive, odd size", {77, 35, 3, true}, {250, 250, 0}, {0, 128, 0}, qRgb(250, 250, 0), qRgb(0, 128, 0)},
      {"grey", {40, 40, 1}, {30}, {220}, qRgb(30, 30, 30), qRgb(220, 220, 220)},
      // Inverted inks: stored 255 is no ink. No ink at all, then magenta and yellow.
      {"Adobe CMYK", {32, 16, 4}, {255, 255, 255, 255}, {255, 0, 0, 255}, qRgb(255, 255, 255), qRgb(255, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const QByteArray bytes = ToQBytes(TwoHalves(c.Layout, c.Left, c.Right));
    PictureResult r = PictureCodec::Read(QStringLiteral("JPG"), bytes);
    ASSERT_TRUE(r) << r.Detail.toStdString();
    EXPECT_EQ(r.Value->ImageClass, QStringLiteral("TJPEGImage"));
    EXPECT_EQ(r.Value->Bytes, bytes);
    EXPECT_EQ(r.Value->NaturalSize, QSize(c.Layout.Width, c.Layout.Height));
    EXPECT_EQ(r.Value->Image.size(), QSize(c.Layout.Width, c.Layout.Height));
    EXPECT_FALSE(r.Value->Image.hasAlphaChannel());
    // The probes sit near opposite corners, far from the middle, where compression blurs the two
    // colours into each other.
    ExpectClose(r.Value->Image.pixel(2, 2), c.LeftRgb);
    ExpectClose(r.Value->Image.pixel(c.Layout.Width - 3, c.Layout.Height - 3), c.RightRgb);
  }
}

TEST(PictureCodec, DamagedJpegIsAnErrorAndNothingElse) {
  const Bytes good = TwoHalves({64, 48, 3}, {200, 30, 40, 0}, {20, 60, 220, 0});
  // The start of the file stays intact, so the headers are readable and the damage shows only when
  // the picture data runs out.
  Bytes half(good.begin(), good.begin() + good.size() / 2);
  Bytes progressiveHalf = TwoHalves({64, 48, 3, true}, {1, 2, 3, 0}, {200, 100, 0, 0});
  progressiveHalf.resize(progressiveHalf.size() * 2 / 3);
  // An end marker early in the entropy data, after the scan header.
  Bytes endInside = good;
  for (std::size_t i = 2; i + 3 < endInside.size(); ++i)
    if (endInside[i] == 0xFF && endInside[i + 1] == 0xDA) {
      // The two bytes after the marker are the header's length, high byte first, counting
      // themselves. With three components it is 12, so the entropy data starts at i + 14.
      const std::size_t data = i + 2 + (endInside[i + 2] << 8 | endInside[i + 3]);
      endInside[data + 4] = 0xFF, endInside[data + 5] = 0xD9;
      break;
    }
  Bytes huge = good;
  // The frame header: FF C0, length, precision, then height and width.
  for (std::size_t i = 2; i + 8 < huge.size(); ++i)
    if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
      // 0xFD, 0xE8 is 253 * 256 + 232 = 65,000. Only the declared size changes; the data still
      // belongs to a 64 x 48 picture.
      huge[i + 5] = 0xFD, huge[i + 6] = 0xE8, huge[i + 7] = 0xFD, huge[i + 8] = 0xE8;  // 65,000 x 65,000
      break;
    }
  struct Bad {
    const char* Name;
    Bytes File;
  } const bad[] = {
      {"cut in half", half},
      {"progressive, cut short", progressiveHalf},
      {"end marker inside the scan", endInside},
      {"65 000 x 65 000", huge},
      {"SOI only", {0xFF, 0xD8}},
      {"no SOI", {'J', 'F', 'I', 'F'}},
      {"empty", {}},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.Name);
    // Every kind of damage has to give the same general Error, with the particular reason in
    // Detail.
    PictureResult r = PictureCodec::Read(QStringLiteral("jpeg"), ToQBytes(b.File));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.Error, QStringLiteral("JPEG image is not valid"));
    EXPECT_FALSE(r.Detail.isEmpty());
  }
}

// The last scan of a progressive file repeated: a few kilobytes more that
// would cost a pass over every pixel each. A large picture is refused once
// scans times pixels pass the bound; a small one with the same scans reads.
TEST(PictureCodec, AJpegOfRepeatedScansIsRefusedByItsWork) {
  // Entropy data never holds FF DA, because an FF byte there is followed by a stuffed zero, so the
  // search finds real scan headers. It doesn't stop at the first, which leaves `last` at the final
  // scan.
  const auto repeated = [](int side, int repeats) {
    Bytes file = TwoHalves({side, side, 3, true}, {200, 30, 40, 0}, {20, 60, 220, 0});
    std::size_t last = 0;
    for (std::size_t i = 2; i + 1 < file.size(); ++i)
      if (file[i] == 0xFF && file[i + 1] == 0xDA) last = i;
    const Bytes scan(file.begin() + static_cast<std::ptrdiff_t>(last), file.end() - 2);  // up to the end marker
    // Each copy goes in before the two-byte end marker, so the file still ends properly and only
    // the number of scans grows.
    for (int k = 0; k < repeats; ++k) file.insert(file.end() - 2, scan.begin(), scan.end());
    return ToQBytes(file);
  };
  // 4096 x 4096 is 16,777,216 pixels, so 100 added scans mean over 1.6 billion pixel visits. At 64
  // x 64 the same scans cost 409,600, and that file must still be read.
  const PictureResult large = PictureCodec::Read(QStringLiteral("jpg"), repeated(4096, 100));
  EXPECT_FALSE(large);
  EXPECT_EQ(large.Error, QStringLiteral("JPEG image is not valid"));
  EXPECT_TRUE(large.Detail.contains("scans of 4096 x 4096 pixels are too much work")) << large.Detail.toStdString();
  const PictureResult small = PictureCodec::Read(QStringLiteral("jpg"), repeated(64, 100));
  EXPECT_TRUE(small) << small.Detail.toStdString();
}

TEST(PictureCodec, BitmapKeepsItsBytesAndPixels) {
  DibLayout s;
  s.Width = 3, s.Height = 2, s.BitCount = 24;
  // The stored value is 0x00RRGGBB, so pixel (2, 1) has red 160 and blue 90. Different factors for
  // x and y reveal swapped axes, a flipped picture or exchanged channels.
  s.Pixels = PackRows(3, 2, 24, false, [](int x, int y) { return static_cast<std::uint32_t>(x * 80) << 16 | y * 90; });
  const QByteArray bytes = ToQBytes(MakeBmp(s));
  PictureResult r = PictureCodec::Read(QStringLiteral("Bmp"), bytes);
  ASSERT_TRUE(r) << r.Detail.toStdString();
  EXPECT_EQ(r.Value->ImageClass, QStringLiteral("TBitmap"));
  EXPECT_EQ(r.Value->Bytes, bytes);
  EXPECT_EQ(r.Value->NaturalSize, QSize(3, 2));
  EXPECT_EQ(r.Value->Image.format(), QImage::Format_RGB32);
  EXPECT_EQ(r.Value->Image.pixel(2, 1), qRgb(160, 0, 90));
  EXPECT_EQ(r.Value->Image.pixel(1, 0), qRgb(80, 0, 0));
}

TEST(PictureCodec, IconWithBitmapOrPngEntries) {
  // The mask covers columns 0 to 3, so the pixel at x = 0 must come out transparent and the one at
  // x = 8 opaque blue. The bitmap's header declares height 32, yet the icon must report 16.
  const Bytes dib = MakeIconDib(
      16, 16, 24, [](int, int) { return 0x0000FFu; }, [](int x, int) { return x < 4; });
  QImage png(48, 40, QImage::Format_ARGB32);
  png.fill(qRgba(0, 200, 0, 128));
  QByteArray pngBytes;
  QBuffer buffer(&pngBytes);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(png.save(&buffer, "PNG"));
  const Bytes pngEntry(pngBytes.begin(), pngBytes.end());

  PictureResult bmpIcon = PictureCodec::Read(QStringLiteral("ico"), ToQBytes(MakeIco({{16, 16, 24, dib}})));
  ASSERT_TRUE(bmpIcon) << bmpIcon.Detail.toStdString();
  EXPECT_EQ(bmpIcon.Value->ImageClass, QStringLiteral("TIcon"));
  EXPECT_EQ(bmpIcon.Value->NaturalSize, QSize(16, 16));
  EXPECT_EQ(qAlpha(bmpIcon.Value->Image.pixel(0, 5)), 0);
  EXPECT_EQ(bmpIcon.Value->Image.pixel(8, 5), qRgb(0, 0, 255));

  // The second entry is larger, deeper and later than the first, so this shows that it wins but
  // not which of these decides.
  PictureResult pngIcon =
      PictureCodec::Read(QStringLiteral("ICO"), ToQBytes(MakeIco({{16, 16, 24, dib}, {48, 40, 32, pngEntry}})));
  ASSERT_TRUE(pngIcon) << pngIcon.Detail.toStdString();
  EXPECT_EQ(pngIcon.Value->NaturalSize, QSize(48, 40));
  EXPECT_EQ(pngIcon.Value->Image.pixel(3, 3), qRgba(0, 200, 0, 128));

  Bytes brokenPng = pngEntry;
  // Forty bytes hold the PNG signature and header chunk (8 + 25) and seven bytes more, so the size
  // is readable but there are no pixels. MakeIco runs afterwards, so the icon directory agrees
  // with the shortened entry.
  brokenPng.resize(40);
  PictureResult broken = PictureCodec::Read(QStringLiteral("ico"), ToQBytes(MakeIco({{48, 40, 32, brokenPng}})));
  EXPECT_FALSE(broken);
  EXPECT_EQ(broken.Error, QStringLiteral("Icon image is not valid"));
}

TEST(PictureCodec, MetafileKeepsItsBytesWithoutAnImage) {
  Bytes emf;
  Put32(emf, 1), Put32(emf, 88);
  // The first four values are the bounds, the last four the frame in hundredths of a millimetre.
  // 5080 x 2540 is 2 x 1 inches, which at 96 pixels per inch gives the 192 x 96 expected below.
  for (int v : {0, 0, 10, 10, 0, 0, 5080, 2540}) Put32(emf, static_cast<std::uint32_t>(v));
  Put32(emf, 0x464D4520u);
  emf.resize(88, 0);
  // The same enhanced metafile must be accepted under both extensions, whatever the case of the
  // letters.
  for (const char* ext : {"emf", "WMF"}) {
    PictureResult r = PictureCodec::Read(QString::fromLatin1(ext), ToQBytes(emf));
    ASSERT_TRUE(r) << r.Detail.toStdString();
    EXPECT_TRUE(r.Value->IsMetafile());
    EXPECT_TRUE(r.Value->Image.isNull());
    EXPECT_EQ(r.Value->NaturalSize, QSize(192, 96));
    EXPECT_EQ(r.Value->Bytes, ToQBytes(emf));
  }
  // The length is passed explicitly because the data contains zero bytes, at which a plain C
  // string would end.
  PictureResult bad = PictureCodec::Read(QStringLiteral("wmf"), QByteArray("\x01\x00\x09\x00", 4));
  EXPECT_FALSE(bad);
  EXPECT_EQ(bad.Error, QStringLiteral("Metafile is not valid"));
}

TEST(PictureCodec, FilesByExtensionAndTheirErrors) {
  QTemporaryDir dir;
  DibLayout s;
  s.Width = 2, s.Height = 2, s.BitCount = 24, s.Pixels = Bytes(16, 0x40);
  const QByteArray bmp = ToQBytes(MakeBmp(s));
  // The QFile is destroyed when the lambda returns, so the data is on disk before ReadFile opens
  // the path.
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return dir.filePath(name);
  };
  PictureResult ok = PictureCodec::ReadFile(write(QStringLiteral("a.BMP"), bmp));
  ASSERT_TRUE(ok) << ok.Detail.toStdString();
  EXPECT_EQ(ok.Value->Bytes, bmp);

  // Building this table writes the files. a.jpg holds a valid bitmap, so its error shows that the
  // extension chooses the reader; b.bmp keeps the 14-byte file header and six bytes of the next
  // one.
  struct Bad {
    QString Path;
    QString Error;
  } const bad[] = {
      {write(QStringLiteral("a.gif"), bmp), QStringLiteral("Unknown picture file extension (.gif)")},
      {write(QStringLiteral("noext"), bmp), QStringLiteral("Unknown picture file extension (.)")},
      {write(QStringLiteral("a.jpg"), bmp), QStringLiteral("JPEG image is not valid")},
      {write(QStringLiteral("b.bmp"), bmp.left(20)), QStringLiteral("Bitmap image is not valid")},
      {dir.filePath(QStringLiteral("missing.bmp")),
       QStringLiteral("Cannot open file ") + dir.filePath(QStringLiteral("missing.bmp"))},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.Path.toStdString());
    PictureResult r = PictureCodec::ReadFile(b.Path);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.Error, b.Error);
  }
}

TEST(PictureCodec, PayloadsFromADocumentByImageClass) {
  DibLayout s;
  // Every pixel has index 0, the red entry; five bytes are padded to a row of eight. ColorsUsed
  // stays 0 with one entry in the table, so the pixels are found through the file header's offset,
  // 14 + 40 + 4 = 58.
  s.Width = 5, s.Height = 1, s.BitCount = 8, s.Palette = {0xFF0000}, s.Pixels = Bytes(8, 0);
  const QByteArray bmp = ToQBytes(MakeBmp(s));
  PictureResult r = PictureCodec::DecodePayload(QStringLiteral("TBitmap"), bmp);
  ASSERT_TRUE(r) << r.Detail.toStdString();
  EXPECT_EQ(r.Value->Image.pixel(4, 0), qRgb(255, 0, 0));
  EXPECT_EQ(r.Value->Bytes, bmp);

  EXPECT_FALSE(PictureCodec::DecodePayload(QStringLiteral("TBitmap"), bmp.left(30)));
  // The class name decides how the payload is read, so a valid bitmap under another class must
  // fail.
  EXPECT_FALSE(PictureCodec::DecodePayload(QStringLiteral("TJPEGImage"), bmp));
  EXPECT_FALSE(PictureCodec::DecodePayload(QStringLiteral("TGIFImage"), bmp));
}

}  // namespace

namespace {

// Files from another program's writer (kept as the picture fuzzers' seeds):
// its 56-byte-header RGB 5-6-5, V5 alpha, RLE8, core and OS/2 2.x bitmaps,
// icons, and its JPEGs, CMYK among them. Expected colours as that program
// reads them, except where it reads OS/2 2.x tables as 3-byte entries and
// lets RLE4 runs wrap into the next row.
TEST(PictureCodec, ReadsFilesFromAnotherWriter) {
  struct Case {
    const char* File;
    int W, H;
    QRgb TopLeft, BottomRight;
    // Bitmaps and icons must match exactly; only the JPEG samples are allowed a difference.
    int Tolerance;
  } const cases[] = {
      {"argb32-v5.bmp", 9, 5, qRgba(255, 0, 0, 128), qRgba(0, 0, 255, 128), 0},
      {"mono-core.bmp", 17, 3, qRgb(255, 255, 255), qRgb(0, 0, 0), 0},
      {"os2v2.bmp", 4, 2, qRgb(255, 0, 0), qRgb(175, 40, 80), 0},
      {"pal4.bmp", 13, 7, qRgb(255, 0, 0), qRgb(0, 0, 255), 0},
      {"pal8.bmp", 13, 7, qRgb(255, 0, 0), qRgb(0, 0, 255), 0},
      {"rgb24.bmp", 9, 5, qRgb(255, 0, 0), qRgb(0, 0, 255), 0},
      {"rgb565.bmp", 9, 5, qRgb(255, 0, 0), qRgb(0, 0, 255), 0},
      {"rle4.bmp", 7, 3, qRgb(0, 255, 0), qRgb(0, 255, 0), 0},
      {"rle8.bmp", 13, 7, qRgb(255, 0, 0), qRgb(0, 0, 255), 0},
      {"icon-pal.ico", 16, 16, qRgb(255, 0, 0), qRgb(0, 0, 255), 0},
      {"icon-png.ico", 32, 32, qRgb(255, 0, 0), qRgb(0, 0, 255), 0},
      {"baseline.jpg", 16, 16, qRgb(0, 128, 0), qRgb(255, 255, 1), 8},
      {"progressive.jpg", 24, 16, qRgb(0, 128, 0), qRgb(255, 255, 1), 8},
      {"gray.jpg", 16, 8, qRgb(255, 255, 255), qRgb(0, 0, 0), 8},
      {"cmyk.jpg", 16, 8, qRgb(0, 255, 255), qRgb(255, 0, 255), 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    PictureResult r = PictureCodec::ReadFile(QStringLiteral(PICTURE_SAMPLES_DIR "/") + QLatin1String(c.File));
    ASSERT_TRUE(r) << r.Detail.toStdString();
    // A wrong size stops the test here, because the corner probes below are computed from the
    // expected size.
    ASSERT_EQ(r.Value->NaturalSize, QSize(c.W, c.H));
    for (auto [x, y, want] : {std::tuple{0, 0, c.TopLeft}, std::tuple{c.W - 1, c.H - 1, c.BottomRight}}) {
      const QRgb got = r.Value->Image.pixel(x, y);
      EXPECT_NEAR(qRed(got), qRed(want), c.Tolerance) << x << "," << y;
      EXPECT_NEAR(qGreen(got), qGreen(want), c.Tolerance) << x << "," << y;
      EXPECT_NEAR(qBlue(got), qBlue(want), c.Tolerance) << x << "," << y;
      // Alpha gets no tolerance, even for JPEGs; qRgb supplies 255, so pictures without
      // transparency must be fully opaque.
      EXPECT_EQ(qAlpha(got), qAlpha(want)) << x << "," << y;
    }
  }
}

}  // namespace
