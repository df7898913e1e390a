/*
 * Turns a picture's natural size and the page zoom into the box its record carries.
 * NewPictureRecord fills in the fixed fields and then hands over to ReplacePictureImage, so a new
 * picture and an exchanged image get their box from the same calculation. The two sides are scaled
 * independently of each other.
 */
#include "objects/PictureSizing.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/Rounding.h"

namespace {
int ZoomSide(int natural, float zoomFactor) {
  if (!std::isfinite(zoomFactor) || zoomFactor <= 0) return natural;
  const long double v = static_cast<long double>(natural) * zoomFactor;
  // The limits are tested before rounding, since the result has to fit an int: 2,000,000,000 at
  // zoom 2 gives 4,000,000,000 and stops at 2,147,483,647.
  if (v >= static_cast<long double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<long double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return Round(v);
}
}  // namespace

TSize PictureBoxSize(TSize natural, float zoomFactor) {
  return {ZoomSide(natural.cx, zoomFactor), ZoomSide(natural.cy, zoomFactor)};
}

ImageClass ImageClassFromName(std::string_view name) {
  if (name == "TBitmap") return ImageClass::Bitmap;
  if (name == "TJPEGImage") return ImageClass::Jpeg;
  if (name == "TMetafile") return ImageClass::Metafile;
  if (name == "TIcon") return ImageClass::Icon;
  return ImageClass::None;
}

PictureRecord NewPictureRecord(PictureData picture, TSize natural, float zoomFactor) {
  PictureRecord r;
  r.Tag = kNewPictureTag;
  r.Left = kNewPictureLeft;
  r.Top = kNewPictureTop;
  r.Cursor = crHandMove;
  r.Stretch = true;
  r.PopupMenu = "frmClock.pumBitmap";
  ReplacePictureImage(r, std::move(picture), natural, zoomFactor);
  return r;
}

void ReplacePictureImage(PictureRecord& record, PictureData picture, TSize natural, float zoomFactor) {
  record.Picture = std::move(picture);
  const TSize box = PictureBoxSize(natural, zoomFactor);
  record.Width = box.cx;
  record.Height = box.cy;
}
