/*
 * Lays out a 24-bit bitmap in memory that the caller owns. The BmpFile constructor writes the
 * headers and zeroes the row padding, after which SetRowFromXrgb finds a row's place with Row and
 * converts its pixels with PutBmpPixels. The two free functions also work alone, for a caller that
 * makes the file in pieces.
 */
#include "output/BmpWriter.h"

#include <cstring>

namespace {
// Writes the low byte first by shifting, so the result does not depend on the machine's byte
// order.
void Put16(std::uint8_t* b, std::uint32_t v) {
  b[0] = static_cast<std::uint8_t>(v & 0xFF);
  b[1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
void Put32(std::uint8_t* b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b + 2, v >> 16);
}
}  // namespace

void PutBmpHeaders(int width, int height, std::uint8_t* file) {
  const std::int64_t image = BmpFile::Stride(width) * height;
  const std::int64_t total = BmpFile::kHeaderBytes + image;
  // The fields not set below, at offsets 6, 46 and 50, stay zero.
  std::memset(file, 0, BmpFile::kHeaderBytes);
  file[0] = 'B';
  file[1] = 'M';
  // A file past 4 GiB cannot state its size; readers go by the image size.
  Put32(file + 2, total > UINT32_MAX ? 0 : static_cast<std::uint32_t>(total));
  Put32(file + 10, BmpFile::kHeaderBytes);
  Put32(file + 14, 40);
  Put32(file + 18, static_cast<std::uint32_t>(width));
  Put32(file + 22, static_cast<std::uint32_t>(height));  // positive: bottom-up rows
  Put16(file + 26, 1);                                   // planes
  Put16(file + 28, 24);                                  // bits per pixel
  Put32(file + 30, 0);                                   // no compression
  Put32(file + 34, image > UINT32_MAX ? 0 : static_cast<std::uint32_t>(image));
  Put32(file + 38, 3780);  // 96 dots per inch, in dots per metre
  Put32(file + 42, 3780);
}

void PutBmpPixels(const std::uint32_t* pixels, int width, std::uint8_t* out) {
  int x = 0;
  // Four pixels make three little-endian words of blue-green-red bytes.
  for (; x + 4 <= width; x += 4, out += 12) {
    const std::uint32_t a = pixels[x] & 0xFFFFFF, b = pixels[x + 1] & 0xFFFFFF, c = pixels[x + 2] & 0xFFFFFF,
                        d = pixels[x + 3] & 0xFFFFFF;
    // w0 holds a and b's blue, w1 b's green and red with c's blue and green, w2 c's red and d. The
    // masks above keep alpha out of the neighbouring pixel's bytes.
    const std::uint32_t w0 = a | (b << 24), w1 = (b >> 8) | (c << 16), w2 = (c >> 16) | (d << 8);
    std::memcpy(out, &w0, 4);
    std::memcpy(out + 4, &w1, 4);
    std::memcpy(out + 8, &w2, 4);
  }
  // Takes the last one to three pixels, so no byte past width * 3 is written.
  for (; x < width; ++x, out += 3) {
    const std::uint32_t p = pixels[x];
    out[0] = static_cast<std::uint8_t>(p);
    out[1] = static_cast<std::uint8_t>(p >> 8);
    out[2] = static_cast<std::uint8_t>(p >> 16);
  }
}

BmpFile::BmpFile(int width, int height, std::uint8_t* file) : width_(width), height_(height), file_(file) {
  PutBmpHeaders(width, height, file);
  // A width of 5 gives 15 bytes of pixels in a stride of 16, so one byte of padding.
  const std::int64_t pad = Stride(width) - std::int64_t{width} * 3;
  if (pad > 0)
    for (int y = 0; y < height; ++y) std::memset(Row(y) + std::int64_t{width} * 3, 0, static_cast<size_t>(pad));
}

std::uint8_t* BmpFile::Row(int y) const {
  // In a bitmap 10 rows high, row 0 is stored last, nine strides after the headers. y must lie in
  // 0 to height - 1; it is not checked.
  const std::int64_t fromBottom = height_ - 1 - y;
  return file_ + kHeaderBytes + fromBottom * Stride(width_);
}

void BmpFile::SetRowFromXrgb(int y, const std::uint32_t* pixels) const { PutBmpPixels(pixels, width_, Row(y)); }
