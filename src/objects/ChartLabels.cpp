#include "objects/ChartLabels.h"

#include <algorithm>
#include <cmath>

#include "core/Rounding.h"
#include "document/DocumentClock.h"
#include "objects/LineGeometry.h"
#include "objects/PageObjects.h"

namespace {

// A direction on the dial, x to the right and y down, as the wedges are drawn.
struct Direction {
  long double cos, sin;
};
Direction DirectionAt(long double clockUnits) {
  // The same angle the wedges' radials get, for a point between two units.
  const CircleDirection d(ClockAngle(static_cast<std::int32_t>(std::floor(clockUnits))));
  const CircleDirection e(ClockAngle(static_cast<std::int32_t>(std::floor(clockUnits)) + 1));
  const long double f = clockUnits - std::floor(clockUnits);
  const long double c = d.cos + (e.cos - d.cos) * f, s = d.sin + (e.sin - d.sin) * f;
  const long double n = std::hypot(c, s);
  return {c / n, s / n};
}

long double MiddleUnits(const DialWedge& w) {
  const std::int32_t length = w.Start < w.Stop ? w.Stop - w.Start : w.Stop - w.Start + kClockUnitsPerTurn;
  return w.Start + length / 2.0L;
}

TPoint At(const DialGeometry& dial, Direction d, long double r) {
  return {dial.Centre.x + Round(d.cos * r), dial.Centre.y + Round(d.sin * r)};
}

// Whether segments ab and cd have a point in common.
long double Cross(TPoint o, TPoint a, TPoint b) {
  return static_cast<long double>(a.x - o.x) * (b.y - o.y) - static_cast<long double>(a.y - o.y) * (b.x - o.x);
}
bool OnSegment(TPoint a, TPoint b, TPoint p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}
bool SegmentsMeet(TPoint a, TPoint b, TPoint c, TPoint d) {
  const long double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) || (d3 == 0 && OnSegment(a, b, c)) ||
         (d4 == 0 && OnSegment(a, b, d));
}
long double Length(TPoint a, TPoint b) { return std::hypot(static_cast<long double>(a.x - b.x), b.y - a.y); }

// One column of labels: the labels' wedges and sizes, the slots they take.
struct Column {
  bool right = true;
  std::vector<size_t> labels;  // indexes into the wedges, by the height their wedge points at
  std::vector<int> tops;       // slot tops, in the same order
};

// Heights of a column taken by other objects: [top, bottom) intervals.
struct Blocked {
  int top, bottom;
};
// The nearest top at or below t (above it: `up`) where a slot of the height
// meets none of the blocked intervals.
int FreeTop(int t, int height, const std::vector<Blocked>& blocked, bool up) {
  for (bool moved = true; moved;) {
    moved = false;
    for (const Blocked& b : blocked)
      if (t < b.bottom && b.top < t + height) {
        t = up ? b.top - height : b.bottom;
        moved = true;
      }
  }
  return t;
}

void StackColumn(Column& col, const std::vector<long double>& wanted, int height, int spacing, long double bottom,
                 const std::vector<Blocked>& blocked) {
  const size_t n = col.labels.size();
  col.tops.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    const int want = static_cast<int>(std::lround(wanted[col.labels[i]] - height / 2.0L));
    col.tops[i] = FreeTop(i == 0 ? want : std::max(want, col.tops[i - 1] + height + spacing), height, blocked, false);
  }
  // Back up towards the dial where the stack ran past its bottom.
  for (size_t k = n; k-- > 0;) {
    const int limit = k + 1 == n ? static_cast<int>(std::lround(bottom)) - height : col.tops[k + 1] - height - spacing;
    if (col.tops[k] > limit) col.tops[k] = FreeTop(limit, height, blocked, true);
  }
  // Down again where labels overlap, stand above the page or on another
  // object.
  for (size_t i = 0; i < n; ++i)
    col.tops[i] =
        FreeTop(std::max(col.tops[i], i == 0 ? 0 : col.tops[i - 1] + height + spacing), height, blocked, false);
}

}  // namespace

DialGeometry DialOf(const Document& doc, int ppi) {
  const ClockFaceControl face = ClockFaceOf(doc, ppi).Control;
  const ClockFaceGeometry g = ClockGeometry(ClockFaceInputsOf(doc, ppi));
  DialGeometry dial;
  dial.Centre = {face.Left + g.cx, face.Top + g.cy};
  dial.WedgeRadius = g.rW;
  dial.OuterRadius = std::max(face.Width, face.Height) / 2;
  return dial;
}

