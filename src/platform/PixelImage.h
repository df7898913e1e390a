#pragma once
// A decoded picture as plain 32-bit pixels, so that the readers of picture
// files stay free of any toolkit and can be tested and fuzzed on bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The largest picture a reader decodes, in pixels: 64 Mi pixels, 256 MiB as
// 32-bit pixels. That holds any camera photo of up to 67 megapixels and is
// the same cap as the clock picture; run-length bitmaps, JPEGs and icons can
// declare huge sizes in a few bytes, so the cap is checked before anything
// is allocated.
inline constexpr std::int64_t kMaxPicturePixels = 64LL * 1024 * 1024;

struct PixelImage {
  int Width = 0;
  int Height = 0;
  // Row after row from the top, each pixel 0xAARRGGBB.
  std::vector<std::uint32_t> Pixels;
  // False when every pixel is opaque (alpha 0xFF).
  bool HasAlpha = false;

  std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// A reader's answer: the image, or why there is none.
struct PixelImageResult {
  std::optional<PixelImage> Image;
  std::string Error;  // what is wrong with the data, for tests and the command line
};

using ByteSpan = std::span<const std::uint8_t>;
