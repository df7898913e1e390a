#include "platform/QtCanvas.h"

#include "platform/QtCanvasFill.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
QRgb ToRgb(TColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

TRect Normalised(TRect r) {
  if (r.right < r.left) std::swap(r.left, r.right);
  if (r.bottom < r.top) std::swap(r.top, r.bottom);
  return r;
}

// Boxes are held well inside the int range before Qt sees them: pixels of a
// far-off box outside the device do not matter, its size must not overflow.
constexpr int kFar = 1 << 28;
QRect ToQRect(const TRect& r) {
  auto near = [](int v) { return std::clamp(v, -kFar, kFar); };
  return QRect(QPoint(near(r.left), near(r.top)), QPoint(near(r.right) - 1, near(r.bottom) - 1));
}
bool IsEmpty(const TRect& r) { return r.right <= r.left || r.bottom <= r.top; }
double WidthOf(const TRect& r) { return static_cast<double>(r.right) - r.left; }
double HeightOf(const TRect& r) { return static_cast<double>(r.bottom) - r.top; }

bool IsHatch(TBrushStyle style) { return ScreenHatchBits(style) != nullptr; }

// On-off runs of the dashed one-pixel pens, in pixels.
std::vector<int> DashPattern(TPenStyle style) {
  switch (style) {
    case psDash: return {18, 6};
    case psDot: return {3, 3};
    case psDashDot: return {9, 6, 3, 6};
    case psDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

// Walks a dash pattern one pixel at a time: Next() tells whether the pixel
// is drawn.
class DashWalker {
 public:
  explicit DashWalker(const std::vector<int>& dashes) : dashes_(dashes), left_(dashes.empty() ? 0 : dashes[0]) {}
  bool Next() {
    if (dashes_.empty()) return true;
    if (left_ == 0) {
      dash_ = (dash_ + 1) % dashes_.size();
      left_ = dashes_[dash_];
    }
    --left_;
    return dash_ % 2 == 0;
  }

 private:
  const std::vector<int>& dashes_;
  size_t dash_ = 0;
  int left_;
};

QPainter::CompositionMode CompositionOf(TPenMode mode) {
  switch (mode) {
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case pmCopy: break;
  }
  return QPainter::CompositionMode_SourceOver;
}

bool IsDirectFormat(QImage::Format f) {
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

QtCanvas::QtCanvas(QPainter& painter) : painter_(&painter) { Init(); }

QtCanvas::QtCanvas(QImage& image) : own_(std::make_unique<QPainter>(&image)), painter_(own_.get()) { Init(); }

QtCanvas::~QtCanvas() = default;

void QtCanvas::Init() {
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  QPaintEngine* engine = painter_->paintEngine();
  vector_ = engine && engine->type() != QPaintEngine::Raster;
  rasterOps_ = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
}

void QtCanvas::SetSmooth() {
  smooth_ = true;
  rasterOps_ = false;
  painter_->setRenderHint(QPainter::Antialiasing, true);
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

bool QtCanvas::PenVisible() const { return Pen.Style != psClear && Pen.Color != clNone; }
// A style code beyond the known ones (only a damaged document holds one)
// paints nothing, as bsClear.
bool QtCanvas::BrushVisible(const TBrush& brush) {
  return (brush.Style == bsSolid || IsHatch(brush.Style)) && brush.Color != clNone;
}

const HatchRaster& QtCanvas::RasterOf(TBrushStyle style) {
  for (const auto& r : rasters_)
    if (r.Style == style && r.Cell == Hatch) return *r.Raster;
  if (rasters_.size() >= 16) rasters_.erase(rasters_.begin());
  rasters_.push_back({style, Hatch, std::make_unique<HatchRaster>(HatchRasterOf(style, Hatch))});
  return *rasters_.back().Raster;
}

PixelInk QtCanvas::BrushInk(const TBrush& brush, TPenMode mode) {
  PixelInk ink{ToRgb(brush.Color), nullptr, BrushOrigin.x, BrushOrigin.y, mode};
  if (brush.Style == bsSolid) return ink;
  if (Hatch == HatchCell{})
    ink.hatch = ScreenHatchBits(brush.Style);
  else if (IsHatch(brush.Style))
    ink.cell = &RasterOf(brush.Style);
  return ink;
}

// The lines of the brush's hatch inside the figure, as one outline to fill.
// Vector outputs get the lines themselves, which print and scale as lines
// do; the classic 8 x 8 pixels stay the pattern of the screen's controls.
QPainterPath QtCanvas::HatchArea(const QPainterPath& figure) const {
  // Only the lines the device shows: a dial far larger than the page costs
  // what the page costs.
  // (A recording has no size of its own.)
  const QPaintDevice* device = painter_->device();
  QRectF b = figure.boundingRect();
  if (device->devType() != QInternal::Picture)
    b &= painter_->worldTransform().inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
  b.adjust(-1, -1, 1, 1);
  if (b.width() <= 2 || b.height() <= 2) return {};
  const double ox = BrushOrigin.x, oy = BrushOrigin.y, P = Hatch.Size;
  const HatchStripes stripes = HatchStripesOf(Brush.Style, Hatch);
  QPainterPath area;
  for (int i = 0; i < stripes.Count; ++i) {
    const HatchStripe& s = stripes.Stripe[i];
    // The measure's range over the box, from the hatch origin.
    const double u0 = b.left() - ox, u1 = b.right() - ox, v0 = b.top() - oy, v1 = b.bottom() - oy;
    double lo = 0, hi = 0;
    switch (s.Along) {
      case HatchStripe::Across: lo = v0, hi = v1; break;
      case HatchStripe::Down: lo = u0, hi = u1; break;
      case HatchStripe::Falling: lo = u0 - v1, hi = u1 - v0; break;
      case HatchStripe::Rising: lo = u0 + v0, hi = u1 + v1; break;
    }
    QPainterPath lines;
    for (double k = std::floor((lo - s.Start - s.Width) / P); s.Start + k * P <= hi; ++k) {
      const double a = s.Start + k * P, z = a + s.Width;
      switch (s.Along) {
        case HatchStripe::Across: lines.addRect(QRectF(b.left(), oy + a, b.width(), s.Width)); break;
        case HatchStripe::Down: lines.addRect(QRectF(ox + a, b.top(), s.Width, b.height())); break;
        case HatchStripe::Falling:
        case HatchStripe::Rising: {
          // x = (measure -/+ y) through the top and the bottom of the box.
          const double sign = s.Along == HatchStripe::Falling ? 1 : -1;
          auto x = [&](double m, double y) { return ox + m + sign * (y - oy); };
          lines.addPolygon(QPolygonF({QPointF(x(a, b.top()), b.top()), QPointF(x(z, b.top()), b.top()),
                                      QPointF(x(z, b.bottom()), b.bottom()), QPointF(x(a, b.bottom()), b.bottom())}));
          lines.closeSubpath();
          break;
        }
      }
    }
    area.addPath(figure.intersected(lines));
  }
  area.setFillRule(Qt::WindingFill);
  return area;
}

bool QtCanvas::HatchAsLines() const { return Brush.Style != bsSolid && (vector_ || smooth_ || Hatch != HatchCell{}); }

void QtCanvas::FillPath(QPainter& p, const QPainterPath& figure) {
  if (!HatchAsLines()) {
    p.setBrushOrigin(BrushOrigin.x, BrushOrigin.y);
    p.fillPath(figure, FillBrush());
    return;
  }
  p.fillPath(HatchArea(figure), ToQColor(Brush.Color));
}

QBrush QtCanvas::FillBrush() {
  if (Brush.Style == bsSolid) return QBrush(ToQColor(Brush.Color));
  const std::uint8_t* rows = ScreenHatchBits(Brush.Style);
  if (!rows) return QBrush();
  for (const HatchBrush& h : hatches_)
    if (h.Style == Brush.Style && h.Color == Brush.Color) return h.Brush;
  // The lines in the brush colour, the gaps fully transparent.
  QImage cell(8, 8, QImage::Format_ARGB32_Premultiplied);
  const QRgb ink = ToRgb(Brush.Color);
  for (int y = 0; y < 8; ++y) {
    auto* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
    for (int x = 0; x < 8; ++x) line[x] = (rows[y] & (0x80 >> x)) ? ink : 0;
  }
  // A wedge loop alternates a few colours; keep the cache small.
  if (hatches_.size() >= 32) hatches_.erase(hatches_.begin());
  hatches_.push_back({Brush.Style, Brush.Color, QBrush(cell)});
  return hatches_.back().Brush;
}

QPen QtCanvas::OutlinePen() const {
  const int w = PenPixels();
  QPen pen(ToQColor(Pen.Color), w, Qt::SolidLine, w > 1 ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
  // Wide pens are always solid, as the styles are one-pixel patterns.
  if (w == 1) {
    std::vector<int> dashes = DashPattern(Pen.Style);
    if (!dashes.empty()) pen.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
  }
  return pen;
}

QImage* QtCanvas::DirectImage() const {
  if (smooth_) return nullptr;
  QPaintDevice* device = painter_->device();
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  if (!IsDirectFormat(image->format()) || image->devicePixelRatio() != 1.0) return nullptr;
  if (painter_->hasClipping() || painter_->worldTransform().type() != QTransform::TxNone) return nullptr;
  return image;
}

// On devices without direct pixels: the composition raster ops where the
// device has them, otherwise copy, the best such a device can do.
template <class F>
void QtCanvas::UnderPenMode(F&& draw) {
  if (UsesRasterOp() && rasterOps_) {
    painter_->setCompositionMode(CompositionOf(Pen.Mode));
    draw(*painter_);
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return;
  }
  draw(*painter_);
}

void QtCanvas::ApplyMask(const QImage& mask, QPoint at) {
  QImage* image = DirectImage();
  for (int y = 0; y < mask.height(); ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    auto* dest = reinterpret_cast<QRgb*>(image->scanLine(y + at.y())) + at.x();
    for (int x = 0; x < mask.width(); ++x)
      if (qAlpha(src[x]) >= 128) dest[x] = CombinePixel(Pen.Mode, dest[x], src[x]);
  }
}

void QtCanvas::Shape(const FillFigure& figure, const FillFigure* outlineFigure, const QPainterPath& outline,
                     const QRect& bounds) {
  const bool brush = BrushVisible();
  const bool pen = PenVisible();
  if (!brush && !pen) return;
  const PixelInk penInk{ToRgb(Pen.Color), nullptr, 0, 0, Pen.Mode};
  if (QImage* image = DirectImage()) {
    if (!pen || !UsesRasterOp()) {
      if (brush) FillDirect(*image, figure, BrushInk(Pen.Mode));
      if (pen && outlineFigure)
        FillDirect(*image, *outlineFigure, penInk);
      else if (pen)
        painter_->strokePath(outline, OutlinePen());
      return;
    }
    // Paint the figure alone into a mask and combine each of its pixels once,
    // so that fill and outline never combine twice.
    const QRect area = bounds.intersected(image->rect());
    if (area.isEmpty()) return;
    QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    if (brush) FillPixels(mask, -area.topLeft(), figure, BrushInk(pmCopy));
    if (outlineFigure) {
      PixelInk ink = penInk;
      ink.mode = pmCopy;
      FillPixels(mask, -area.topLeft(), *outlineFigure, ink);
    } else {
      QPainter mp(&mask);
      mp.translate(-area.topLeft());
      mp.strokePath(outline, OutlinePen());
    }
    ApplyMask(mask, area.topLeft());
    return;
  }
  UnderPenMode([&](QPainter& p) {
    if (brush) FillPath(p, FigurePath(figure));
    if (pen) p.strokePath(outline, OutlinePen());
  });
}

const std::vector<PixelSpan>& QtCanvas::SpansOf(const QImage& image, const FillFigure& figure) {
  // A wedge outlined or filled twice, and a wide divider that both its
  // wedges draw (when their pens differ), repeat a figure: the repeats reuse
  // the spans already found.
  for (SpanCacheEntry& e : spanCache_)
    if (e.valid && e.clip == image.rect() && SameFigure(e.figure, figure)) return e.spans;
  SpanCacheEntry& e = spanCache_[nextSpanEntry_];
  nextSpanEntry_ = (nextSpanEntry_ + 1) % spanCache_.size();
  FigureSpans(figure, image.rect(), e.spans);
  e.figure = figure;
  e.clip = image.rect();
  e.valid = true;
  return e.spans;
}

void QtCanvas::FillDirect(QImage& image, const FillFigure& figure, const PixelInk& ink) {
  PaintSpans(image, {0, 0}, SpansOf(image, figure), ink);
}

QPainterPath QtCanvas::FigurePath(const FillFigure& f) {
  QPainterPath path;
  const QRectF box(f.left, f.top, f.right - f.left, f.bottom - f.top);
  const QRectF oval(f.cx - f.a, f.cy - f.b, 2 * f.a, 2 * f.b);
  switch (f.kind) {
    case FillFigure::Box: path.addRect(box); break;
    case FillFigure::Oval: path.addEllipse(oval); break;
    case FillFigure::Wedge: {
      constexpr double kDegrees = 180.0 / std::numbers::pi;
      const double a1 = std::atan2(-f.d1y, f.d1x) * kDegrees;
      double sweep = std::atan2(-f.d2y, f.d2x) * kDegrees - a1;
      while (sweep <= 0) sweep += 360;
      path.moveTo(f.cx, f.cy);
      path.arcTo(oval, a1, sweep);
      path.closeSubpath();
      break;
    }
    case FillFigure::Ring:
      path.addEllipse(oval);
      if (f.innerA > 0 && f.innerB > 0) path.addEllipse(QPointF(f.cx, f.cy), f.innerA, f.innerB);
      break;
    case FillFigure::Capsule: break;
  }
  return path;
}

namespace {
// The outline runs along the pixel centres of the box's edge pixels, or, for
// a wide inside-frame pen, far enough in for the whole pen to stay inside.
QRectF OutlineBox(const TRect& r, const TPen& pen) {
  const int w = pen.Width > 1 ? pen.Width : 1;
  const double inset = pen.Style == psInsideFrame && w > 1 ? w / 2.0 : 0.5;
  return QRectF(r.left + inset, r.top + inset, WidthOf(r) - 2 * inset, HeightOf(r) - 2 * inset);
}

QRect Inflated(const TRect& r, int by) { return ToQRect(r).adjusted(-by, -by, by, by); }
}  // namespace

void QtCanvas::Rectangle(const TRect& box) {
  const TRect r = Normalised(box);
  if (IsEmpty(r)) return;
  outlinePath_.clear();
  if (PenVisible()) outlinePath_.addRect(OutlineBox(r, Pen));
  Shape(InteriorBoxFigure(r), nullptr, outlinePath_, Inflated(r, PenPixels()));
}

void QtCanvas::Ellipse(const TRect& box) {
  const TRect r = Normalised(box);
  if (IsEmpty(r)) return;
  outlinePath_.clear();
  const QRectF ring = OutlineBox(r, Pen);
  if (PenVisible()) outlinePath_.addEllipse(ring);
  // A solid outline is the band about the oval, so that it closes round the
  // fill pixel for pixel; the dashed ones follow the stroked path.
  const bool band = Pen.Style == psSolid || Pen.Style == psInsideFrame || PenPixels() > 1;
  const FillFigure outline = RingFigure(ring.left(), ring.top(), ring.right(), ring.bottom(), PenPixels());
  Shape(OvalFigure(r), band ? &outline : nullptr, outlinePath_, Inflated(r, PenPixels()));
}

FillFigure QtCanvas::PieFigure(const TRect& r, TPoint p1, TPoint p2) {
  // The radials leave the box centre through the centres of the two pixels.
  FillFigure figure = WedgeFigure(r, p1, p2);
  // A huge box (far beyond any picture) is not worth a table of rows.
  if (HeightOf(r) <= 65536) {
    ovalRows_.Prepare(r);
    ovalRows_.Attach(figure);
  }
  return figure;
}

void QtCanvas::Pie(const TRect& box, TPoint p1, TPoint p2) {
  const TRect r = Normalised(box);
  if (IsEmpty(r)) return;
  const FillFigure figure = PieFigure(r, p1, p2);
  outlinePath_.clear();
  if (PenVisible()) {
    if (figure.kind == FillFigure::Wedge) {
      const QRectF ring = OutlineBox(r, Pen);
      QPainterPath arc = FigurePath(figure);
      // The same sweep on the outline's box: scale the fill path onto it.
      QTransform onto;
      onto.translate(figure.cx, figure.cy);
      if (figure.a > 0 && figure.b > 0) onto.scale(ring.width() / (2 * figure.a), ring.height() / (2 * figure.b));
      onto.translate(-figure.cx, -figure.cy);
      outlinePath_ = onto.map(arc);
    } else {
      outlinePath_.addEllipse(OutlineBox(r, Pen));
    }
  }
  Shape(figure, nullptr, outlinePath_, Inflated(r, PenPixels()));
}

void QtCanvas::PieOverBackground(const TRect& box, TPoint p1, TPoint p2, TColor background) {
  const TBrush under{background, bsSolid};
  QImage* image = DirectImage();
  const TRect r = Normalised(box);
  // One pass over the spans serves two fills on direct pixels; an outline
  // or a missing fill takes the two pies.
  if (!image || PenVisible() || !BrushVisible(under) || !BrushVisible() || IsEmpty(r)) {
    Canvas::PieOverBackground(box, p1, p2, background);
    return;
  }
  FillOverBackground(*image, PieFigure(r, p1, p2), BrushInk(under, Pen.Mode), BrushInk(Pen.Mode));
}

void QtCanvas::FillRect(const TRect& r) {
  if (IsEmpty(r) || !BrushVisible()) return;
  if (QImage* image = DirectImage()) {
    FillDirect(*image, BoxFigure(r), BrushInk(pmCopy));
    return;
  }
  if (smooth_ || HatchAsLines()) {
    QPainterPath box;
    box.addRect(smooth_ ? QRectF(ToQRect(r)).adjusted(0, 0, 1, 1) : QRectF(ToQRect(r)));
    FillPath(*painter_, box);
    return;
  }
  painter_->setBrushOrigin(BrushOrigin.x, BrushOrigin.y);
  painter_->fillRect(ToQRect(r), FillBrush());
}

void QtCanvas::FrameRect(const TRect& r) {
  if (IsEmpty(r) || !BrushVisible()) return;
  const QColor c = ToQColor(Brush.Color);
  const QRect q = ToQRect(r);
  painter_->fillRect(QRect(q.left(), q.top(), q.width(), 1), c);
  painter_->fillRect(QRect(q.left(), q.bottom(), q.width(), 1), c);
  painter_->fillRect(QRect(q.left(), q.top(), 1, q.height()), c);
  painter_->fillRect(QRect(q.right(), q.top(), 1, q.height()), c);
}

void QtCanvas::Line(TPoint from, TPoint to) {
  if (!PenVisible() || from == to) return;
  if (PenPixels() > 1)
    ThickLine(from, to);
  else
    PixelLine(from, to);
}

void QtCanvas::ThickLine(TPoint from, TPoint to) {
  if (QImage* image = DirectImage()) {
    FillDirect(*image, CapsuleFigure(from, to, PenPixels()), {ToRgb(Pen.Color), nullptr, 0, 0, Pen.Mode});
    return;
  }
  UnderPenMode([&](QPainter& p) {
    p.setPen(OutlinePen());
    p.drawLine(QPointF(from.x + 0.5, from.y + 0.5), QPointF(to.x + 0.5, to.y + 0.5));
  });
}

namespace {
// Bresenham from the first point; the last point is not visited. Every
// step moves along the longer axis (the error never holds it back) and, when
// the error says so, along the other: one choice a pixel instead of two.
template <class Plot>
void EachLinePixel(TPoint from, TPoint to, Plot&& plot) {
  const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
  int x = from.x, y = from.y, err = dx - dy;
  if (dx >= dy) {
    for (int i = 0; i < dx; ++i) {
      plot(x, y);
      const bool stepY = 2 * err < dx;
      err += (stepY ? dx : 0) - dy;
      x += sx;
      y += stepY ? sy : 0;
    }
  } else {
    for (int i = 0; i < dy; ++i) {
      plot(x, y);
      const bool stepX = 2 * err > -dy;
      err += dx - (stepX ? dy : 0);
      x += stepX ? sx : 0;
      y += sy;
    }
  }
}
}  // namespace

// A line whose ends lie far off the device is cut to the device (with a
// margin) first, so that walking it costs what its visible part costs and
// its arithmetic stays in range. Lines near the device are left exact.
// False when nothing of the line comes near the device.
static bool ClipFarLine(TPoint& from, TPoint& to, const QRect& device) {
  constexpr int kNear = 1 << 15;
  const QRect nearby = device.adjusted(-kNear, -kNear, kNear, kNear);
  if (nearby.contains(from.x, from.y) && nearby.contains(to.x, to.y)) return true;
  const QRectF keep = QRectF(device).adjusted(-2, -2, 2, 2);
  double t0 = 0, t1 = 1;
  const double x0 = from.x, y0 = from.y, dx = double(to.x) - from.x, dy = double(to.y) - from.y;
  // Liang-Barsky against the four sides.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - keep.left(), keep.right() - x0, y0 - keep.top(), keep.bottom() - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  const TPoint a{static_cast<int>(std::lround(x0 + t0 * dx)), static_cast<int>(std::lround(y0 + t0 * dy))};
  const TPoint b{static_cast<int>(std::lround(x0 + t1 * dx)), static_cast<int>(std::lround(y0 + t1 * dy))};
  from = a;
  // A cut end lies outside the device: stepping onto it draws nothing more.
  to = t1 < 1 ? TPoint{b.x + (dx > 0) - (dx < 0), b.y + (dy > 0) - (dy < 0)} : b;
  return true;
}

void QtCanvas::PixelLine(TPoint from, TPoint to) {
  if (vector_ || smooth_) {
    // A printer or an SVG file has no pixel grid to follow.
    painter_->setPen(OutlinePen());
    painter_->drawLine(QPointF(from.x + 0.5, from.y + 0.5), QPointF(to.x + 0.5, to.y + 0.5));
    return;
  }
  QImage* image = DirectImage();
  const QRect device = image ? image->rect() : QRect(0, 0, painter_->device()->width(), painter_->device()->height());
  if (!ClipFarLine(from, to, device)) return;
  const QRgb ink = ToRgb(Pen.Color) | 0xFF000000u;
  const std::vector<int> dashes = DashPattern(Pen.Style);
  if (image) {
    uchar* const bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    const unsigned w = image->width(), h = image->height();
    auto pixel = [&](int x, int y) -> QRgb* {
      return static_cast<unsigned>(x) < w && static_cast<unsigned>(y) < h
                 ? reinterpret_cast<QRgb*>(bits + y * stride) + x
                 : nullptr;
    };
    if (Pen.Mode == pmCopy && dashes.empty()) {
      // The common case (dividers, ticks, rulers) without per-pixel choices;
      // with both ends on the image, so is every pixel between.
      if (pixel(from.x, from.y) && pixel(to.x, to.y)) {
        EachLinePixel(from, to, [&](int x, int y) { reinterpret_cast<QRgb*>(bits + y * stride)[x] = ink; });
        return;
      }
      EachLinePixel(from, to, [&](int x, int y) {
        if (QRgb* p = pixel(x, y)) *p = ink;
      });
      return;
    }
    EachLinePixel(from, to, [&, dash = DashWalker(dashes)](int x, int y) mutable {
      if (!dash.Next()) return;
      if (QRgb* p = pixel(x, y)) *p = CombinePixel(Pen.Mode, *p, ink);
    });
    return;
  }
  std::vector<QPoint> points;
  EachLinePixel(from, to, [&, dash = DashWalker(dashes)](int x, int y) mutable {
    if (dash.Next()) points.emplace_back(x, y);
  });
  if (points.empty()) return;
  UnderPenMode([&](QPainter& p) {
    p.setPen(QPen(ToQColor(Pen.Color), 1));
    p.drawPoints(points.data(), static_cast<int>(points.size()));
  });
}

int QtCanvas::PixelSizeForCellHeight(const QFont& face, int cellHeight) {
  if (cellHeight <= 1) return 1;
  QFont f = face;
  auto cell = [&f](int px) {
    f.setPixelSize(px);
    QFontMetrics m(f);
    return m.ascent() + m.descent();
  };
  // Faces keep the ratio of cell to em closely; start from it and step to
  // the nearest whole cell.
  const double ratio = cell(100) / 100.0;
  int best = std::max(1, static_cast<int>(std::lround(cellHeight / (ratio > 0 ? ratio : 1.0))));
  int bestDiff = std::abs(cell(best) - cellHeight);
  for (int px : {best - 1, best + 1}) {
    if (px < 1) continue;
    const int d = std::abs(cell(px) - cellHeight);
    if (d < bestDiff) {
      best = px;
      bestDiff = d;
    }
  }
  return best;
}

const QFont& QtCanvas::CurrentFont() {
  if (fontValid_ && Font == fontFor_) return font_;
  QFont f(QString::fromUtf8(Font.Name.data(), static_cast<qsizetype>(Font.Name.size())));
  f.setBold(Font.Bold);
  f.setItalic(Font.Italic);
  f.setUnderline(Font.Underline);
  f.setStrikeOut(Font.StrikeOut);
  // A negative height is the character (em) height, as it is for the
  // system's fonts; a positive one the whole cell.
  if (Font.Height < 0)
    f.setPixelSize(-Font.Height);
  else if (Font.Height > 0)
    f.setPixelSize(PixelSizeForCellHeight(f, Font.Height));
  font_ = f;
  fontFor_ = Font;
  fontValid_ = true;
  return font_;
}

TSize QtCanvas::TextExtent(std::string_view text) {
  QFontMetrics m(CurrentFont(), painter_->device());
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return {m.horizontalAdvance(s), m.ascent() + m.descent()};
}

TTextMetric QtCanvas::TextMetrics() {
  QFontMetrics m(CurrentFont(), painter_->device());
  return {m.ascent() + m.descent(), m.ascent(), std::max(0, m.leading())};
}

// Text ignores the pen mode, as it does on the system it mirrors.
void QtCanvas::Text(int x, int y, std::string_view text, const TRect* clip) {
  const QFont& f = CurrentFont();
  QFontMetrics m(f, painter_->device());
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QRect box(x, y, m.horizontalAdvance(s), m.ascent() + m.descent());
  painter_->save();
  if (clip) painter_->setClipRect(ToQRect(*clip), Qt::IntersectClip);
  if (BrushVisible()) painter_->fillRect(clip ? ToQRect(*clip) : box, ToQColor(Brush.Color));
  if (Font.Color != clNone && !s.isEmpty()) {
    painter_->setFont(f);
    painter_->setPen(ToQColor(Font.Color));
    painter_->drawText(QPoint(x, y + m.ascent()), s);
  }
  painter_->restore();
}

void QtCanvas::TextOut(int x, int y, std::string_view text) { Text(x, y, text, nullptr); }

void QtCanvas::TextRect(const TRect& clip, int x, int y, std::string_view text) { Text(x, y, text, &clip); }

void QtCanvas::Draw(int x, int y, const CanvasPicture& picture) {
  const auto* q = dynamic_cast<const QtPicture*>(&picture);
  if (!q || q->Image().isNull()) return;
  painter_->drawImage(QPoint(x, y), q->Image());
}

void QtCanvas::StretchDraw(const TRect& r, const CanvasPicture& picture) {
  StretchDrawPart(r, picture, {0, 0, picture.Width(), picture.Height()});
}

void QtCanvas::StretchDrawPart(const TRect& r, const CanvasPicture& picture, const TRect& source) {
  const auto* q = dynamic_cast<const QtPicture*>(&picture);
  if (!q || q->Image().isNull() || IsEmpty(r) || IsEmpty(source)) return;
  QRectF target(r.left, r.top, WidthOf(r), HeightOf(r));
  QRectF from(source.left, source.top, WidthOf(source), HeightOf(source));
  // A box far larger than what can be seen (a zoomed picture on screen)
  // draws only its visible part, from the matching part of the image.
  const QRectF seen = painter_->hasClipping() ? painter_->clipBoundingRect()
                                              : QRectF(0, 0, painter_->device()->width(), painter_->device()->height());
  if (painter_->worldTransform().isIdentity() && !seen.isEmpty() && !seen.contains(target)) {
    const QRectF part = target & seen;
    if (part.isEmpty()) return;
    const qreal sx = from.width() / target.width(), sy = from.height() / target.height();
    from = QRectF(from.left() + (part.left() - target.left()) * sx, from.top() + (part.top() - target.top()) * sy,
                  part.width() * sx, part.height() * sy);
    target = part;
  }
  painter_->drawImage(target, q->Image(), from);
}
