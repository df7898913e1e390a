#pragma once
// A picture of part of a window at the screen's device pixels. On a
// high-density screen (device pixel ratio 2) a window of w x h covers
// 2w x 2h physical pixels; a picture drawn at the logical size and shown
// there has every pixel doubled, stair steps two pixels high. This one is
// drawn at the device size and handed to QPainter with its ratio, so each
// drawn pixel is one physical pixel.
//
// While it is drawn the image has ratio 1 and is addressed in device pixels
// (QtCanvas then writes its pixels directly, with the exact pixel rules);
// draw at the scale `Ratio()` through the renderer.
#include <QImage>
#include <QPointF>
#include <QRect>

class QPainter;

// The device pixels that cover a logical rectangle, its edges taken outward
// to whole pixels.
QRect DevicePixelsOf(const QRect& logical, qreal ratio);

class DeviceImage {
 public:
  // Covers `logical` (window coordinates) at `ratio`, filled with `fill`.
  DeviceImage(const QRect& logical, qreal ratio, QImage::Format format, const QColor& fill);

  qreal Ratio() const { return ratio_; }
  // The window's device pixels the image covers.
  const QRect& Device() const { return device_; }
  // For drawing: device pixels, (0, 0) at Device()'s corner.
  QImage& Image() { return image_; }

  // Once drawn: the image with its ratio, for a painter in logical
  // coordinates, and the logical point its corner goes to. (Setting the
  // ratio of a shared image would copy it, so it is set on this one.)
  QImage Take();
  QPointF LogicalTopLeft() const { return QPointF(device_.topLeft()) / ratio_; }
  void DrawOn(QPainter& p);

 private:
  qreal ratio_;
  QRect device_;
  QImage image_;
};
