#include "clock/ClockRenderer.h"

#include <algorithm>
#include <cmath>

#include "clock/TimeScale.h"
#include "core/OffsetCanvas.h"
#include "core/Rounding.h"

namespace {

// Lengths beyond a million pixels draw nothing visible; holding them there
// keeps every coordinate sum inside 32 bits whatever the settings say.
constexpr long double kMaxLength = 1 << 20;

int Zoomed(long double length, float zoom) {
  return Round(std::clamp(length * static_cast<long double>(zoom), -kMaxLength, kMaxLength));
}

// The clock shows each diagonal hatch as the other one, as it always has;
// the table's swatches show them as named.
TBrushStyle WedgePatternStyle(TBrushStyle s) {
  if (s == bsFDiagonal) return bsBDiagonal;
  if (s == bsBDiagonal) return bsFDiagonal;
  return s;
}

TPoint ToPoint(CirclePoint p) { return {p.x, p.y}; }

void DrawTicks(Canvas& canvas, const std::vector<long double>& angles, int r1, int r2, int cx, int cy) {
  for (long double theta : angles) {
    const CircleDirection direction(theta);
    canvas.MoveTo(ToPoint(direction.At(r1, cx, cy)));
    canvas.LineTo(ToPoint(direction.At(r2, cx, cy)));
  }
}

// The wedge ends on the rim. A row usually starts where the one before it
// stops, and the extended-precision sine and cosine cost more than drawing
// a thin wedge: the last point is kept.
class RimPoints {
 public:
  RimPoints(int radius, int cx, int cy) : radius_(radius), cx_(cx), cy_(cy) {}
  TPoint At(std::int32_t clockUnits) {
    if (!known_ || clockUnits != units_) {
      point_ = ToPoint(PointOnCircle(ClockAngle(clockUnits), radius_, cx_, cy_));
      units_ = clockUnits;
      known_ = true;
    }
    return point_;
  }

 private:
  int radius_, cx_, cy_;
  bool known_ = false;
  std::int32_t units_ = 0;
  TPoint point_{};
};

}  // namespace

ClockFaceGeometry ClockGeometry(const ClockFaceInputs& in) {
  ClockFaceGeometry g{};
  g.PWz = Zoomed(in.PenWidth, in.ZoomFactor);
  g.p = in.Is24Hour ? in.TickLength : std::max(in.TickLength, in.SecondaryTick);
  g.R = Zoomed(std::fabs(static_cast<long double>(g.p)), in.ZoomFactor);
  g.cx = Half(in.W);
  g.cy = Half(in.H);
  const int hp = Half(g.PWz);
  if (g.p > 0) {
    g.rW = Half(in.W) - g.R - hp;
    g.WedgeBox = {g.R, g.R, in.W - g.R, in.H - g.R};
    g.CircleBox = {g.R + hp, g.R + hp, in.W - hp - g.R, in.H - hp - g.R};
  } else {
    g.rW = Half(in.W) - hp - 1;
    g.WedgeBox = {0, 0, in.W, in.H};
    g.CircleBox = {hp, hp, in.W - hp, in.H - hp};
  }
  return g;
}

void DrawClockWedges(Canvas& canvas, const EventTable& table, float scaleMultiplier, const TRect& wedgeBox, int cx,
                     int cy, int radius, TColor dividerColor, int dividerWidth) {
  RimPoints rim(radius, cx, cy);
  for (int n = 1; n <= kEventRowCount; ++n) {
    const EventRow& row = table.Row(n);
    const auto span = RowClockSpan(row, scaleMultiplier);
    if (!span) continue;
    const TPoint PS = rim.At(span->Start);
    const TPoint PE = rim.At(span->Stop);

    // From the radial through PE counter-clockwise to PS: on screen the
    // clockwise sweep from Start to Stop.
    canvas.Pen.Style = psClear;
    canvas.Pen.Width = 1;
    canvas.Brush = {row.Foreground.Color, WedgePatternStyle(row.Foreground.Style)};
    canvas.PieOverBackground(wedgeBox, PE, PS, row.Background.Color);

    if (dividerColor == clNone) {
      canvas.Pen.Color = row.Foreground.Color;
      canvas.Pen.Width = 1;
    } else {
      canvas.Pen.Color = dividerColor;
      canvas.Pen.Width = dividerWidth;
    }
    canvas.Pen.Style = psSolid;
    canvas.MoveTo(cx, cy);
    canvas.LineTo(PS);
    canvas.MoveTo(cx, cy);
    canvas.LineTo(PE);
  }
}

TimeTotals DrawClock(Canvas& canvas, const ClockFaceInputs& in, const EventTable& table) {
  const ClockFaceGeometry g = ClockGeometry(in);
  canvas.Pen.Color = in.PenColor;
  canvas.Pen.Width = g.PWz;
  DrawClockWedges(canvas, table, in.ScaleMultiplier, g.WedgeBox, g.cx, g.cy, g.rW, in.DividerColor, g.PWz);
  TimeTotals totals = ComputeTimeTotals(table, in.ScaleMultiplier);
  if (in.PenColor == clNone) return totals;

  canvas.Pen.Color = in.PenColor;
  canvas.Pen.Width = g.PWz;
  canvas.Pen.Style = psSolid;
  canvas.Brush = {clWhite, bsClear};
  canvas.Ellipse(g.CircleBox);

  const long double TL = in.TickLength, ST = in.SecondaryTick;
  const float Z = in.ZoomFactor;
  const int hp = Half(g.PWz);
  const int hw = Half(in.W);
  // Inward ticks start at the inner edge of the circle line, outward ones at
  // its outer edge; each ends where the longer of the two kinds leaves room.
  if (in.TickLength != 0) {
    const int r1 = in.TickLength < 0 ? g.rW - hp : g.rW + hp;
    const int r2 = in.TickLength > 0 ? hw - hp - (TL < ST ? Zoomed(ST - TL, Z) : 0)
                                     : hw - Zoomed(-TL, Z) - hp - (ST > 0 ? Zoomed(ST, Z) : 0);
    DrawTicks(canvas, PrimaryTickAngles(in.ScaleMultiplier), r1, r2, g.cx, g.cy);
  }
  if (in.ScaleMultiplier != 2.5f && in.SecondaryTick != 0) {
    const int r1 = in.SecondaryTick < 0 ? g.rW - hp : g.rW + hp;
    const int r2 = in.SecondaryTick > 0 ? hw - hp - (ST < TL ? Zoomed(TL - ST, Z) : 0)
                                        : hw - Zoomed(-ST, Z) - hp - (TL > 0 ? Zoomed(TL, Z) : 0);
    DrawTicks(canvas, SecondaryTickAngles(), r1, r2, g.cx, g.cy);
  }
  return totals;
}

TimeTotals DrawClockPart(Canvas& canvas, const ClockFaceInputs& in, const EventTable& table, const TRect& part) {
  OffsetCanvas view(canvas, {part.left, part.top});
  view.Pen = canvas.Pen;
  view.Brush = canvas.Brush;
  view.Font = canvas.Font;
  return DrawClock(view, in, table);
}

TRect VisibleClockPart(const TRect& control, int windowWidth, int windowHeight) {
  const long long left = std::max<long long>(control.left, 0), top = std::max<long long>(control.top, 0);
  const long long right = std::min<long long>(control.right, windowWidth);
  const long long bottom = std::min<long long>(control.bottom, windowHeight);
  if (right <= left || bottom <= top) return {};
  return {static_cast<int>(left - control.left), static_cast<int>(top - control.top),
          static_cast<int>(right - control.left), static_cast<int>(bottom - control.top)};
}
