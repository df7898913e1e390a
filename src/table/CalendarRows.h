#pragma once
// A calendar day's events as table rows: the times as the dial's scale
// writes them, in the order the events begin.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/TimeScale.h"
#include "table/EventTable.h"

// How long the dial's span is: a day on the 24-hour dial, twelve hours and
// one hour on the others, which start at a time the user picks.
std::int64_t DialSpanSeconds(TimeScale scale);

// One event, already clipped to the dial's span: its ends as wall-clock
// seconds from the chosen day's midnight (past 86400 where a span runs into
// the next day), the summary in Windows-1252.
struct DayEvent {
  std::int64_t Start = 0;
  std::int64_t Stop = 0;
  std::string Summary;
};

// The table text of a wall-clock time on the scale: hours and minutes of the
// day on the hour scales (the start rounded down, the stop up, so that no
// event shrinks to nothing), minutes and seconds of the hour on the minute
// scale. A stop at the end of the day is 24:00.
std::string CalendarTime(std::int64_t wallSeconds, TimeScale scale, bool stop);

// Rows 1 on, sorted by start (ties keep the file's order), each row the
// colours of a new row or distinct ones. More events than the table holds
// give the reason and leave table as it was.
std::optional<std::string> CalendarTable(std::vector<DayEvent> events, TimeScale scale, bool distinctColors,
                                         EventTable& table);
