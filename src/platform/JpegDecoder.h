#pragma once
// JPEG files through libjpeg. Errors come back as text instead of ending the
// process; the image size is checked against the cap before any pixel is
// allocated; progressive files may have at most kMaxJpegScans scans, and
// scans times pixels may not pass kMaxJpegScanPixels, so that a file of
// endless (or endlessly repeated) scans cannot keep the reader busy: a
// picture of the largest size gets 16 scans, where the usual progressions
// take ten. A failed allocation is an error like the others. A file cut short
// or with corrupt entropy data is an error, not a half-grey picture.
#include "platform/PixelImage.h"

inline constexpr int kMaxJpegScans = 500;
inline constexpr std::int64_t kMaxJpegScanPixels = 16 * kMaxPicturePixels;

PixelImageResult DecodeJpegFile(ByteSpan file, std::int64_t maxPixels = kMaxPicturePixels);
