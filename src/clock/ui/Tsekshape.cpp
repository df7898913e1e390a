/*
 * Shows a clock face from a stored image that covers just the part of the widget its parent has in
 * view. DrawFace keeps the inputs and draws the image; until it has run, FollowView does nothing.
 * Each paint calls FollowView first, which redraws from the kept inputs if the image no longer
 * covers the view.
 */
#include "clock/ui/Tsekshape.h"

#include <QPainter>

#include "platform/DeviceImage.h"
#include "platform/QtCanvas.h"

Tsekshape::Tsekshape(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("shpClock"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(65, 65);
}

void Tsekshape::SetShape(TsekshapeType shape) {
  if (shape == Shape) return;
  Shape = shape;
  update();
}

TimeTotals Tsekshape::DrawFace(const ClockFaceInputs& in, const EventTable& table) {
  face_ = Face{in, table};
  DrawPart(VisiblePart());
  update();
  return ComputeTimeTotals(table, in.ScaleMultiplier);
}

void Tsekshape::FollowView() {
  const QRect visible = VisiblePart();
  // A null picture has no ratio worth comparing. Its pictureRect_ is empty and contains no visible
  // part, so the test below still leads to a drawing.
  const bool sameRatio = picture_.isNull() || picture_.devicePixelRatio() == devicePixelRatioF();
  if (!face_ || visible.isEmpty() || (sameRatio && pictureRect_.contains(visible))) return;
  DrawPart(visible);
  update();
}

QRect Tsekshape::VisiblePart() const {
  // A control without a window shows itself whole.
  const QSize window = parentWidget() ? parentWidget()->size() : size();
  const QRect g = parentWidget() ? geometry() : rect();
  const TRect part = VisibleClockPart({g.left(), g.top(), g.left() + g.width(), g.top() + g.height()}, window.width(),
                                      window.height());
  return QRect(part.left, part.top, part.Width(), part.Height());
}

void Tsekshape::DrawPart(const QRect& part) {
  // The old image is let go before the new one is allocated, and an empty part leaves none at all.
  picture_ = QImage();
  pictureRect_ = part;
  pictureAt_ = part.topLeft();
  if (part.isEmpty()) return;
  DeviceImage image(part, devicePixelRatioF(), QImage::Format_RGB32, Qt::white);
  const QRect d = image.Device();
  {
    QtCanvas canvas(image.Image());
    // QRect's right() and bottom() are the last pixels inside, while TRect excludes its edges,
    // hence the + 1.
    DrawClockPart(canvas, ScaledClockFaceInputs(face_->In, image.Ratio()), face_->Table,
                  {d.left(), d.top(), d.right() + 1, d.bottom() + 1});
  }
  pictureAt_ = image.LogicalTopLeft();
  picture_ = image.Take();
}

void Tsekshape::paintEvent(QPaintEvent*) {
  // Scrolling moves the control and a larger window shows more of it: what
  // comes into view is drawn before it is shown.
  FollowView();
  QPainter p(this);
  p.drawImage(pictureAt_, picture_);
}
