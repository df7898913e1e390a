#pragma once
// A Windows bitmap file of 24 bits per pixel: the 14-byte file header, the
// 40-byte information header and the rows from the bottom up, each padded to
// four bytes. The whole file is laid out first so that rows can be filled in
// any order, a band of rows at a time.
#include <cstdint>
#include <string>

class BmpFile {
 public:
  // width and height above 0; the caller keeps width x height within reason.
  BmpFile(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Row y counted from the top: width blue, green, red triples.
  std::uint8_t* Row(int y);
  // Fills row y from 32-bit pixels laid out 0xAARRGGBB (the alpha ignored).
  void SetRowFromXrgb(int y, const std::uint32_t* pixels);

  const std::string& Bytes() const { return bytes_; }

  static std::int64_t Stride(int width) { return (std::int64_t{width} * 3 + 3) / 4 * 4; }
  static constexpr int kHeaderBytes = 54;

 private:
  int width_;
  int height_;
  std::string bytes_;
};
