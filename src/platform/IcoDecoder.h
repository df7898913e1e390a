#pragma once
// Icon files (.ico): a directory of images of several sizes, each a bitmap
// with a transparency mask or a PNG file. The reader picks the largest entry
// (then the one with the most colours) and decodes it; PNG entries are handed
// back undecoded for the platform's PNG reader.
#include "platform/PixelImage.h"

struct IcoResult {
  std::optional<PixelImage> Image;  // a bitmap entry, decoded
  ByteSpan Png;                     // or a PNG entry, to decode elsewhere
  std::string Error;
};

IcoResult DecodeIcoFile(ByteSpan file, std::int64_t maxPixels = kMaxPicturePixels);

// The size a PNG file declares in its header, without decoding it.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngDeclaredSize(ByteSpan png);
