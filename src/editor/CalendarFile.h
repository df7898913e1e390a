#pragma once
// iCalendar files (.ics) read through libical: the events of one day,
// expanded through their recurrence rules and taken from their own time
// zone into the local one, clipped to the span the dial shows.
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QTime>
#include <QTimeZone>
#include <memory>
#include <optional>
#include <vector>

#include "core/TimeScale.h"
#include "table/CalendarRows.h"

// What the user picks: the day, and where the 12-hour and 60-minute dials
// begin (the 24-hour dial shows the whole day).
struct CalendarChoice {
  std::optional<QDate> Day;  // none: the first day with events
  QTime From{0, 0};
};

struct CalendarDay {
  QDate Day;
  std::vector<DayEvent> Events;  // those with a part in the dial's span
  int AllDay = 0;                // all-day events of the day: skipped, counted
  int NoDuration = 0;            // events that end where they begin: skipped, counted
  std::size_t Replaced = 0;      // characters of the summaries that became "?"
  QString Error;                 // why the day cannot be read, else empty
};

class CalendarFile {
 public:
  // No value, and the reason in error, for bytes that are not an iCalendar
  // file holding events.
  static std::optional<CalendarFile> Parse(QByteArrayView bytes, QString& error);

  // The local day of the earliest event with a time of day (of an all-day
  // event when there is none).
  QDate FirstDay(const QTimeZone& local) const;
  // The day's events on the scale's span: from the local midnight of the
  // day on the 24-hour dial, from choice.From on the others.
  CalendarDay Day(QDate day, TimeScale scale, QTime from, const QTimeZone& local) const;

  struct Event;   // one VEVENT as read
  struct Parsed;  // the events, and the parsed file whose time zones they use

 private:
  std::shared_ptr<const Parsed> parsed_;
};

// The largest calendar file read: a year of a busy calendar is far less.
constexpr qint64 kMaxCalendarFileBytes = 16 << 20;

// One line that says what the import passed over ("2 all-day events
// skipped"), empty when nothing was.
QString CalendarSkippedText(const CalendarDay& day);
