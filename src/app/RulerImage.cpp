/*
 * Paints a ruler into a QImage: DrawRuler records its calls on a RecordingCanvas, and a QPainter
 * then replays them in order, so later calls cover earlier ones.
 */
#include "app/RulerImage.h"

#include <QPainter>

#include "core/RecordingCanvas.h"

namespace {
QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
}  // namespace

// The ruler draws three kinds of call; they are played back here onto the
// picture with GDI's edge rules (boxes and lines exclude their last pixel).
QImage RulerImage(const Ruler& ruler, const RulerStyle& style) {
  const bool horizontal = ruler.Orientation == RulerOrientation::Horizontal;
  const int w = horizontal ? ruler.Length : ruler.Thickness;
  const int h = horizontal ? ruler.Thickness : ruler.Length;
  // At least one pixel each way, because a QImage of zero size is null and cannot be painted on.
  QImage image(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
  image.fill(ToQColor(style.Face));
  RecordingCanvas rec;
  DrawRuler(rec, ruler, style);

  QPainter p(&image);
  for (const CanvasCall& c : rec.Calls) {
    p.setPen(QPen(ToQColor(c.Pen.Color), 0));
    switch (c.Op) {
      case CanvasOp::Rectangle:
        p.setBrush(ToQColor(c.Brush.Color));
        // QPainter's outline adds a pixel to the width and height, so a box from 0 to 10 is passed
        // as 9 and covers pixels 0 to 9.
        p.drawRect(c.Box.left, c.Box.top, c.Box.Width() - 1, c.Box.Height() - 1);
        break;
      case CanvasOp::Line: {
        // The sign of the direction on each axis: a line from x 0 to 10 has dx 1 and ends at 9,
        // and one drawn backwards stops one pixel short likewise.
        const int dx = (c.P2.x > c.P1.x) - (c.P2.x < c.P1.x);
        const int dy = (c.P2.y > c.P1.y) - (c.P2.y < c.P1.y);
        p.drawLine(c.P1.x, c.P1.y, c.P2.x - dx, c.P2.y - dy);
        break;
      }
      case CanvasOp::TextOut: {
        QFont f(QString::fromStdString(c.Font.Name));
        f.setPixelSize(c.Font.Height);
        f.setBold(c.Font.Bold);
        p.setFont(f);
        p.setPen(ToQColor(c.Font.Color));
        const QString text = QString::fromUtf8(c.Text.data(), static_cast<qsizetype>(c.Text.size()));
        const QRect box = p.fontMetrics().boundingRect(text);
        // P1 is the text's top left corner, whereas drawText wants the baseline, hence the ascent
        // below.
        p.fillRect(QRect(c.P1.x, c.P1.y, box.width(), p.fontMetrics().height()), ToQColor(c.Brush.Color));
        p.drawText(QPoint(c.P1.x, c.P1.y + p.fontMetrics().ascent()), text);
        break;
      }
      default:
        break;
    }
  }
  return image;
}
