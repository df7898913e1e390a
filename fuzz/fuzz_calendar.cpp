// Calendar files of any bytes: parsed, and a day read on each scale.
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>

#include "TableChecks.h"
#include "editor/CalendarFile.h"

// Parses the bytes as a calendar, then takes one day through Day and CalendarTable on three
// scales, with a fresh table for each. A refused file ends the run once its error text is checked;
// a day with an error just skips that scale.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QString error;
  const std::optional<CalendarFile> file =
      CalendarFile::Parse(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), error);
  if (!file) {
    Check(!error.isEmpty(), "a refused file without a reason");
    return 0;
  }
  const QTimeZone local("Europe/Berlin");
  QDate day = file->FirstDay(local);
  // A file without a valid first day is still read, on a fixed date.
  if (!day.isValid()) day = QDate(2027, 1, 4);
  for (TimeScale scale : {ts24Hour, tsHourMin, tsMinSec}) {
    const CalendarDay read = file->Day(day, scale, QTime(8, 0), local);
    if (!read.Error.isEmpty()) continue;
    Check(read.Events.size() <= static_cast<std::size_t>(kEventRowCount), "more events than rows");
    for (const DayEvent& e : read.Events) {
      Check(e.Start <= e.Stop, "an event that ends before it begins");
      // The limit is two days in seconds, so an event may run past midnight.
      Check(e.Start >= 0 && e.Stop <= 2 * 86400, "an event outside the dial's span");
    }
    EventTable t;
    Check(!CalendarTable(read.Events, scale, true, t), "the day's events do not fit the table");
    CheckStoredTimes(t);
  }
  return 0;
}
