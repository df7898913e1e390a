#include "app/ui/RulerImage.h"

#include "platform/QtCanvas.h"

QImage RulerImage(const Ruler& ruler, const RulerStyle& style) {
  const bool horizontal = ruler.Orientation == RulerOrientation::Horizontal;
  const int w = horizontal ? ruler.Length : ruler.Thickness;
  const int h = horizontal ? ruler.Thickness : ruler.Length;
  QImage image(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
  {
    QtCanvas canvas(image);
    DrawRuler(canvas, ruler, style);
  }
  return image;
}
