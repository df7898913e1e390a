#pragma once
// JPEG files through libjpeg. Errors come back as text instead of ending the
// process; the image size is checked against the cap before any pixel is
// allocated; progressive files may have at most kMaxJpegScans scans, so that
// a file of endless tiny scans cannot keep the reader busy. A file cut short
// or with corrupt entropy data is an error, not a half-grey picture.
#include "platform/PixelImage.h"

inline constexpr int kMaxJpegScans = 500;

PixelImageResult DecodeJpegFile(ByteSpan file, std::int64_t maxPixels = kMaxPicturePixels);
