/*
 * Checks how a range of table rows is laid out as printed pages: where each text stands, what it
 * says and where a page ends. The tests lay a table out with fixed metrics, then pick the texts of
 * one line by their Y.
 */
#include "output/TablePrintLayout.h"

#include <gtest/gtest.h>

#include "RowFixture.h"

namespace {

// 600 dpi: 12 points are 100 pixels; Courier's X is 60 pixels wide there.
TablePrintMetrics Letter() { return {TablePrintLineHeight(600), 60, 6400}; }

std::vector<std::string> TextsAt(const PrintedPage& p, int y) {
  std::vector<std::string> out;
  for (const PrintedText& t : p.Texts)
    if (t.Y == y) out.push_back(t.Text);
  return out;
}

TEST(TablePrint, ThreeRowsGiveOnePageUnderUnderlinedHeadings) {
  EventTable table;
  table.Row(2) =
      MakeRow("01:00", "02:30", "Twenty characters!!", {RGBColor(255, 0, 0), bsHorizontal}, {clWhite, bsSolid});
  // A solid pattern names only its foreground: this row prints Blue, without its yellow, while the
  // hatched row prints Red/White.
  table.Row(3) = MakeRow("02:30", "03:00", "Short", {RGBColor(0, 0, 255), bsSolid}, {RGBColor(255, 255, 0), bsSolid});
  const auto pages = LayOutTablePrint(table, 2, 4, Letter());
  ASSERT_EQ(pages.size(), 1u);
  const PrintedPage& p = pages[0];

  // Columns start at whole characters of 60 pixels: Event at 23 x 60 = 1380.
  std::vector<std::pair<int, std::string>> headings;
  for (const PrintedText& t : p.Texts)
    if (t.Underline) headings.push_back({t.X, t.Text});
  EXPECT_EQ(headings, (std::vector<std::pair<int, std::string>>{
                          {480, "Start"}, {900, "Stop"}, {1380, "Event"}, {2580, "Color"}, {3600, "Pattern"}}));
  for (const PrintedText& t : p.Texts)
    if (t.Underline) EXPECT_EQ(t.Y, 500);

  // The event has 19 characters and is cut to 18.
  EXPECT_EQ(TextsAt(p, 600),
            (std::vector<std::string>{"01:00", "02:30", "Twenty characters!", "Red/White", "Horizontal"}));
  EXPECT_EQ(TextsAt(p, 700), (std::vector<std::string>{"02:30", "03:00", "Short", "Blue", "Solid     "}));
  // An empty row: no times, no event, the defaults' colour and pattern.
  EXPECT_EQ(TextsAt(p, 800), (std::vector<std::string>{"Black", "Solid     "}));
}

TEST(TablePrint, PagesBreakWhereTheNextLineWouldPassFiveLinesAboveTheEnd) {
  // 20 lines of 100 on the page: rows start at 600 and the break comes once
  // y reaches 2000 - 500, after 9 rows.
  TablePrintMetrics m{100, 60, 2000};
  EventTable table;
  struct Case {
    int Rows;
    size_t Pages;
    size_t RowsOnLast;
  };
  // Nine rows bring y to 600 + 900 = 1500, the limit itself, so a second page begins with headings
  // alone. 19 rows fill two pages and leave one row for the third.
  for (const Case& k : {Case{8, 1, 8}, Case{9, 2, 0}, Case{10, 2, 1}, Case{19, 3, 1}}) {
    const auto pages = LayOutTablePrint(table, 1, k.Rows, m);
    ASSERT_EQ(pages.size(), k.Pages) << k.Rows;
    size_t rows = 0;
    for (const PrintedText& t : pages.back().Texts)
      if (!t.Underline && t.Text == "Black") ++rows;
    EXPECT_EQ(rows, k.RowsOnLast) << k.Rows;
    for (const PrintedPage& p : pages) EXPECT_EQ(TextsAt(p, 500).size(), 5u) << "headings on every page";
  }
}

}  // namespace
