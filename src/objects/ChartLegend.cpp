/*
 * Turns a chart's drawn rows into legend records. LegendObjects drives the work: it groups the
 * labelled wedges into entries, measures each entry's text, has the column laid out, then makes a
 * picture and a label per entry. Entries, measured sizes and places are parallel lists tied by
 * index, so none may be reordered or filtered between these steps. The layout is plain geometry
 * that knows nothing of the document, and the swatch bitmap is drawn apart from it at a fixed
 * size.
 */
#include "objects/ChartLegend.h"

#include <algorithm>
#include <cstdlib>

#include "core/HatchPattern.h"
#include "core/Rounding.h"
#include "document/DocumentClock.h"
#include "objects/PageObjects.h"
#include "objects/PictureSizing.h"
#include "output/BmpWriter.h"
#include "output/RenderPage.h"

std::vector<LegendEntry> LegendEntries(const Document& doc) {
  std::vector<LegendEntry> entries;
  for (DialWedge& w : LabelledWedges(doc)) {
    const EventRow& row = doc.Table.Row(w.Row);
    // Text alone does not make an entry: the same event in two looks gets two entries. The search
    // is linear and keeps first-seen order.
    auto same = std::find_if(entries.begin(), entries.end(), [&](const LegendEntry& e) {
      return e.Text == w.Text && e.Foreground == row.Foreground && e.Background == row.Background;
    });
    // The text is moved out of the wedge only after the search has compared it. The iterator is
    // taken anew from insert, because growing the vector may invalidate the old one.
    if (same == entries.end())
      same = entries.insert(entries.end(), {std::move(w.Text), row.Foreground, row.Background, 0, {}});
    same->ClockUnits += ClockSpan{w.Start, w.Stop}.Length();
  }
  const float m = ScaleMultiplierOf(doc.Clock.Scale);
  // The total is formatted once from the finished sum, so the text covers all merged rows.
  for (LegendEntry& e : entries) e.Total = TimeTotalsOf(e.ClockUnits, m).Used;
  return entries;
}

std::string LegendText(const LegendEntry& entry) { return entry.Text + " (" + entry.Total + ")"; }

namespace {
// Strict comparisons let boxes share an edge: one ending at 10 and one starting at 10 do not meet.
// The layout relies on this, since its candidates lie exactly on the edges of the grown boxes.
bool Meets(const TBounds& a, const TBounds& b) {
  return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}
// Moves each side out by the given amount: a 20 x 20 box at (10, 10) grown by 12 becomes 44 x 44
// at (-2, -2). The sums are 64-bit and saturate, so extreme boxes cannot wrap round.
TBounds Grown(const TBounds& b, int by) {
  return {Saturate32(std::int64_t{b.Left} - by), Saturate32(std::int64_t{b.Top} - by),
          Saturate32(std::int64_t{b.Width} + 2 * std::int64_t{by}),
          Saturate32(std::int64_t{b.Height} + 2 * std::int64_t{by})};
}
}  // namespace

