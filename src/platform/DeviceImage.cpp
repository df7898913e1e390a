/*
 * Sizes a raster for a logical rectangle in device pixels, keeps it at ratio 1 while it is drawn,
 * and sets the real ratio when it is painted or taken.
 */
#include "platform/DeviceImage.h"

#include <QPainter>
#include <cmath>
#include <utility>

QRect DevicePixelsOf(const QRect& logical, qreal ratio) {
  if (logical.isEmpty()) return {};
  // At ratio 1.5, left 1 and width 3 span 1.5 to 6, which gives device pixels 1 up to 6, five
  // wide.
  const auto left = static_cast<int>(std::floor(logical.left() * ratio));
  const auto top = static_cast<int>(std::floor(logical.top() * ratio));
  const auto right = static_cast<int>(std::ceil((logical.left() + logical.width()) * ratio));
  const auto bottom = static_cast<int>(std::ceil((logical.top() + logical.height()) * ratio));
  return QRect(left, top, right - left, bottom - top);
}

DeviceImage::DeviceImage(const QRect& logical, qreal ratio, QImage::Format format, const QColor& fill)
    : ratio_(ratio > 0 ? ratio : 1), device_(DevicePixelsOf(logical, ratio_)) {
  if (device_.isEmpty()) return;
  image_ = QImage(device_.size(), format);
  image_.fill(fill);
}

QImage DeviceImage::Take() {
  image_.setDevicePixelRatio(ratio_);
  // The move leaves image_ null, so a later DrawOn draws nothing.
  return std::move(image_);
}

void DeviceImage::DrawOn(QPainter& p) {
  if (image_.isNull()) return;
  image_.setDevicePixelRatio(ratio_);
  p.drawImage(LogicalTopLeft(), image_);
}
