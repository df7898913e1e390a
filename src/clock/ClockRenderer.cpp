#include "clock/ClockRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/OffsetCanvas.h"
#include "core/Rounding.h"
#include "core/TimeScale.h"

namespace {

// Lengths beyond a million pixels draw nothing visible; holding them there
// keeps every coordinate sum inside 32 bits whatever the settings say.
constexpr long double kMaxLength = 1 << 20;

int Zoomed(long double length, float zoom) {
  return Round(std::clamp(length * static_cast<long double>(zoom), -kMaxLength, kMaxLength));
}

TPoint ToPoint(CirclePoint p) { return {p.x, p.y}; }

// A drawn row and its two ends on the rim.
struct Wedge {
  const EventRow* Row;
  TPoint PS, PE;
};

// The pen of a row's divider lines: the divider colour at the given width,
// or the row's own colour at one pixel; solid, in the canvas's pen mode.
TPen DividerPen(const TPen& current, const EventRow& row, TColor dividerColor, int dividerWidth) {
  TPen pen = current;
  pen.Color = dividerColor == clNone ? row.Foreground.Color : dividerColor;
  pen.Width = dividerColor == clNone ? 1 : dividerWidth;
  pen.Style = psSolid;
  return pen;
}

}  // namespace

void DrawTicks(Canvas& canvas, const std::vector<CircleDirection>& directions, int r1, int r2, int cx, int cy) {
  for (const CircleDirection& direction : directions) {
    canvas.MoveTo(ToPoint(direction.At(r1, cx, cy)));
    canvas.LineTo(ToPoint(direction.At(r2, cx, cy)));
  }
}

ClockFaceInputs ScaledClockFaceInputs(const ClockFaceInputs& in, double scale) {
  ClockFaceInputs out = in;
  out.W = Zoomed(in.W, static_cast<float>(scale));
  out.H = Zoomed(in.H, static_cast<float>(scale));
  out.ZoomFactor = static_cast<float>(static_cast<double>(in.ZoomFactor) * scale);
  return out;
}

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

std::int64_t DrawClockWedges(Canvas& canvas, const EventTable& table, float scaleMultiplier, const TRect& wedgeBox,
                             int cx, int cy, int radius, TColor dividerColor, int dividerWidth) {
  // A row usually starts where the one before it stops: the last point is
  // kept.
  std::int32_t lastUnits = 0;
  TPoint lastPoint{};
  bool known = false;
  const auto rim = [&](std::int32_t clockUnits) {
    if (!known || clockUnits != lastUnits) {
      lastPoint = ToPoint(ClockDirection(clockUnits).At(radius, cx, cy));
      lastUnits = clockUnits;
      known = true;
    }
    return lastPoint;
  };
  std::array<Wedge, kEventRowCount> wedges;
  std::size_t count = 0;
  std::int64_t used = 0;
  for (int n = 1; n <= kEventRowCount; ++n) {
    const EventRow& row = table.Row(n);
    const auto span = RowClockSpan(row, scaleMultiplier);
    if (!span) continue;
    used += span->Length();
    wedges[count++] = {&row, rim(span->Start), rim(span->Stop)};
  }

  for (std::size_t k = 0; k < count; ++k) {
    const Wedge& w = wedges[k];
    // From the radial through PE counter-clockwise to PS: on screen the
    // clockwise sweep from Start to Stop.
    canvas.Pen.Style = psClear;
    canvas.Pen.Width = 1;
    // The wedge shows the hatch the swatch shows.
    canvas.Brush = w.Row->Foreground;
    canvas.PieOverBackground(wedgeBox, w.PE, w.PS, w.Row->Background.Color);

    canvas.Pen = DividerPen(canvas.Pen, *w.Row, dividerColor, dividerWidth);
    canvas.MoveTo(cx, cy);
    canvas.LineTo(w.PS);
    // When the next row starts here, its wedge paints over this closing
    // divider and its own opening one draws the same line again: with the
    // same pen copying, the pixels come out the same without this one, and
    // a full dial draws half the lines.
    const bool drawnAgain = k + 1 < count && wedges[k + 1].PS == w.PE && canvas.Pen.Mode == pmCopy &&
                            DividerPen(canvas.Pen, *wedges[k + 1].Row, dividerColor, dividerWidth) == canvas.Pen;
    if (drawnAgain) continue;
    canvas.MoveTo(cx, cy);
    canvas.LineTo(w.PE);
  }
  return used;
}

TimeTotals DrawClock(Canvas& canvas, const ClockFaceInputs& in, const EventTable& table) {
  const ClockFaceGeometry g = ClockGeometry(in);
  canvas.Pen.Color = in.PenColor;
  canvas.Pen.Width = g.PWz;
  // The hatches grow with the zoom, as everything else on the dial does.
  canvas.Hatch = HatchCellFor(in.ZoomFactor);
  const TimeTotals totals = TimeTotalsOf(
      DrawClockWedges(canvas, table, in.ScaleMultiplier, g.WedgeBox, g.cx, g.cy, g.rW, in.DividerColor, g.PWz),
      in.ScaleMultiplier);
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
    DrawTicks(canvas, PrimaryTickDirections(in.ScaleMultiplier), r1, r2, g.cx, g.cy);
  }
  if (in.ScaleMultiplier != 2.5f && in.SecondaryTick != 0) {
    const int r1 = in.SecondaryTick < 0 ? g.rW - hp : g.rW + hp;
    const int r2 = in.SecondaryTick > 0 ? hw - hp - (ST < TL ? Zoomed(TL - ST, Z) : 0)
                                        : hw - Zoomed(-ST, Z) - hp - (TL > 0 ? Zoomed(TL, Z) : 0);
    DrawTicks(canvas, SecondaryTickDirections(), r1, r2, g.cx, g.cy);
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