std::vector<DialWedge> LabelledWedges(const Document& doc) {
  std::vector<DialWedge> wedges;
  const float m = ScaleMultiplierOf(doc.Clock.Scale);
  for (int n = 1; n <= kEventRowCount; ++n) {
    const EventRow& row = doc.Table.Row(n);
    const std::optional<ClockSpan> span = RowClockSpan(row, m);
    if (!span) continue;
    std::string text = row.Event.str();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.empty()) continue;
    wedges.push_back({n, std::move(text), span->Start, span->Stop});
  }
  return wedges;
}

TPoint WedgeAnchor(const DialGeometry& dial, const DialWedge& wedge, int sameMiddleBefore) {
  static constexpr long double kDepths[] = {0.7L, 0.55L, 0.85L, 0.4L};
  const long double depth = kDepths[sameMiddleBefore % 4];
  return At(dial, DirectionAt(MiddleUnits(wedge)), dial.WedgeRadius * depth);
}

std::vector<WedgeLabelPlace> LayOutWedgeLabels(const DialGeometry& dial, std::span<const DialWedge> wedges,
                                               std::span<const TSize> sizes, int gap, int pageWidth,
                                               std::span<const TBounds> obstacles) {
  const size_t n = wedges.size();
  std::vector<WedgeLabelPlace> places(n);
  if (n == 0) return places;
  const long double ring = dial.OuterRadius + gap;
  std::vector<long double> wanted(n);
  std::vector<TPoint> anchors(n);
  Column columns[2];
  columns[1].right = false;
  for (size_t i = 0; i < n; ++i) {
    const Direction d = DirectionAt(MiddleUnits(wedges[i]));
    wanted[i] = dial.Centre.y + d.sin * ring;
    int same = 0;
    for (size_t j = 0; j < i; ++j) same += MiddleUnits(wedges[j]) == MiddleUnits(wedges[i]) ? 1 : 0;
    anchors[i] = WedgeAnchor(dial, wedges[i], same);
    // 12 and 6 o'clock themselves go right (the dial's 12 o'clock lies a
    // hair left of straight up).
    columns[d.cos > -0.01L ? 0 : 1].labels.push_back(i);
  }
  int height = 0, widest = 0;
  for (const TSize& s : sizes) height = std::max(height, s.cy), widest = std::max(widest, s.cx);
  const int spacing = std::max(2, gap / 4);
  // A dial near an edge of the page: the column that would run off it joins
  // the other one, where that has room.
  const bool leftFits = dial.Centre.x - ring - widest >= 0;
  const bool rightFits = pageWidth <= 0 || dial.Centre.x + ring + widest <= pageWidth;
  if (leftFits != rightFits) {
    Column& from = columns[leftFits ? 0 : 1];
    Column& to = columns[leftFits ? 1 : 0];
    to.labels.insert(to.labels.end(), from.labels.begin(), from.labels.end());
    from.labels.clear();
  }

  for (Column& col : columns) {
    std::stable_sort(col.labels.begin(), col.labels.end(), [&](size_t a, size_t b) { return wanted[a] < wanted[b]; });
    const int edge = col.right ? dial.Centre.x + static_cast<int>(ring) : dial.Centre.x - static_cast<int>(ring);
    // What stands where the column's widest label would.
    const int x0 = col.right ? edge : edge - widest, x1 = col.right ? edge + widest : edge;
    std::vector<Blocked> blocked;
    for (const TBounds& o : obstacles)
      if (o.Left < x1 && x0 < o.Right() && o.Width > 0 && o.Height > 0)
        blocked.push_back({Saturate32(std::int64_t{o.Top} - spacing), Saturate32(o.Bottom() + spacing)});
    StackColumn(col, wanted, height, spacing, dial.Centre.y + ring + height / 2.0L, blocked);
    // slot k's label and where its line starts
    auto from = [&](size_t k) { return TPoint{col.right ? edge - 1 : edge + 1, col.tops[k] + height / 2}; };
    // Trade labels between crossing lines; a trade shortens the lines, so
    // this ends, and the bound only guards against rounding going round.
    std::vector<size_t>& who = col.labels;
    const size_t m = who.size();
    for (size_t round = 0, limit = 4 * m * m + 16; round < limit; ++round) {
      bool traded = false;
      for (size_t a = 0; a < m; ++a)
        for (size_t b = a + 1; b < m; ++b) {
          const TPoint fa = from(a), fb = from(b), ta = anchors[who[a]], tb = anchors[who[b]];
          if (!SegmentsMeet(fa, ta, fb, tb)) continue;
          if (Length(fa, tb) + Length(fb, ta) >= Length(fa, ta) + Length(fb, tb)) continue;
          std::swap(who[a], who[b]);
          traded = true;
        }
      if (!traded) break;
    }
    for (size_t k = 0; k < m; ++k) {
      const size_t i = who[k];
      const int width = sizes[i].cx;
      places[i].Box = {col.right ? edge : edge - width, col.tops[k], width, height};
      places[i].LineFrom = from(k);
      places[i].LineTo = anchors[i];
    }
  }
  return places;
}