// Treats the column as one box, tries each listed left with each listed top, and keeps the
// cheapest place that is on the page and free.
std::optional<std::vector<LegendPlace>> LayOutLegend(const DialGeometry& dial, TSize swatch,
                                                     std::span<const TSize> labelSizes, int gap, TSize page,
                                                     std::span<const TBounds> obstacles) {
  const size_t n = labelSizes.size();
  // An empty list means there is nothing to place; nullopt is kept for a column that finds no
  // room.
  if (n == 0) return std::vector<LegendPlace>{};
  const int inner = std::max(2, gap / 2);    // between a swatch and its label
  const int spacing = std::max(2, gap / 3);  // between entries
  int rowHeight = swatch.cy, labelWidth = 0;
  for (const TSize& s : labelSizes) rowHeight = std::max(rowHeight, s.cy), labelWidth = std::max(labelWidth, s.cx);
  const std::int64_t width = std::int64_t{swatch.cx} + inner + labelWidth;
  // Three rows of 16 with a spacing of 4 make 3 x 16 + 2 x 4 = 56. The n - 1 cannot wrap, as zero
  // entries have already returned.
  const std::int64_t height =
      std::int64_t{rowHeight} * static_cast<std::int64_t>(n) + std::int64_t{spacing} * static_cast<std::int64_t>(n - 1);
  // This bound lets the width, the height and the row offsets below fit in an int.
  if (width > INT32_MAX / 4 || height > INT32_MAX / 4) return std::nullopt;

  const int r = dial.OuterRadius;
  const TBounds dialBox{dial.Centre.x - r, dial.Centre.y - r, 2 * r, 2 * r};
  // The gap is built into these boxes, so the overlap test needs no margin of its own. The dial
  // counts as its full square, corners included.
  std::vector<TBounds> keepOff{Grown(dialBox, gap)};
  // An empty obstacle must be skipped here, because growing it would give it a size and make it
  // block space.
  for (const TBounds& o : obstacles)
    if (o.Width > 0 && o.Height > 0) keepOff.push_back(Grown(o, gap));

  // Lefts next to the dial on either side, under it, past each object and at
  // the page's edges; tops at the dial's top, under it, below each object and
  // at the page's edges.
  const std::int64_t rightOf = dialBox.Right() + gap, leftOf = std::int64_t{dialBox.Left} - gap - width;
  std::vector<std::int64_t> lefts{rightOf, leftOf, dialBox.Left, 0, std::int64_t{page.cx} - width};
  std::vector<std::int64_t> tops{dialBox.Top, dialBox.Bottom() + gap, 0, std::int64_t{page.cy} - height};
  // The dial's grown box is in this list too, which adds the place above the dial. Repeated
  // candidates do no harm, as an equal cost never replaces the best.
  for (const TBounds& k : keepOff) {
    lefts.push_back(k.Right());
    lefts.push_back(k.Left - width);
    tops.push_back(k.Bottom());
    tops.push_back(k.Top - height);
  }
  // A page dimension of zero or less sets no far limit in that direction; negative positions are
  // refused regardless.
  const auto onPage = [&](std::int64_t x, std::int64_t y) {
    return x >= 0 && y >= 0 && (page.cx <= 0 || x + width <= page.cx) && (page.cy <= 0 || y + height <= page.cy);
  };
  // The nearest free place to the right of the dial, at its top; a place to
  // its left counts as far as the same place to its right.
  const auto cost = [&](std::int64_t x, std::int64_t y) {
    // With rightOf 300 and leftOf 50, x = 300 costs 0, x = 50 costs 1 and x = 0 costs 51. The
    // extra 1 makes the right side win a tie.
    const std::int64_t beside = std::min(std::llabs(x - rightOf), std::llabs(x - leftOf) + 1);
    return beside + std::llabs(y - dialBox.Top);
  };
  std::optional<TBounds> best;
  std::int64_t bestCost = 0;
  for (std::int64_t x : lefts)
    for (std::int64_t y : tops) {
      if (!onPage(x, y)) continue;
      const TBounds box{static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)};
      if (std::any_of(keepOff.begin(), keepOff.end(), [&](const TBounds& k) { return Meets(box, k); })) continue;
      if (!best || cost(x, y) < bestCost) best = box, bestCost = cost(x, y);
    }
  if (!best) return std::nullopt;

  std::vector<LegendPlace> places(n);
  for (size_t i = 0; i < n; ++i) {
    // Rows are evenly pitched by the tallest item, and swatch and label are each centred in their
    // row: a 16-pixel swatch in a 20-pixel row starts 2 down.
    const int top = best->Top + static_cast<int>(i) * (rowHeight + spacing);
    places[i].Swatch = {best->Left, top + (rowHeight - swatch.cy) / 2, swatch.cx, swatch.cy};
    places[i].Label = {best->Left + swatch.cx + inner, top + (rowHeight - labelSizes[i].cy) / 2, labelSizes[i].cx,
                       labelSizes[i].cy};
  }
  return places;
}

