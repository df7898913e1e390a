/*
 * Holds a finished picture and paints it unscaled from the widget's top-left corner; a new picture
 * or a different shape schedules a repaint.
 */
#include "clock/Tsekshape.h"

#include <QPainter>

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

void Tsekshape::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void Tsekshape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture_);
}
