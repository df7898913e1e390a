/*
 * Checks the event table: the totals of used and remaining time, the limits on cell text, which
 * rows count as empty or drawn, the moving of rows, and the names of colours and patterns. The
 * row-moving tests start from a table whose rows hold their own numbers, so a misplaced row shows
 * up as a wrong number.
 */
#include "table/EventTable.h"

#include <gtest/gtest.h>

#include "core/TimeScale.h"

namespace {
struct Span {
  const char* start;
  const char* stop;
};

// Fills rows from 1 upward and leaves the rest empty, so the totals come from the given spans
// alone. The scale is turned into the multiplier that ComputeTimeTotals takes.
TimeTotals Totals(std::initializer_list<Span> rows, TimeScale scale) {
  EventTable t;
  int n = 1;
  for (const auto& r : rows) {
    t.Row(n).Start = r.start;
    t.Row(n).Stop = r.stop;
    ++n;
  }
  return ComputeTimeTotals(t, ScaleMultiplierOf(scale));
}
}  // namespace

TEST(TimeTotals, WorkedCases) {
  struct Case {
    std::initializer_list<Span> rows;
    TimeScale scale;
    const char* used;
    const char* remaining;
  } cases[] = {
      {{}, tsMinSec, "00:00", "60:00"},
      {{}, tsHourMin, "00:00", "12:00"},
      {{}, ts24Hour, "00:00", "24:00"},
      {{{"00:00", "00:00"}}, tsMinSec, "60:00", "00:00"},
      {{{"50:00", "10:00"}}, tsMinSec, "20:00", "40:00"},
      {{{"00:00", "40:00"}, {"20:00", "50:00"}}, tsMinSec, "70:00", "-10:00"},
      {{{"00:00", "30:00"}, {"00:00", "35:00"}}, tsMinSec, "65:00", "-05:00"},
      {{{"00:01", "00:02"}}, ts24Hour, "00:01", "23:59"},
      {{{"12:30", "13:00"}}, tsHourMin, "00:30", "11:30"},
      {{{"00:00", "59:59"}}, tsMinSec, "59:59", "00:01"},
      // Rows that cannot be read count nothing.
      {{{"12:30", ""}, {"ab:cd", "10:00"}, {"10:00", "1 :00"}}, tsMinSec, "00:00", "60:00"},
  };
  // A stop at or before its start runs over the top of the dial: 50:00 to 10:00 is 20 minutes, and
  // equal times are a full turn of 60. Overlaps count twice: 40 and 30 minutes make 70, which
  // leaves 60 - 70 = -10.
  for (const auto& c : cases) {
    TimeTotals t = Totals(c.rows, c.scale);
    EXPECT_EQ(t.Used, c.used) << c.used;
    EXPECT_EQ(t.Remaining, c.remaining) << c.remaining;
  }
}

TEST(TimeTotals, ManyOverlappingRowsWriteLongHours) {
  EventTable t;
  for (int n = 1; n <= 180; ++n) {
    t.Row(n).Start = "00:00";
    t.Row(n).Stop = "00:00";
  }
  // Each row is a full turn of 60, so 180 rows use 10800 and leave 60 - 10800 = -10740. Neither
  // the minutes' width nor the sign may be cut.
  TimeTotals r = ComputeTimeTotals(t, 1.0f);
  EXPECT_EQ(r.Used, "10800:00");
  EXPECT_EQ(r.Remaining, "-10740:00");
}

TEST(EventRow, TextsAreCutToTheirCapacity) {
  EventRow r;
  r.Start = "12:345";
  r.Event = std::string(150, 'x');
  // A time cell holds five characters and an event 100; longer text loses its end without an
  // error.
  EXPECT_EQ(r.Start.str(), "12:34");
  EXPECT_EQ(r.Event.size(), 100u);
}

