/*
 * Checks how calendar events become table rows: first the writing of a time in seconds on a given
 * dial, then the filling of a whole table. The second test reuses one table for three calls, so a
 * later check depends on the rows the earlier calls left.
 */
#include "table/CalendarRows.h"

#include <gtest/gtest.h>

#include "table/RowPalette.h"

TEST(CalendarTime, WritesTheScalesOwnTimes) {
  struct Case {
    std::int64_t Seconds;
    TimeScale Scale;
    bool Stop;
    const char* Text;
  };
  // The minute dial keeps only what is left of the hour: 9:15:30 is 33330 seconds, which leaves
  // 930 after nine full hours, written 15:30.
  const Case cases[] = {
      {7 * 3600 + 30 * 60, ts24Hour, false, "07:30"},
      {7 * 3600 + 30 * 60 + 59, ts24Hour, false, "07:30"},  // a start rounds down
      {7 * 3600 + 30 * 60 + 1, ts24Hour, true, "07:31"},    // a stop up
      {86400, ts24Hour, true, "24:00"},
      {13 * 3600, tsHourMin, false, "13:00"},    // the 12-hour dial reads 13:00 as one o'clock
      {86400 + 3600, tsHourMin, true, "01:00"},  // past midnight: the next morning
      {9 * 3600 + 15 * 60 + 30, tsMinSec, false, "15:30"},
      {10 * 3600, tsMinSec, true, "00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Seconds);
    EXPECT_EQ(CalendarTime(c.Seconds, c.Scale, c.Stop), c.Text);
  }
  EXPECT_EQ(DialSpanSeconds(ts24Hour), 86400);
  EXPECT_EQ(DialSpanSeconds(tsHourMin), 43200);
  EXPECT_EQ(DialSpanSeconds(tsMinSec), 3600);
}

TEST(CalendarTable, RowsInTheOrderTheEventsBegin) {
  EventTable t;
  t.Row(5).Event = "old";
  // "second" and "tie" both begin at 36000 seconds and keep the order they were given in, though
  // "tie" stops earlier.
  ASSERT_FALSE(CalendarTable({{36000, 39600, "second"}, {3600, 7200, " first\tline "}, {36000, 37800, "tie"}}, ts24Hour,
                             false, t));
  EXPECT_EQ(t.Row(1).Start.str(), "01:00");
  EXPECT_EQ(t.Row(1).Event.str(), "first line");
  EXPECT_EQ(t.Row(2).Event.str(), "second");
  EXPECT_EQ(t.Row(3).Event.str(), "tie");
  EXPECT_EQ(t.Row(3).Stop.str(), "10:30");
  EXPECT_TRUE(t.IsEmptyRow(5));

  ASSERT_FALSE(CalendarTable({{0, 60, "a"}, {60, 120, "b"}}, ts24Hour, true, t));
  EXPECT_EQ(t.Row(1).Foreground.Color, kDistinctRowColors[0]);
  EXPECT_EQ(t.Row(2).Foreground.Color, kDistinctRowColors[1]);

  const EventTable before = t;
  // 181 events are one more than the table has rows; the call reports an error and leaves row 1 as
  // it was.
  EXPECT_TRUE(CalendarTable(std::vector<DayEvent>(181, {0, 60, "x"}), ts24Hour, false, t));
  EXPECT_EQ(t.Row(1), before.Row(1));
}