SharedBytes LegendSwatchBitmap(const TBrush& foreground, const TBrush& background, TSize size) {
  const int w = std::clamp(size.cx, 1, 1024), h = std::clamp(size.cy, 1, 1024);
  std::string file(static_cast<size_t>(BmpFile::FileSize(w, h)), '\0');
  // The writer works directly in the string's memory, so the string must not be resized or moved
  // until the last row is set.
  const BmpFile bmp(w, h, reinterpret_cast<std::uint8_t*>(file.data()));
  // Swaps the red and blue bytes: the colour 0x0000FF becomes 0xFF0000.
  const auto xrgb = [](TColor c) {
    const TColor rgb = ResolveColor(c);
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
  };
  // The wedge's two coats: the background, then the foreground's brush.
  const std::uint32_t back = xrgb(background.Color), fore = xrgb(foreground.Color), frame = 0;
  const std::uint8_t* hatch = ScreenHatchBits(foreground.Style);
  std::vector<std::uint32_t> row(static_cast<size_t>(w));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = back;
      // The 8 x 8 hatch repeats across the swatch, with the highest bit leftmost: x = 10 tests
      // 0x80 >> 2. A style that is neither solid nor hatched leaves the background showing.
      if (foreground.Style == bsSolid || (hatch && (hatch[y % 8] & (0x80 >> (x % 8))))) p = fore;
      // The frame comes last so that it covers the hatch.
      if (x == 0 || y == 0 || x == w - 1 || y == h - 1) p = frame;
      row[static_cast<size_t>(x)] = p;
    }
    bmp.SetRowFromXrgb(y, row.data());
  }
  return SharedBytes(std::move(file));
}

ChartObjects LegendObjects(const Document& doc, const LabelStyle& labelDefaults, int ppi,
                           const LabelTextMeasure& measure, std::span<const TBounds> obstacles) {
  ChartObjects out;
  const std::vector<LegendEntry> entries = LegendEntries(doc);
  if (entries.empty()) return out;
  const float z = doc.ZoomFactor;
  LabelStyle look = labelDefaults;
  look.BorderStyle = TBorderStyle::bsNone;
  // The font comes from a label record made with the same look, zoom and resolution as the final
  // labels, so the measured sizes match the text they will hold.
  const FontRecord font = NewLabelRecord({}, look, z, ppi).Font;
  std::vector<TSize> sizes;
  for (const LegendEntry& e : entries) sizes.push_back(measure(font, LegendText(e)));
  const TSize swatch = PictureBoxSize(kLegendSwatchSize, z);
  const TSize page{Round(static_cast<long double>(doc.Page.Width) * ppi * z),
                   Round(static_cast<long double>(doc.Page.Height) * ppi * z)};
  // The gap is 12 pixels at 100 % and 6 at half size, but never below 1.
  const int gap = std::max(1, Round(static_cast<long double>(12) * z));
  const std::optional<std::vector<LegendPlace>> places =
      LayOutLegend(DialOf(doc, ppi), swatch, sizes, gap, page, obstacles);
  if (!places) return out;
  for (size_t i = 0; i < entries.size(); ++i) {
    const LegendEntry& e = entries[i];
    // The bitmap is drawn at the 100 % size whatever the zoom; only the layout's swatch size is
    // zoomed.
    PictureRecord picture = NewPictureRecord(
        PictureData{ImageClass::Bitmap, LegendSwatchBitmap(e.Foreground, e.Background, kLegendSwatchSize), {}, {}},
        kLegendSwatchSize, z);
    picture.Tag = 0;
    picture.Left = (*places)[i].Swatch.Left;
    picture.Top = (*places)[i].Swatch.Top;
    out.Pictures.push_back(std::move(picture));
    LabelRecord label = NewLabelRecord((*places)[i].Label, look, z, ppi);
    label.Lines = {LegendText(e)};
    out.Labels.push_back(std::move(label));
  }
  return out;
}
