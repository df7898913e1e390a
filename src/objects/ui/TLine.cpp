#include "objects/ui/TLine.h"

#include <QPainter>
#include <QRect>

#include "objects/PageObjects.h"
#include "objects/ui/TClockMemo.h"

namespace TLine {

void Paint(QPainter& p, const LineRecord& r, float zoom, QPoint offset, const QRect& view) {
  const LineShape shape = LineShapeOf(r);
  const PaintedLine painted = PaintLine(shape, zoom);
  const std::int64_t l = std::int64_t{r.Left} - offset.x(), t = std::int64_t{r.Top} - offset.y();
  const TRect v{view.left(), view.top(), view.right() + 1, view.bottom() + 1};
  if (r.Pen.Style != psClear) {
    const auto seg = ClipSegmentForDrawing(l + painted.From.x, t + painted.From.y, l + painted.To.x, t + painted.To.y,
                                           v, painted.PenWidth / 2 + 16);
    if (seg) {
      QPen pen(ScreenColor(r.Pen.Color), painted.PenWidth);
      pen.setCapStyle(Qt::RoundCap);
      switch (r.Pen.Style) {
        case psDash: pen.setStyle(Qt::DashLine); break;
        case psDot: pen.setStyle(Qt::DotLine); break;
        case psDashDot: pen.setStyle(Qt::DashDotLine); break;
        case psDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
        default: break;
      }
      p.setPen(pen);
      p.drawLine(seg->first.x, seg->first.y, seg->second.x, seg->second.y);
    }
  }
  if (r.Tag == kTagMultiSelected) {
    p.setPen(Qt::white);
    p.setBrush(QColor(128, 128, 128));
    for (const TRect& sq : LineEndMarks(shape)) {
      const TRect s = ClampRectForDrawing({l + sq.left, t + sq.top, l + sq.right, t + sq.bottom}, v);
      p.drawRect(s.left, s.top, s.Width() - 1, s.Height() - 1);
    }
  }
}

bool HitTest(const LineRecord& r, QPoint point) { return LineHitTest(LineShapeOf(r), {point.x(), point.y()}); }

}  // namespace TLine
