#pragma once
// PNG files of opaque pictures. A picture of at most 256 colours (a dial
// without text has a handful) is written with a palette at the fewest bits
// per pixel that hold its colours; any other as 8-bit RGB. The filter and
// the compression level are those that measured best on our pictures
// (bench/png_export_bench.sh): libdeflate's level 9, RGB rows unfiltered
// while deflate's 32 KB window holds several rows above and filtered against
// the row above when they are wider; palette pictures above 64 KB and RGB
// ones above 64 MB by zlib's best as well, keeping the smaller file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// How rows of an RGB picture are filtered before compression; Adaptive takes
// for each row the filter that leaves the smallest sum of signed bytes.
// Auto: None for rows up to 4 KB, Up for wider ones.
enum class PngRowFilter { None, Sub, Up, Average, Paeth, Adaptive, Auto };

struct PngEncoding {
  int Level = 0;  // libdeflate's 1 to 12 for every picture; 0: the choice below
  PngRowFilter RgbFilter = PngRowFilter::Auto;
  bool Palette = true;  // false: always RGB
  // Pictures of more packed palette bytes, or filtered RGB bytes, than
  // these are compressed twice, by libdeflate and by zlib, and the smaller
  // kept.
  std::size_t SecondTryPaletteAbove = std::size_t{64} << 10;
  std::size_t SecondTryRgbAbove = std::size_t{64} << 20;
};

// A PNG file made from the rows of a width x height picture handed over in
// order, a band at a time, so that a large picture is never held whole:
// what is kept is a byte per pixel while the colours fit a palette, and the
// filtered rows once they do not. Pixels are 0xXXRRGGBB words (the top byte
// is ignored); the file is marked as 96 pixels per inch.
class PngEncoder {
 public:
  PngEncoder(int width, int height, const PngEncoding& how = {});
  ~PngEncoder();
  // The next `rows` rows, row i starting at pixels + i * stride.
  void AddRows(const std::uint32_t* pixels, std::ptrdiff_t stride, int rows);
  // The file once every row has come; empty when memory ran out, the
  // picture has no pixels or rows are missing.
  std::vector<std::uint8_t> Finish();

 private:
  bool AddPaletteRow(const std::uint32_t* row);
  void AddRgbRow(const std::uint32_t* row);
  void LeavePalette();

  int width_, height_;
  PngEncoding how_;
  int rows_ = 0;
  bool failed_ = false;
  bool palette_;
  // While the colours fit a palette: open addressing over 1024 slots, never
  // more than a quarter full, and each pixel's index.
  std::array<std::uint32_t, 1024> keys_;
  std::array<std::uint8_t, 1024> slots_{};
  std::vector<std::uint32_t> colors_;
  std::vector<std::uint8_t> indices_;
  // Once they do not: the filtered RGB rows, and the row above unfiltered.
  std::unique_ptr<std::uint8_t[]> filtered_;
  std::vector<std::uint8_t> above_, row_, trial_;
  PngRowFilter filter_;
};

// The whole picture at once: row y starts at pixels + y * stride.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::uint32_t* pixels, std::ptrdiff_t stride,
                                    const PngEncoding& how = {});
