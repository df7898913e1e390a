#pragma once
// PNG files of opaque pictures. A picture of at most 256 colours (a dial
// without text has a handful) is written with a palette at the fewest bits
// per pixel that hold its colours; any other as 8-bit RGB. The filter and
// the compression level are those that measured best on our pictures
// (bench/png_export_bench.sh): at libdeflate's level 9, RGB rows unfiltered
// while deflate's 32 KB window holds several rows above, filtered against
// the row above when they are wider.
#include <cstddef>
#include <cstdint>
#include <vector>

// How rows of an RGB picture are filtered before compression; Adaptive takes
// for each row the filter that leaves the smallest sum of signed bytes.
// Auto: None for rows up to 4 KB, Up for wider ones.
enum class PngRowFilter { None, Sub, Up, Average, Paeth, Adaptive, Auto };

struct PngEncoding {
  int Level = 0;  // 1 to 12; 0: the default
  PngRowFilter RgbFilter = PngRowFilter::Auto;
  bool Palette = true;  // false: always RGB
};

// The file of a width x height picture whose row y starts at
// pixels + y * stride, one 0xXXRRGGBB word per pixel (the top byte is
// ignored), marked as 96 pixels per inch. Empty when there is not enough
// memory or the picture has no pixels.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::uint32_t* pixels, std::ptrdiff_t stride,
                                    const PngEncoding& how = {});