std::vector<DialNumeral> DialNumerals(TimeScale scale, bool everyThird) {
  // Marks: 12 hours, 24 hours, or 12 five-minute marks.
  const int marks = scale == ts24Hour ? 24 : 12;
  const int step = everyThird ? 3 : 1;
  const int perMark = scale == tsMinSec ? 5 : 1;  // hours or minutes a mark stands for
  const float m = ScaleMultiplierOf(scale);
  std::vector<DialNumeral> numerals;
  for (int k = step; k <= marks; k += step) {
    const int value = k * perMark;
    // Table units of the value (hours or minutes as "a:00"), then clock units.
    const std::int32_t units = k == marks ? 0 : ClockUnits(value * 60, m);
    numerals.push_back({std::to_string(value), units});
  }
  return numerals;
}

TBounds NumeralBox(const DialGeometry& dial, std::int32_t clockUnits, TSize size, int gap) {
  const Direction d = DirectionAt(clockUnits);
  // Far enough out that the box's nearest corner keeps the gap.
  const long double r = dial.OuterRadius + gap + (std::fabs(d.cos) * size.cx + std::fabs(d.sin) * size.cy) / 2;
  const TPoint c = At(dial, d, r);
  return {c.x - size.cx / 2, c.y - size.cy / 2, size.cx, size.cy};
}

namespace {
LabelRecord TextLabel(const TBounds& box, const std::string& text, const LabelStyle& look, float zoom, int ppi) {
  LabelRecord r = NewLabelRecord(box, look, zoom, ppi);
  r.Lines = {text};
  return r;
}

int Zoomed(int pixels, float zoom) { return std::max(1, Round(static_cast<long double>(pixels) * zoom)); }
}  // namespace

ChartObjects WedgeLabelObjects(const Document& doc, const LabelStyle& labelDefaults, const LineStyle& linePen, int ppi,
                               const LabelTextMeasure& measure, std::span<const TBounds> obstacles) {
  ChartObjects out;
  const std::vector<DialWedge> wedges = LabelledWedges(doc);
  if (wedges.empty()) return out;
  const float z = doc.ZoomFactor;
  const FontRecord font = NewLabelRecord({}, labelDefaults, z, ppi).Font;
  std::vector<TSize> sizes;
  for (const DialWedge& w : wedges) sizes.push_back(measure(font, w.Text));
  const DialGeometry dial = DialOf(doc, ppi);
  // Room between the dial and the labels for the numerals.
  const int pageWidth = Round(static_cast<long double>(doc.Page.Width) * ppi * z);
  const std::vector<WedgeLabelPlace> places =
      LayOutWedgeLabels(dial, wedges, sizes, Zoomed(40, z), pageWidth, obstacles);
  for (size_t i = 0; i < wedges.size(); ++i) {
    out.Labels.push_back(TextLabel(places[i].Box, wedges[i].Text, labelDefaults, z, ppi));
    LineShape line;
    line.Pen = TPen{linePen.Color, linePen.Width, psSolid, pmCopy};
    FitLine(line, places[i].LineTo, places[i].LineFrom, z);
    out.Lines.push_back(NewLineRecord(line));
  }
  return out;
}

ChartObjects NumeralObjects(const Document& doc, const LabelStyle& labelDefaults, bool everyThird, int ppi,
                            const LabelTextMeasure& measure) {
  ChartObjects out;
  const float z = doc.ZoomFactor;
  LabelStyle look = labelDefaults;
  look.BorderStyle = TBorderStyle::bsNone;
  const FontRecord font = NewLabelRecord({}, look, z, ppi).Font;
  const DialGeometry dial = DialOf(doc, ppi);
  for (const DialNumeral& n : DialNumerals(doc.Clock.Scale, everyThird)) {
    const TBounds box = NumeralBox(dial, n.ClockUnits, measure(font, n.Text), Zoomed(3, z));
    out.Labels.push_back(TextLabel(box, n.Text, look, z, ppi));
  }
  return out;
}
