/*
 * Turns a day's events into table rows: they are sorted by start, their times are written for the
 * dial's scale and their summaries cleaned to one line. The rows are built apart and handed over
 * at the end, so a refusal leaves the caller's table alone.
 */
#include "table/CalendarRows.h"

#include <algorithm>

#include "table/RowPalette.h"

namespace {
constexpr std::int64_t kDaySeconds = 86400;
bool IsControl(char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7F'; }
}  // namespace

std::int64_t DialSpanSeconds(TimeScale scale) {
  switch (scale) {
    case ts24Hour: return kDaySeconds;
    case tsHourMin: return kDaySeconds / 2;
    case tsMinSec: break;
  }
  return 3600;
}

std::string CalendarTime(std::int64_t wallSeconds, TimeScale scale, bool stop) {
  const std::int64_t s = std::max<std::int64_t>(wallSeconds, 0);
  if (scale == tsMinSec) return FormatClockTime(s % 3600);
  // A stop at 3601 seconds gives minute 61, a start there minute 60.
  std::int64_t minutes = stop ? (s + 59) / 60 : s / 60;
  // A stop at 86400 is minute 1440 and stays, while 90000 is minute 1500 and wraps to 60.
  const std::int64_t day = kDaySeconds / 60;
  // 24:00 ends the day; past it the times of the next morning follow.
  if (minutes > day) minutes %= day;
  return FormatClockTime(minutes);
}

std::optional<std::string> CalendarTable(std::vector<DayEvent> events, TimeScale scale, bool distinctColors,
                                         EventTable& table) {
  if (events.size() > static_cast<std::size_t>(kEventRowCount))
    return "the day has " + std::to_string(events.size()) + " events; the table holds 180 rows";
  std::stable_sort(events.begin(), events.end(),
                   [](const DayEvent& a, const DayEvent& b) { return a.Start < b.Start; });
  EventTable rows;
  for (std::size_t i = 0; i < events.size(); ++i) {
    EventRow& row = rows.Row(static_cast<int>(i) + 1);
    row.Start = CalendarTime(events[i].Start, scale, false);
    row.Stop = CalendarTime(events[i].Stop, scale, true);
    std::string text = events[i].Summary;
    // Controls become blanks before the trim, so a line end at either end of the summary goes too.
    std::replace_if(text.begin(), text.end(), IsControl, ' ');
    const auto first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    row.Event = text;
  }
  if (distinctColors) GiveDistinctColors(rows, 1, std::vector<bool>(events.size(), true));
  table.TakeRows(std::move(rows));
  return std::nullopt;
}
