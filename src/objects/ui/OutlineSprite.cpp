/*
 * Draws a drag's outlines by one of two routes. Paint sends a short list straight to
 * PaintOutlines; from 64 shapes up it has Make draw them into a transparent picture once, then
 * copies that picture to the shifted place. PaintOutlines also fills the picture and steps in when
 * no picture could be made.
 */
#include "objects/ui/OutlineSprite.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Fewer outlines are drawn directly: a picture would not pay.
constexpr size_t kSpriteOutlines = 64;
// Outlines spread wider than this many device pixels are drawn directly.
constexpr double kMaxSpritePixels = 4096.0 * 4096.0;
}  // namespace

// A one-pixel pen makes drawRect cover one pixel more than the size given, so a rectangle 10 wide
// is drawn with 9.
void PaintOutlines(QPainter& p, const std::vector<MoveOutline>& outlines) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 1, Qt::DotLine));
  for (const MoveOutline& o : outlines) {
    if (o.IsSegment)
      p.drawLine(o.A.x, o.A.y, o.B.x, o.B.y);
    else
      p.drawRect(o.Rect.left, o.Rect.top, o.Rect.Width() - 1, o.Rect.Height() - 1);
  }
}

// Needs at least one shape, as the bounds start inside out; Paint calls it with 64 or more.
bool OutlineSprite::Make(const std::vector<MoveOutline>& shapes, qreal dpr) {
  std::int64_t left = std::numeric_limits<std::int64_t>::max(), top = left;
  std::int64_t right = std::numeric_limits<std::int64_t>::min(), bottom = right;
  auto add = [&](std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    left = std::min({left, x0, x1}), right = std::max({right, x0, x1});
    top = std::min({top, y0, y1}), bottom = std::max({bottom, y0, y1});
  };
  for (const MoveOutline& o : shapes)
    o.IsSegment ? add(o.A.x, o.A.y, o.B.x, o.B.y) : add(o.Rect.left, o.Rect.top, o.Rect.right, o.Rect.bottom);
  // A pixel of room on every side for the pen.
  --left, --top, right += 2, bottom += 2;
  // Shapes from 10 to 110 give left 9 and right 112, so 103 units, or 155 device pixels at a ratio
  // of 1.5.
  const double w = std::ceil(static_cast<double>(right - left) * dpr);
  const double h = std::ceil(static_cast<double>(bottom - top) * dpr);
  if (w * h > kMaxSpritePixels) return false;
  image_ = QImage(static_cast<int>(w), static_cast<int>(h), QImage::Format_ARGB32_Premultiplied);
  if (image_.isNull()) return false;
  image_.setDevicePixelRatio(dpr);
  image_.fill(Qt::transparent);
  origin_ = QPoint(static_cast<int>(left), static_cast<int>(top));
  QPainter sprite(&image_);
  sprite.translate(-origin_);
  PaintOutlines(sprite, shapes);
  return true;
}

void OutlineSprite::Paint(QPainter& p, const DragView& view, qreal dpr) {
  const auto& shapes = view.OutlineShapes;
  if (!shapes || shapes->size() < kSpriteOutlines) {
    PaintOutlines(p, view.Outlines);
    return;
  }
  // The list is known by its address. Holding it in keep_ stops a later list from getting the same
  // address and being shown with the old picture.
  if (made_ != shapes.get() || madeRatio_ != dpr) {
    keep_ = shapes;
    made_ = shapes.get();
    madeRatio_ = dpr;
    // After a failure made_ stays set, so the null image sends later steps to direct drawing
    // without another try.
    if (!Make(*shapes, dpr)) image_ = QImage();
  }
  if (image_.isNull()) {
    PaintOutlines(p, view.Outlines);
    return;
  }
  const std::int64_t x = std::int64_t{origin_.x()} + view.OutlineShift.x;
  const std::int64_t y = std::int64_t{origin_.y()} + view.OutlineShift.y;
  // Shifted that far, the outlines lie nowhere near the view.
  if (std::abs(x) > (1 << 24) || std::abs(y) > (1 << 24)) return;
  p.drawImage(QPoint(static_cast<int>(x), static_cast<int>(y)), image_);
}
