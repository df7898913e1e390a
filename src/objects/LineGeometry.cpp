// Line geometry: kinds, margins, fitting, painting and hit testing.
#include "objects/LineGeometry.h"

#include <algorithm>
#include <utility>

#include "core/Rounding.h"

namespace {

// Products of the stored 4-byte zoom are formed in extended precision.
std::int64_t RoundTimesZoom(long double v, float zoomFactor) {
  // The product is formed before any rounding, and values that a 64-bit integer cannot hold are
  // caught before the conversion.
  const long double x = v * static_cast<long double>(zoomFactor);
  // Beyond any 32-bit field times the largest zoom; keeps nearbyintl's result
  // representable even for a zoom that is not one of the five.
  constexpr long double kLimit = 9.0e18L;
  // Only NaN differs from itself; it becomes 0, because the range tests below would both let it
  // through.
  if (!(x == x)) return 0;
  if (x > kLimit) return static_cast<std::int64_t>(kLimit);
  if (x < -kLimit) return -static_cast<std::int64_t>(kLimit);
  return Round64(x);
}

TPoint Pt(std::int64_t x, std::int64_t y) { return {Saturate32(x), Saturate32(y)}; }

}  // namespace

// Painting a horizontal or vertical line shrinks its box to ten pen widths across, so leaving
// those kinds has to give the box a usable second dimension again, 65. A horizontal 200 x 10 box
// becomes 65 x 200 as ltLeft and 200 x 65 as ltTop. Changing to ltCustom, or from any other kind,
// keeps the box.
void SetLineType(LineShape& line, TLineType kind) {
  if (kind == line.Line) return;
  TBounds& b = line.Box;
  if (line.Line == ltHorizontal) {
    switch (kind) {
      case ltVertical: std::swap(b.Width, b.Height); break;
      case ltTop:
      case ltBottom:
      case ltUpDiagonal:
      case ltDownDiagonal: b.Height = 65; break;
      case ltLeft:
      case ltRight:
        // The length must be copied to the height before the width is overwritten; the vertical
        // case below mirrors this.
        b.Height = b.Width;
        b.Width = 65;
        break;
      default: break;
    }
  } else if (line.Line == ltVertical) {
    switch (kind) {
      case ltHorizontal: std::swap(b.Width, b.Height); break;
      case ltTop:
      case ltBottom:
        b.Width = b.Height;
        b.Height = 65;
        break;
      case ltLeft:
      case ltRight:
      case ltUpDiagonal:
      case ltDownDiagonal: b.Width = 65; break;
      default: break;
    }
  }
  // Stored last, since the branches above depend on the old kind.
  line.Line = kind;
}

std::int64_t ZoomedPenWidth(int penWidth, float zoomFactor) { return RoundTimesZoom(penWidth, zoomFactor); }

std::int64_t LineEndMargin(int penWidth, float zoomFactor) {
  // At 100 % a pen of 1 gives max(4, 0) = 4 and a pen of 12 gives max(4, 6) = 6, so thick strokes
  // get a wider margin.
  return std::max(RoundTimesZoom(4, zoomFactor), ZoomedPenWidth(penWidth, zoomFactor) / 2);
}

// Insets the ends by the margin. From is never right of To while the box is wider than two
// margins: slRightToLeft runs from bottom left to top right.
void LayOutLineEnds(LineShape& line, float zoomFactor) {
  const std::int64_t m = LineEndMargin(line.Pen.Width, zoomFactor);
  const std::int64_t w = line.Box.Width, h = line.Box.Height;
  const int mm = Saturate32(m), wm = Saturate32(w - m), hm = Saturate32(h - m);
  switch (line.SlantType) {
    case slLeftToRight: line.SetEnds(mm, mm, wm, hm); break;
    case slRightToLeft: line.SetEnds(mm, hm, wm, mm); break;
    case slVertical: line.SetEnds(mm, mm, mm, hm); break;
    case slHorizontal: line.SetEnds(mm, mm, wm, mm); break;
  }
}

// At 100 % with a pen of 1, the points (100, 50) and (200, 120) give margin 4 and g 8, so the box
// is 108 x 78 at (96, 46). The ends become (4, 4) and (104, 74), which are the two points again.
// Only the slant is kept, not which point came first.
void FitLine(LineShape& line, TPoint p0, TPoint p1, float zoomFactor) {
  const std::int64_t x0 = p0.x, y0 = p0.y, x1 = p1.x, y1 = p1.y;
  const std::int64_t zw = ZoomedPenWidth(line.Pen.Width, zoomFactor);
  const std::int64_t m = LineEndMargin(line.Pen.Width, zoomFactor);
  // Room for the margins on both sides together; it also keeps a level or upright line's box from
  // collapsing to nothing.
  const std::int64_t g = std::max(RoundTimesZoom(8, zoomFactor), zw);
  line.Box.Left = Saturate32(std::min(x0, x1) - m);
  line.Box.Top = Saturate32(std::min(y0, y1) - m);
  line.Box.Width = Saturate32((x1 > x0 ? x1 - x0 : x0 - x1) + g);
  line.Box.Height = Saturate32((y1 > y0 ? y1 - y0 : y0 - y1) + g);
  // Later tests override earlier ones; two equal points end horizontal.
  if (x0 < x1 && y0 < y1) line.SlantType = slLeftToRight;
  if (x1 < x0 && y1 < y0) line.SlantType = slLeftToRight;
  if (x1 < x0 && y0 < y1) line.SlantType = slRightToLeft;
  if (x0 < x1 && y1 < y0) line.SlantType = slRightToLeft;
  if (x1 == x0) line.SlantType = slVertical;
  if (y1 == y0) line.SlantType = slHorizontal;
  // Must come last, as it reads the box and slant set above.
  LayOutLineEnds(line, zoomFactor);
}

