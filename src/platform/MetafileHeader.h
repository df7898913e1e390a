#pragma once
// The natural size of a metafile from its header: an enhanced metafile
// (EMR_HEADER with " EMF") or a placeable Windows metafile (key 0x9AC6CDD7
// with its checksum). A Windows metafile without the placeable header says
// nothing about its size and is refused.
#include "platform/PixelImage.h"

struct MetafileSize {
  std::optional<std::pair<int, int>> Pixels;  // width, height at 96 pixels per inch
  std::string Error;
};

MetafileSize ReadMetafileSize(ByteSpan file);
