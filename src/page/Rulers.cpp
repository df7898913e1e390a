/*
 * Works out the ticks of an inch ruler as plain data and then paints them. RulerTicks picks the
 * unit, places the labelled ticks and lets TickMaker halve each interval between them. DrawRuler
 * strokes that list for either orientation, and on the vertical ruler it asks VerticalLabelHeight
 * for a font height that keeps each number clear of the ticks.
 */
#include "page/Rulers.h"

#include <cmath>

#include "core/Rounding.h"

namespace {
constexpr long double kOriginFactor = 0.99L;
constexpr long double kMajorFactor = 0.75L;
constexpr long double kStepFactor = 0.75L;

struct TickMaker {
  const Ruler& r;
  std::vector<RulerTick>& out;

  void Tick(int x, long double f, bool labelled) {
    RulerTick t;
    t.Position = x;
    // f is the share of the thickness the tick covers, measured from the far edge: with thickness
    // 25 a major tick (0.75) starts at 6 and the first half (0.5625) at 11.
    t.Start = Round((1 - f) * r.Thickness);
    if (labelled) {
      const long double inches = static_cast<long double>(x) / (static_cast<long double>(r.PixelsPerInch) * r.Scale);
      t.Label = std::to_string(Round(std::fabs(inches))) + "\"";
    }
    out.push_back(std::move(t));
  }

  // Halves (a, b) until the halves get closer than the pen width plus 4.
  void Subdivide(int a, int b, long double f) {
    const int m = Round((static_cast<long double>(a) + b) / 2);
    Tick(m, kStepFactor * f, false);
    // The tick is placed before this test, so the last halves can be closer than the limit: with
    // pen width 1, an interval of 96 ends with ticks 3 pixels apart.
    if (std::abs(b - m) >= r.PenWidth + 4) {
      Subdivide(m, b, kStepFactor * f);
      Subdivide(a, m, kStepFactor * f);
    }
  }
};
}  // namespace

int RulerUnit(int ppi, float scale) {
  // At 96 ppi, scale 1 gives 48/96 + 0.5 = 1, and scale 0.5 gives 48/48 + 0.5 = 1.5, rounded to 2.
  return Round(static_cast<long double>(Trunc(ppi * 0.5L)) / (static_cast<long double>(ppi) * scale) + 0.5L);
}

std::vector<RulerTick> RulerTicks(const Ruler& r) {
  std::vector<RulerTick> ticks;
  const long double inch = static_cast<long double>(r.PixelsPerInch) * r.Scale;
  // A ruler without a length per inch has nothing to measure.
  if (!(inch > 0) || r.Length <= 0) return ticks;
  const int unit = RulerUnit(r.PixelsPerInch, r.Scale);
  const long double unitPixels = inch * unit;
  TickMaker make{r, ticks};
  make.Tick(0, kOriginFactor, true);
  // The extra unit covers the partial interval at the end: length 1000 at 96 pixels gives 10 + 1,
  // so the last major tick lies past the ruler at 1056.
  const int last = Round((r.Length + 0.499L) / unitPixels) + 1;
  int previous = 0;
  for (int k = 1; k <= last; ++k) {
    // Computed from k each time, so rounding errors do not add up along the ruler.
    const int x = Round(static_cast<long double>(r.Scale) * k * unit * r.PixelsPerInch);
    make.Tick(x, kMajorFactor, true);
    make.Subdivide(previous, x, kMajorFactor);
    previous = x;
  }
  return ticks;
}

int VerticalLabelHeight(Canvas& c, const std::vector<RulerTick>& ticks, const RulerTick& label, int height) {
  // At (2, x + 2) the label runs across the ruler towards the ticks; it fits
  // when it ends a pixel before every tick beside it begins.
  const auto fits = [&] {
    const TSize size = c.TextExtent(label.Label);
    const int top = label.Position + 2, bottom = top + size.cy, right = 2 + size.cx;
    for (const RulerTick& t : ticks)
      if (t.Position >= top && t.Position < bottom && t.Start <= right) return false;
    return true;
  };
  // The smallest height is returned without a test. The canvas font may then still hold the height
  // tried last, so the caller must set the returned one.
  for (; height > kSmallestVerticalLabel; --height) {
    c.Font.Height = height;
    if (fits()) break;
  }
  return height;
}

void DrawRuler(Canvas& c, const Ruler& r, const RulerStyle& style) {
  const bool horizontal = r.Orientation == RulerOrientation::Horizontal;
  const int w = horizontal ? r.Length : r.Thickness;
  const int h = horizontal ? r.Thickness : r.Length;
  c.Pen = TPen{clBlack, 1, psSolid, pmCopy};
  c.Brush = TBrush{style.Face, bsSolid};
  c.Rectangle({0, 0, w, h});

  c.Font = TFont{};
  c.Font.Name = horizontal ? "Arial" : style.VerticalFontName;
  c.Font.Bold = horizontal;
  c.Font.Height = Trunc(0.6L * r.Thickness);
  c.Pen.Width = r.PenWidth;
  // Kept apart because VerticalLabelHeight changes the canvas font; each label starts again from
  // the full height.
  const int labelHeight = c.Font.Height;
  const std::vector<RulerTick> ticks = RulerTicks(r);
  for (const RulerTick& t : ticks) {
    if (horizontal) {
      c.MoveTo(t.Position, t.Start);
      c.LineTo(t.Position, r.Thickness);
    } else {
      c.MoveTo(t.Start, t.Position);
      c.LineTo(r.Thickness, t.Position);
    }
    if (t.Label.empty()) continue;
    if (horizontal) {
      c.TextOut(t.Position + 2, 2, t.Label);
    } else {
      c.Font.Height = VerticalLabelHeight(c, ticks, t, labelHeight);
      c.TextOut(2, t.Position + 2, t.Label);
    }
  }
}
