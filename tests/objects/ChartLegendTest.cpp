// The legend as geometry and bytes: one entry per event with its total, a
// column that keeps off the dial, the page's edges and every other object,
// and a swatch bitmap in the wedge's colours and hatch.
#include "objects/ChartLegend.h"

#include <gtest/gtest.h>

#include <random>

#include "ChartTestDocuments.h"
#include "objects/PageObjects.h"

namespace {

constexpr TColor clRed = 0x0000FF, clGreen = 0x008000, clBlue = 0xFF0000, clYellow = 0x00FFFF;

bool Overlap(const TBounds& a, const TBounds& b) {
  return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

std::vector<TBounds> ObjectsOf(const Document& doc) {
  std::vector<TBounds> boxes;
  for (const LabelRecord& r : doc.Labels) boxes.push_back({r.Left, r.Top, r.Width, r.Height});
  for (const PictureRecord& r : doc.Pictures) boxes.push_back({r.Left, r.Top, r.Width, r.Height});
  for (const LineRecord& r : doc.Lines) boxes.push_back({r.Left, r.Top, r.Width, r.Height});
  return boxes;
}

// Every swatch and label on the page, clear of the dial, of the obstacles and
// of each other.
void ExpectClearLegend(const Document& doc, std::span<const TBounds> obstacles, const std::string& what) {
  SCOPED_TRACE(what);
  const int ppi = 96;
  const ChartObjects made = LegendObjects(doc, StartupLabelStyle(ppi), ppi, FakeMeasure, obstacles);
  const std::vector<LegendEntry> entries = LegendEntries(doc);
  ASSERT_EQ(made.Labels.size(), entries.size());
  ASSERT_EQ(made.Pictures.size(), entries.size());
  EXPECT_TRUE(made.Lines.empty());
  const DialGeometry dial = DialOf(doc, ppi);
  const int r = dial.OuterRadius;
  const TBounds dialBox{dial.Centre.x - r, dial.Centre.y - r, 2 * r, 2 * r};
  const TBounds page{0, 0, static_cast<int>(doc.Page.Width * ppi * doc.ZoomFactor + 0.5f),
                     static_cast<int>(doc.Page.Height * ppi * doc.ZoomFactor + 0.5f)};
  std::vector<TBounds> boxes;
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(made.Labels[i].Lines, std::vector<std::string>{LegendText(entries[i])});
    EXPECT_EQ(made.Pictures[i].Picture.Class, ImageClass::Bitmap);
    boxes.push_back({made.Labels[i].Left, made.Labels[i].Top, made.Labels[i].Width, made.Labels[i].Height});
    const PictureRecord& p = made.Pictures[i];
    boxes.push_back({p.Left, p.Top, p.Width, p.Height});
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    const TBounds& b = boxes[i];
    EXPECT_TRUE(b.Left >= 0 && b.Top >= 0 && b.Right() <= page.Right() && b.Bottom() <= page.Bottom()) << i;
    EXPECT_FALSE(Overlap(b, dialBox)) << i;
    for (const TBounds& o : obstacles) EXPECT_FALSE(Overlap(b, o)) << i << " meets " << o.Left << "," << o.Top;
    for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(Overlap(b, boxes[j])) << i << " and " << j;
  }
}

TEST(Legend, OneEntryPerEventAndLookWithItsTotal) {
  Document doc;  // 60-minute scale
  const auto row = [&](int n, const char* start, const char* stop, const char* text, TColor fore) {
    EventRow& r = doc.Table.Row(n);
    r.Start = start, r.Stop = stop, r.Event = text, r.Foreground = {fore, bsCross};
  };
  row(1, "00:00", "10:00", "Talk", clRed);
  row(2, "10:00", "15:30", "Break", clBlue);
  row(3, "15:30", "30:00", "Talk  ", clRed);  // trailing blanks: the same event
  row(4, "30:00", "35:00", "Talk", clGreen);  // another look: an entry of its own
  row(5, "35:00", "40:00", "", clRed);        // no text: no entry
  row(6, "40:00", "", "Open", clRed);         // not drawn: no entry
  const std::vector<LegendEntry> e = LegendEntries(doc);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(LegendText(e[0]), "Talk (24:30)");
  EXPECT_EQ(LegendText(e[1]), "Break (05:30)");
  EXPECT_EQ(LegendText(e[2]), "Talk (05:00)");
  EXPECT_EQ(e[2].Foreground.Color, clGreen);
}

TEST(Legend, KeepsOffTheDialTheObjectsAndThePageEdges) {
  for (const char* name : {"24-hour-day.sek", "meeting-agenda.sek", "shift-plan.sek"}) {
    const Document plain = Example(name);
    ExpectClearLegend(plain, {}, name);
    // Beside what Label the Wedges and the numerals made.
    const std::string labelled = std::string(name).replace(std::string(name).size() - 4, 4, "-labelled.sek");
    const Document withLabels = Example(labelled.c_str());
    ExpectClearLegend(withLabels, ObjectsOf(withLabels), labelled);
  }
  std::mt19937 rng(21);
  for (int run = 0; run < 60; ++run) {
    Document doc = Example("meeting-agenda.sek");
    // Random objects around the dial, a few across where the legend would go.
    std::vector<TBounds> obstacles;
    for (int k = static_cast<int>(rng() % 8); k-- > 0;)
      obstacles.push_back({static_cast<int>(rng() % 700), static_cast<int>(rng() % 900),
                           20 + static_cast<int>(rng() % 200), 10 + static_cast<int>(rng() % 120)});
    ExpectClearLegend(doc, obstacles, "run " + std::to_string(run));
  }
}

TEST(Legend, NothingWhereThePageHasNoRoom) {
  const DialGeometry dial{{300, 300}, 200, 250};
  const TSize labels[] = {{100, 24}, {80, 24}};
  // The dial fills the page.
  EXPECT_FALSE(LayOutLegend(dial, {32, 16}, labels, 12, {600, 600}));
  // An object on the dial's left leaves the right side, next to the dial.
  const TBounds mine{0, 50, 40, 300};
  const auto placed = LayOutLegend(dial, {32, 16}, labels, 12, {1200, 600}, std::span(&mine, 1));
  ASSERT_TRUE(placed);
  EXPECT_GE((*placed)[0].Swatch.Left, 562);  // right of the dial and its gap
  const TBounds wall{550, 0, 650, 600};
  const auto left = LayOutLegend(dial, {32, 16}, labels, 12, {1200, 600}, std::span(&wall, 1));
  EXPECT_FALSE(left);  // the left side has 38 pixels: too narrow
}

TEST(Legend, SwatchIsTheWedgesCoatsFramed) {
  const int w = 16, h = 8;
  const SharedBytes bmp = LegendSwatchBitmap({clRed, bsVertical}, {clYellow, bsSolid}, {w, h});
  ASSERT_EQ(bmp.size(), 54u + 48u * h);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  // Row y from the top, pixel x: blue, green, red.
  const auto pixel = [&](int x, int y) {
    const size_t at = 54 + static_cast<size_t>(h - 1 - y) * 48 + static_cast<size_t>(x) * 3;
    return std::string{bmp.str(), at, 3};
  };
  EXPECT_EQ(pixel(0, 3), std::string("\0\0\0", 3));  // the frame
  int red = 0, yellow = 0;
  for (int x = 1; x < w - 1; ++x) {
    red += pixel(x, 3) == std::string("\0\0\xFF", 3);
    yellow += pixel(x, 3) == std::string("\0\xFF\xFF", 3);
  }
  EXPECT_EQ(red + yellow, w - 2);
  EXPECT_GT(red, 0);
  EXPECT_GT(yellow, red);  // thin vertical lines over the background
  const SharedBytes solid = LegendSwatchBitmap({clBlue, bsSolid}, {clYellow, bsSolid}, {w, h});
  EXPECT_EQ(std::string(solid.str(), 54 + 48 * 3 + 3 * 3, 3), std::string("\xFF\0\0", 3));
}

}  // namespace
