#pragma once
// A picture on the page: the image decoded once from a picture record's
// payload, drawn stretched to the record's box on the page window's surface,
// with the gray corner marks while its Tag is 1. Metafiles and payloads that
// do not decode show their box as a plain frame.
#include <QImage>

#include "document/ObjectRecords.h"

class QPainter;
class QRect;

class TClockImage {
 public:
  explicit TClockImage(const PictureRecord& record);
  // offset: the page point at the window's origin (the scroll positions);
  // view: the part of the window to paint.
  void Paint(QPainter& p, const PictureRecord& record, QPoint offset, const QRect& view) const;
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};
