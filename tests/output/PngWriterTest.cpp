// The PNG encoder read back by an independent decoder (Qt's, on libpng):
// every palette depth and every row filter gives the pixels it was given.
#include "output/PngWriter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

namespace {

// A picture of `colors` colours in vertical stripes that shift by a pixel
// every row, so that neighbouring rows and pixels differ.
std::vector<std::uint32_t> Stripes(int width, int height, int colors) {
  std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t k = static_cast<std::uint32_t>((x + y) % colors);
      // The top byte is not part of the colour.
      pixels[static_cast<size_t>(y) * width + x] = 0xAB000000u | (k * 0x9E3779u & 0xFFFFFFu);
    }
  return pixels;
}

struct Decoded {
  QImage image;
  int bitDepth = 0, colorType = 0;
};
Decoded Decode(const std::vector<std::uint8_t>& png) {
  Decoded d;
  d.image = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
  if (png.size() > 26) d.bitDepth = png[24], d.colorType = png[25];
  return d;
}

::testing::AssertionResult SamePixels(const QImage& image, const std::vector<std::uint32_t>& pixels, int width) {
  if (image.isNull()) return ::testing::AssertionFailure() << "not decoded";
  if (image.width() != width || image.height() * width != static_cast<int>(pixels.size()))
    return ::testing::AssertionFailure() << "size " << image.width() << " x " << image.height();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < width; ++x)
      if ((image.pixel(x, y) & 0xFFFFFFu) != (pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFFu))
        return ::testing::AssertionFailure() << "pixel " << x << ", " << y;
  return ::testing::AssertionSuccess();
}

TEST(PngWriter, PicturesOfFewColoursTakeTheFewestBitsOfAPalette) {
  struct Case {
    int colors, width, bitDepth, colorType;
  } const cases[] = {
      {1, 9, 1, 3},   {2, 7, 1, 3},  {3, 13, 2, 3},    {4, 1, 2, 3},     {5, 11, 4, 3},
      {16, 17, 4, 3}, {17, 5, 8, 3}, {256, 300, 8, 3}, {257, 300, 8, 2},  // one colour too many: RGB
  };
  for (const Case& c : cases) {
    const int height = 23;
    const std::vector<std::uint32_t> pixels = Stripes(c.width, height, c.colors);
    const Decoded d = Decode(EncodePng(c.width, height, pixels.data(), c.width));
    EXPECT_EQ(d.bitDepth, c.bitDepth) << c.colors;
    EXPECT_EQ(d.colorType, c.colorType) << c.colors;
    EXPECT_TRUE(SamePixels(d.image, pixels, c.width)) << c.colors;
  }
}

TEST(PngWriter, EveryRowFilterGivesThePixelsBack) {
  // 1500 pixels make RGB rows wider than 4 KB, which the default filters
  // against the row above; a stride beyond the width is skipped.
  for (const int width : {5, 1500}) {
    const int height = 9, stride = width + 3;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(stride) * height);
    std::vector<std::uint32_t> packed;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < stride; ++x) {
        const std::uint32_t v = x < width ? static_cast<std::uint32_t>(x * 7919 + y * 104729) * 2654435761u : 0u;
        pixels[static_cast<size_t>(y) * stride + x] = v;
        if (x < width) packed.push_back(v);
      }
    for (const PngRowFilter f : {PngRowFilter::None, PngRowFilter::Sub, PngRowFilter::Up, PngRowFilter::Average,
                                 PngRowFilter::Paeth, PngRowFilter::Adaptive, PngRowFilter::Auto}) {
      const Decoded d = Decode(EncodePng(width, height, pixels.data(), stride, {1, f, false}));
      EXPECT_EQ(d.colorType, 2);
      EXPECT_TRUE(SamePixels(d.image, packed, width)) << width << " filter " << static_cast<int>(f);
    }
  }
}

TEST(PngWriter, LargePicturesTakeZlibAndNeverGrowByIt) {
  // zlib made to take small pictures, of few colours (zlib alone) and of
  // many (libdeflate and zlib, the smaller kept): the pixels come back, and
  // no file is larger than libdeflate alone makes it.
  for (const int colors : {2, 300}) {
    const int width = 700, height = 40;
    const std::vector<std::uint32_t> pixels = Stripes(width, height, colors);
    PngEncoding zlib;
    zlib.SecondTryPaletteAbove = zlib.SecondTryRgbAbove = 0;
    PngEncoding libdeflate;
    libdeflate.Level = 9;
    const std::vector<std::uint8_t> png = EncodePng(width, height, pixels.data(), width, zlib);
    EXPECT_TRUE(SamePixels(Decode(png).image, pixels, width)) << colors;
    EXPECT_LE(png.size(), EncodePng(width, height, pixels.data(), width, libdeflate).size()) << colors;
  }
}

TEST(PngWriter, RowsHandedOverInBandsMakeTheFileOfTheWholePicture) {
  // Two colours in the first rows, then more than a palette holds: the rows
  // already taken as indices go back to RGB when the 257th colour comes.
  const int width = 40, height = 30;
  std::vector<std::uint32_t> pixels = Stripes(width, height, 2);
  const std::vector<std::uint32_t> many = Stripes(width, height, 300);
  std::copy(many.begin() + 20 * width, many.end(), pixels.begin() + 20 * width);
  for (const bool palette : {true, false}) {
    const PngEncoding how{1, PngRowFilter::Adaptive, palette};
    const std::vector<std::uint8_t> whole = EncodePng(width, height, pixels.data(), width, how);
    for (const int band : {1, 7, 29}) {
      PngEncoder encoder(width, height, how);
      for (int y0 = 0; y0 < height; y0 += band)
        encoder.AddRows(pixels.data() + y0 * width, width, std::min(band, height - y0));
      EXPECT_EQ(encoder.Finish(), whole) << band;
    }
    EXPECT_TRUE(SamePixels(Decode(whole).image, pixels, width));
  }
  // A picture whose last rows never came makes no file.
  PngEncoder short_(width, height);
  short_.AddRows(pixels.data(), width, height - 1);
  EXPECT_TRUE(short_.Finish().empty());
}

TEST(PngWriter, APictureWithNoPixelsGivesNoFile) {
  const std::uint32_t pixel = 0;
  EXPECT_TRUE(EncodePng(0, 5, &pixel, 0).empty());
  EXPECT_TRUE(EncodePng(5, -1, &pixel, 5).empty());
}

}  // namespace
