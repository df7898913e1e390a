#pragma once
// Windows bitmap files and the device-independent bitmaps inside icons.
//
// Reads every form such a file takes: the OS/2 core header (12 bytes), the
// OS/2 2.x header (16 to 64 bytes), the Windows headers of 40, 52, 56, 108
// (V4) and 124 (V5) bytes; 1, 4, 8, 16, 24 and 32 bits per pixel; BI_RGB,
// BI_RLE8, BI_RLE4, BI_BITFIELDS and BI_ALPHABITFIELDS; bottom-up and top-down
// rows; with or without a colour table, tables shorter than 2^bpp included
// (indices past the table read black).
//
// Pixels that a run-length stream skips read as colour index 0. Alpha is
// taken only from an explicit alpha mask; plain 32-bit rows are opaque.
#include "platform/PixelImage.h"

// A whole .bmp file, starting with "BM".
PixelImageResult DecodeBmpFile(ByteSpan file, std::int64_t maxPixels = kMaxPicturePixels);

// The bitmap of an icon entry: a bitmap header whose height counts the
// colour rows and the 1-bit transparency mask after them, the colour table,
// the colour rows, then the mask. 32-bit entries carry their own alpha; the
// mask then applies only when every alpha byte is zero.
PixelImageResult DecodeIconBitmap(ByteSpan dib, std::int64_t maxPixels = kMaxPicturePixels);