// Custom lines paint their stored ends; the other kinds derive theirs from the box and ignore what
// is stored. The line itself is not changed here: ApplyPaint does that with the result.
PaintedLine PaintLine(const LineShape& line, float zoomFactor) {
  PaintedLine p;
  // These are the last pixel's coordinates: a 200 x 10 horizontal box gives a = 199 and b = 9, so
  // the line runs from (0, 4) to (199, 4).
  const std::int64_t a = std::int64_t{line.Box.Width} - 1, b = std::int64_t{line.Box.Height} - 1;
  // Uses the pen width without the zoom, unlike the drawn pen width below.
  const std::int64_t tenPens = std::int64_t{line.Pen.Width} * 10;
  switch (line.Line) {
    case ltCustom:
      p.From = line.From();
      p.To = line.To();
      break;
    case ltHorizontal:
      p.From = Pt(0, b / 2);  // Trunc(b x 0.5)
      p.To = Pt(a, b / 2);
      p.NewHeight = Saturate32(tenPens);
      break;
    case ltVertical:
      p.From = Pt(a / 2, 0);
      p.To = Pt(a / 2, b);
      p.NewWidth = Saturate32(tenPens);
      break;
    case ltTop: p.From = Pt(0, 0), p.To = Pt(a, 0); break;
    case ltBottom: p.From = Pt(0, b), p.To = Pt(a, b); break;
    case ltLeft: p.From = Pt(0, 0), p.To = Pt(0, b); break;
    case ltRight: p.From = Pt(a, 0), p.To = Pt(a, b); break;
    case ltUpDiagonal: p.From = Pt(0, b), p.To = Pt(a, 0); break;
    case ltDownDiagonal: p.From = Pt(0, 0), p.To = Pt(a, b); break;
  }
  p.PenWidth =
      static_cast<int>(std::clamp<std::int64_t>(ZoomedPenWidth(line.Pen.Width, zoomFactor), 0, kMaxDrawnPenWidth));
  return p;
}

void ApplyPaint(LineShape& line, const PaintedLine& painted) {
  // The fields are written directly because the setters would drop the values for kinds other than
  // ltCustom. A later change to ltCustom therefore starts from the segment last painted.
  line.FromX = painted.From.x;
  line.FromY = painted.From.y;
  line.ToX = painted.To.x;
  line.ToY = painted.To.y;
  if (painted.NewWidth) line.Box.Width = *painted.NewWidth;
  if (painted.NewHeight) line.Box.Height = *painted.NewHeight;
}

std::array<TRect, 2> LineEndMarks(const LineShape& line) {
  // The zoom affects only the pen width, which is not used here, so 1.0 gives the right ends at
  // any zoom.
  const PaintedLine p = PaintLine(line, 1.0f);
  auto square = [](TPoint e) {
    return TRect{Saturate32(std::int64_t{e.x} - 4), Saturate32(std::int64_t{e.y} - 4),
                 Saturate32(std::int64_t{e.x} + 4), Saturate32(std::int64_t{e.y} + 4)};
  };
  return {square(p.From), square(p.To)};
}

// Tests the box first, then the selection marks, then the distance to the segment. The marks come
// before the clear-pen test, so a multi-selected line with a clear pen can still be hit at its
// ends.
bool LineHitTest(const LineShape& line, TPoint p) {
  // Only the scratch picture of the box's size is tested.
  if (p.x < 0 || p.y < 0 || p.x >= line.Box.Width || p.y >= line.Box.Height) return false;
  const PaintedLine seg = PaintLine(line, 1.0f);
  if (line.Tag == kTagMultiSelected) {
    for (TPoint e : {seg.From, seg.To}) {
      const std::int64_t dx = std::int64_t{p.x} - e.x, dy = std::int64_t{p.y} - e.y;
      // The range is half open, -3 to 2, which makes a 6 x 6 pixel square.
      if (dx >= -3 && dx < 3 && dy >= -3 && dy < 3) return true;
    }
  }
  if (line.Pen.Style == psClear) return false;
  // The stroke of width w + 4 with round ends: every point within half that
  // width of the segment.
  const long double half = (static_cast<long double>(std::max(line.Pen.Width, 0)) + 4) / 2;
  const long double ax = seg.From.x, ay = seg.From.y;
  const long double vx = static_cast<long double>(seg.To.x) - ax, vy = static_cast<long double>(seg.To.y) - ay;
  const long double px = p.x - ax, py = p.y - ay;
  const long double len2 = vx * vx + vy * vy;
  // Position of the nearest point along the segment, 0 at From and 1 at To. A segment of no length
  // uses 0, which avoids dividing by zero and measures the distance to that single point.
  long double t = len2 > 0 ? (px * vx + py * vy) / len2 : 0;
  // Clamping measures points beyond an end from the end itself, which gives the round ends.
  t = std::clamp<long double>(t, 0, 1);
  const long double ex = px - t * vx, ey = py - t * vy;
  // Comparing squares saves a root. With a pen of 1, half is 2.5: a point 2 pixels off hits (4 <=
  // 6.25), one 3 pixels off misses (9 > 6.25).
  return ex * ex + ey * ey <= half * half;
}