TEST(EventTable, EmptyAndDrawnRows) {
  EventTable t;
  for (int n = 1; n <= 180; ++n) EXPECT_TRUE(t.IsEmptyRow(n));
  t.Row(1).Start = "10:00";
  // A colour or pattern alone makes a row count as not empty, but without times it is not drawn.
  // Row 1 shows that a start without a stop is not enough either.
  t.Row(2).Foreground.Color = 0x0000FF;
  t.Row(3).Background.Style = bsCross;
  t.Row(4).Start = "10:00";
  t.Row(4).Stop = "11:00";
  EXPECT_FALSE(t.IsEmptyRow(1));
  EXPECT_FALSE(t.IsDrawnRow(1));
  EXPECT_FALSE(t.IsEmptyRow(2));
  EXPECT_FALSE(t.IsDrawnRow(2));
  EXPECT_FALSE(t.IsEmptyRow(3));
  EXPECT_TRUE(t.IsDrawnRow(4));
  t.ClearTable();
  for (int n = 1; n <= 180; ++n) EXPECT_TRUE(t.IsEmptyRow(n));
}

namespace {
// Row n holds the text "n" so moves are easy to see.
EventTable Numbered() {
  EventTable t;
  for (int n = 1; n <= 180; ++n) t.Row(n).Event = std::to_string(n);
  return t;
}
std::string Ev(const EventTable& t, int n) { return t.Row(n).Event.str(); }
}  // namespace

TEST(EventTable, DeleteRowsMovesUpAndClearsTheTail) {
  struct Case {
    int top, bottom;
    std::vector<std::pair<int, std::string>> want;
  } cases[] = {
      {179, 180, {{178, "178"}, {179, ""}, {180, ""}}},
      {1, 1, {{1, "2"}, {179, "180"}, {180, ""}}},
      {10, 12, {{9, "9"}, {10, "13"}, {177, "180"}, {178, ""}, {180, ""}}},
      {1, 180, {{1, ""}, {180, ""}}},
  };
  // Deleting 10-12 moves the rows below up by three: 13 lands on 10 and 180 on 177, and rows
  // 178-180 are left blank.
  for (const auto& c : cases) {
    EventTable t = Numbered();
    t.DeleteRows(c.top, c.bottom);
    for (const auto& [n, ev] : c.want) EXPECT_EQ(Ev(t, n), ev) << "delete " << c.top << "-" << c.bottom << " row " << n;
  }
}

TEST(EventTable, InsertRowsOpensAGapAndLosesWhatIsPushedOut) {
  EventTable t = Numbered();
  // Three new rows at 10 push old row 10 to 13 and old row 177 to 180; old rows 178-180 fall off
  // the end.
  t.InsertRows(10, 3);
  EXPECT_EQ(Ev(t, 9), "9");
  EXPECT_EQ(Ev(t, 13), "10");
  EXPECT_EQ(Ev(t, 180), "177");

  // Everything from 175 on lies in the gap: no old row survives there, and
  // the rows above are untouched.
  EventTable u = Numbered();
  u.InsertRows(175, 10);
  for (int n = 175; n <= 180; ++n) EXPECT_NE(Ev(u, n), std::to_string(n));
  EXPECT_EQ(Ev(u, 174), "174");
}

TEST(EventTables, NamesByValueInTableOrder) {
  // Red is in the low byte of a colour value, so 0x0000FF is red and 0xFF0000 blue.
  EXPECT_EQ(ColorName(0x0000FF), "Red");
  // With true the name is filled up with blanks to a fixed width, 7 for colours and 10 for
  // patterns, which the two loops below check for the whole of both tables.
  EXPECT_EQ(ColorName(0xFF0000, true), "Blue   ");
  EXPECT_EQ(ColorName(0xFF00FF, true), "Fuchsia");
  EXPECT_FALSE(ColorName(0x123456));
  EXPECT_EQ(PatternName(bsBDiagonal), "BDiagonal");
  EXPECT_EQ(PatternName(bsHorizontal, true), "Horizontal");
  EXPECT_EQ(PatternName(bsSolid, true), "Solid     ");
  EXPECT_FALSE(PatternName(bsClear));
  for (const auto& c : EventColors) EXPECT_EQ(std::string(c.PaddedName).size(), 7u);
  for (const auto& p : EventPatterns) EXPECT_EQ(std::string(p.PaddedName).size(), 10u);
}
