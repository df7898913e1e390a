#pragma once
// A picture's record as insertion and the picture's Properties make it: the
// box takes the picture's natural pixel size times the zoom, each side
// rounded to the nearest pixel with ties to the even one, so that a
// 101 x 33 bitmap at 50 % is 50 x 16.
#include <string_view>

#include "core/GdiTypes.h"
#include "document/ObjectRecords.h"

// Where a new picture goes: 50 pixels from the top-left corner of the
// visible part of the page, in page-window pixels.
constexpr int kNewPictureLeft = 50;
constexpr int kNewPictureTop = 50;
constexpr int kNewPictureTag = 100;

// Round(natural x zoom) for both sides; a zoom that is not a positive
// finite number gives the natural size; results saturate to 32 bits.
TSize PictureBoxSize(TSize natural, float zoomFactor);

// The image class a picture payload names ("TBitmap", "TJPEGImage",
// "TMetafile", "TIcon"); None for any other name.
ImageClass ImageClassFromName(std::string_view name);

// A new picture on the page: at (50, 50), stretched to its box, the hand
// cursor, the pictures' popup menu, Tag 100, sized by PictureBoxSize.
PictureRecord NewPictureRecord(PictureData picture, TSize natural, float zoomFactor);

// A picture takes another image: any earlier resizing is given up, the box
// returns to the new image's natural size at the zoom; its place stays.
void ReplacePictureImage(PictureRecord& record, PictureData picture, TSize natural, float zoomFactor);
