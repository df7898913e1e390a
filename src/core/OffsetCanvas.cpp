/*
 * Passes drawing calls on to another canvas after subtracting the origin from their coordinates.
 * Each override goes through Target(), which first copies this canvas's drawing state onto the
 * target. Text, pictures and a picture's source box go through unmoved. The target is held by
 * reference, so it must outlive this object.
 */
#include "core/OffsetCanvas.h"

#include <algorithm>
#include <climits>

namespace {
// Coordinates far outside the target are held inside the int range rather
// than wrapped around into view.
int Shifted(int v, int by) {
  // Subtracting in long long keeps the difference from overflowing before the clamp: 130 by 100
  // gives 30, INT_MIN by 1 stays INT_MIN.
  return static_cast<int>(
      std::clamp(static_cast<long long>(v) - by, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}
}  // namespace

int OffsetCanvas::X(int x) const { return Shifted(x, origin_.x); }
int OffsetCanvas::Y(int y) const { return Shifted(y, origin_.y); }

Canvas& OffsetCanvas::Target() {
  target_.Pen = Pen;
  target_.Brush = Brush;
  target_.Font = Font;
  // The hatch origin moves with the shapes; otherwise the lines would shift whenever the offset is
  // not a multiple of the cell size.
  target_.BrushOrigin = Moved(BrushOrigin);
  target_.Hatch = Hatch;
  return target_;
}

void OffsetCanvas::Rectangle(const TRect& r) { Target().Rectangle(Moved(r)); }
void OffsetCanvas::FillRect(const TRect& r) { Target().FillRect(Moved(r)); }
void OffsetCanvas::FrameRect(const TRect& r) { Target().FrameRect(Moved(r)); }
void OffsetCanvas::Ellipse(const TRect& box) { Target().Ellipse(Moved(box)); }
void OffsetCanvas::Pie(const TRect& box, TPoint p1, TPoint p2) { Target().Pie(Moved(box), Moved(p1), Moved(p2)); }
void OffsetCanvas::PieOverBackground(const TRect& box, TPoint p1, TPoint p2, TColor background) {
  Target().PieOverBackground(Moved(box), Moved(p1), Moved(p2), background);
}
void OffsetCanvas::TextOut(int x, int y, std::string_view text) { Target().TextOut(X(x), Y(y), text); }
void OffsetCanvas::TextRect(const TRect& clip, int x, int y, std::string_view text) {
  Target().TextRect(Moved(clip), X(x), Y(y), text);
}
// Measuring goes through Target() too, so that the target measures in this canvas's font.
TSize OffsetCanvas::TextExtent(std::string_view text) { return Target().TextExtent(text); }
TTextMetric OffsetCanvas::TextMetrics() { return Target().TextMetrics(); }
void OffsetCanvas::Draw(int x, int y, const CanvasPicture& picture) { Target().Draw(X(x), Y(y), picture); }
void OffsetCanvas::StretchDraw(const TRect& r, const CanvasPicture& picture) {
  Target().StretchDraw(Moved(r), picture);
}

void OffsetCanvas::StretchDrawPart(const TRect& r, const CanvasPicture& picture, const TRect& source) {
  Target().StretchDrawPart(Moved(r), picture, source);
}

void OffsetCanvas::Line(TPoint from, TPoint to) {
  Canvas& t = Target();
  t.MoveTo(Moved(from));
  t.LineTo(Moved(to));
}
