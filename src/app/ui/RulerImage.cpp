/*
 * Renders a ruler into an image sized for the screen, and lets a label ask for a new one before it
 * paints.
 */
#include "app/ui/RulerImage.h"

#include <cmath>

#include "platform/QtCanvas.h"

QImage RulerImage(const Ruler& ruler, const RulerStyle& style, qreal ratio) {
  const bool horizontal = ruler.Orientation == RulerOrientation::Horizontal;
  const int w = horizontal ? ruler.Length : ruler.Thickness;
  const int h = horizontal ? ruler.Thickness : ruler.Length;
  // Written as a negation so that NaN becomes 1 too, like zero and negative ratios.
  if (!(ratio > 0)) ratio = 1;
  // Rounded up so that no edge is lost: 101 pixels at ratio 1.5 need 152. The minimum of 1 avoids
  // a null image.
  QImage image(std::max(1, static_cast<int>(std::ceil(w * ratio))), std::max(1, static_cast<int>(std::ceil(h * ratio))),
               QImage::Format_RGB32);
  // Drawn in the ruler's own pixels; the painter takes them to the device's.
  image.setDevicePixelRatio(ratio);
  {
    QtCanvas canvas(image);
    DrawRuler(canvas, ruler, style);
  }
  return image;
}

void RulerLabel::paintEvent(QPaintEvent* event) {
  const QPixmap shown = pixmap();
  if (redraw_ && !shown.isNull() && shown.devicePixelRatio() != devicePixelRatioF()) redraw_();
  QLabel::paintEvent(event);
}
