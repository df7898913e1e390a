#pragma once
// A Windows bitmap file of 24 bits per pixel: the 14-byte file header, the
// 40-byte information header and the rows from the bottom up, each padded to
// four bytes. Laid out in the caller's buffer, so that the rows can be
// filled in any order, a band at a time, and the file is never copied; or
// made a piece at a time, headers first, then the rows from the bottom up.
#include <cstdint>

// The 54 bytes of headers of a bitmap of width x height pixels.
void PutBmpHeaders(int width, int height, std::uint8_t* headers);
// A row's width pixels laid out 0xAARRGGBB as blue, green, red triples
// (the alpha ignored), without the padding.
void PutBmpPixels(const std::uint32_t* pixels, int width, std::uint8_t* row);

class BmpFile {
 public:
  static constexpr int kHeaderBytes = 54;
  static std::int64_t Stride(int width) { return (std::int64_t{width} * 3 + 3) / 4 * 4; }
  static std::int64_t FileSize(int width, int height) { return kHeaderBytes + Stride(width) * height; }

  // Writes the headers and clears the row padding; `file` holds
  // FileSize(width, height) bytes. width and height above 0.
  BmpFile(int width, int height, std::uint8_t* file);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Row y counted from the top: width blue, green, red triples.
  std::uint8_t* Row(int y) const;
  // Fills row y from 32-bit pixels laid out 0xAARRGGBB (the alpha ignored).
  void SetRowFromXrgb(int y, const std::uint32_t* pixels) const;

 private:
  int width_;
  int height_;
  std::uint8_t* file_;
};
