#include "output/BmpWriter.h"

namespace {
void Put16(std::string& b, size_t at, std::uint32_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& b, size_t at, std::uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}
}  // namespace

BmpFile::BmpFile(int width, int height) : width_(width), height_(height) {
  const std::int64_t image = Stride(width) * height;
  bytes_.assign(static_cast<size_t>(kHeaderBytes + image), '\0');
  bytes_[0] = 'B';
  bytes_[1] = 'M';
  // A file past 4 GiB cannot state its size; readers go by the image size.
  const std::int64_t total = kHeaderBytes + image;
  Put32(bytes_, 2, total > UINT32_MAX ? 0 : static_cast<std::uint32_t>(total));
  Put32(bytes_, 10, kHeaderBytes);
  Put32(bytes_, 14, 40);
  Put32(bytes_, 18, static_cast<std::uint32_t>(width));
  Put32(bytes_, 22, static_cast<std::uint32_t>(height));  // positive: bottom-up rows
  Put16(bytes_, 26, 1);                                   // planes
  Put16(bytes_, 28, 24);                                  // bits per pixel
  Put32(bytes_, 30, 0);                                   // no compression
  Put32(bytes_, 34, image > UINT32_MAX ? 0 : static_cast<std::uint32_t>(image));
  Put32(bytes_, 38, 3780);  // 96 dots per inch, in dots per metre
  Put32(bytes_, 42, 3780);
}

std::uint8_t* BmpFile::Row(int y) {
  const std::int64_t fromBottom = height_ - 1 - y;
  return reinterpret_cast<std::uint8_t*>(bytes_.data()) + kHeaderBytes + fromBottom * Stride(width_);
}

void BmpFile::SetRowFromXrgb(int y, const std::uint32_t* pixels) {
  std::uint8_t* out = Row(y);
  for (int x = 0; x < width_; ++x) {
    const std::uint32_t p = pixels[x];
    out[0] = static_cast<std::uint8_t>(p);
    out[1] = static_cast<std::uint8_t>(p >> 8);
    out[2] = static_cast<std::uint8_t>(p >> 16);
    out += 3;
  }
}
