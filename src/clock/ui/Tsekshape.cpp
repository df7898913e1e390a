#include "clock/ui/Tsekshape.h"

#include <QPainter>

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
  if (!face_ || visible.isEmpty() || PictureRect().contains(visible)) return;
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
  picture_ = QImage();
  pictureAt_ = part.topLeft();
  if (part.isEmpty()) return;
  picture_ = QImage(part.size(), QImage::Format_RGB32);
  picture_.fill(Qt::white);
  QtCanvas canvas(picture_);
  DrawClockPart(canvas, face_->In, face_->Table, {part.left(), part.top(), part.right() + 1, part.bottom() + 1});
}

void Tsekshape::paintEvent(QPaintEvent*) {
  // Scrolling moves the control and a larger window shows more of it: what
  // comes into view is drawn before it is shown.
  FollowView();
  QPainter p(this);
  p.drawImage(pictureAt_, picture_);
}
