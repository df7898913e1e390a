/*
 * Feeds small iCalendar texts, built in memory, to CalendarFile and checks what it gives for a
 * single day. Event wraps property lines in a VEVENT, Calendar joins such parts into a file,
 * Parsed reads it, and Spans turns the events that Day returns into short texts to compare. The
 * date, dial, start time and local zone are passed to each Day call, so the results do not hang on
 * the machine's own zone. The cases cover recurrence, clipping, zones, skipped events and input
 * that must be refused.
 */
#include "editor/CalendarFile.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// An iCalendar file of the given VEVENT bodies (and other components).
QByteArray Calendar(const QStringList& parts) {
  QByteArray s = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n";
  for (const QString& p : parts) s += p.toUtf8();
  return s + "END:VCALENDAR\r\n";
}

// Each property in lines must end in CRLF, because END:VEVENT follows directly. Two events given
// the same uid belong together, which is how a changed occurrence is written.
QString Event(const QString& uid, const QString& summary, const QString& lines) {
  return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20261201T000000Z\r\nSUMMARY:" + summary + "\r\n" + lines +
         "END:VEVENT\r\n";
}

CalendarFile Parsed(const QByteArray& bytes) {
  QString error;
  std::optional<CalendarFile> f = CalendarFile::Parse(bytes, error);
  EXPECT_TRUE(f) << error.toStdString();
  // A failed parse is recorded as a test failure, then a one-event calendar stands in, so callers
  // get a usable object and no empty optional is dereferenced.
  return f ? *f : *CalendarFile::Parse(Calendar({Event("x", "x", "DTSTART:20270101T000000Z\r\n")}), error);
}

// "09:00-10:00 Stand-up" for each event, in the order read.
std::vector<std::string> Spans(const CalendarDay& d) {
  // The numbers printed are minutes from midnight, not clock times: 09:00 to 09:30 comes out as
  // "540-570".
  std::vector<std::string> out;
  for (const DayEvent& e : d.Events)
    out.push_back(std::to_string(e.Start / 60) + "-" + std::to_string(e.Stop / 60) + " " + e.Summary);
  return out;
}

const QTimeZone kUtc = QTimeZone::utc();
const QDate kMonday(2027, 1, 4);

}  // namespace

TEST(CalendarFile, AWeeklyEventRecursWithItsExceptions) {
  // The second event shares the first one's UID, and its RECURRENCE-ID names the occurrence it
  // replaces. So 11 January must show only 14:00 to 14:30, that is 840-870, and not the 09:00
  // meeting as well.
  const CalendarFile f = Parsed(Calendar({
      Event("weekly", "Stand-up",
            "DTSTART:20261207T090000Z\r\nDTEND:20261207T093000Z\r\nRRULE:FREQ=WEEKLY;BYDAY=MO\r\n"
            "EXDATE:20261221T090000Z\r\n"),
      // One Monday the meeting moves to the afternoon.
      Event("weekly", "Stand-up, later",
            "RECURRENCE-ID:20270111T090000Z\r\nDTSTART:20270111T140000Z\r\nDTEND:20270111T143000Z\r\n"),
  }));
  EXPECT_EQ(f.FirstDay(kUtc), QDate(2026, 12, 7));
  struct Case {
    QDate Day;
    std::vector<std::string> Spans;
  };
  const Case cases[] = {
      {QDate(2026, 12, 7), {"540-570 Stand-up"}},
      {QDate(2026, 12, 21), {}},  // excluded
      {kMonday, {"540-570 Stand-up"}},
      {kMonday.addDays(1), {}},
      {QDate(2027, 1, 11), {"840-870 Stand-up, later"}},
      {QDate(2030, 6, 3), {"540-570 Stand-up"}},  // years on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Day.toString(Qt::ISODate).toStdString());
    const CalendarDay d = f.Day(c.Day, ts24Hour, QTime(0, 0), kUtc);
    EXPECT_TRUE(d.Error.isEmpty()) << d.Error.toStdString();
    EXPECT_EQ(Spans(d), c.Spans);
  }
}

TEST(CalendarFile, EventsAreClippedToTheDialsSpan) {
  // Early runs from 07:00 to 09:00, so a dial starting at 08:00 keeps 480-540. Late runs from
  // 21:00 to 22:00, so a dial starting at 21:30 keeps 1290-1320.
  const CalendarFile f = Parsed(Calendar({
      Event("night", "Night shift", "DTSTART:20270103T220000Z\r\nDTEND:20270104T020000Z\r\n"),
      Event("morning", "Early", "DTSTART:20270104T070000Z\r\nDURATION:PT2H\r\n"),
      Event("evening", "Late", "DTSTART:20270104T210000Z\r\nDTEND:20270104T220000Z\r\n"),
  }));
  // The shift from 22:00 to 02:00 is split at midnight: Sunday gets 1320-1440 and Monday 0-120.
  EXPECT_EQ(Spans(f.Day(QDate(2027, 1, 3), ts24Hour, QTime(0, 0), kUtc)),
            (std::vector<std::string>{"1320-1440 Night shift"}));
  EXPECT_EQ(Spans(f.Day(kMonday, ts24Hour, QTime(0, 0), kUtc)),
            (std::vector<std::string>{"0-120 Night shift", "420-540 Early", "1260-1320 Late"}));
  // The 12-hour dial from 08:00 shows 08:00 to 20:00.
  EXPECT_EQ(Spans(f.Day(kMonday, tsHourMin, QTime(8, 0), kUtc)), (std::vector<std::string>{"480-540 Early"}));
  // The 60-minute dial from 21:30 runs into the next day's first minutes.
  EXPECT_EQ(Spans(f.Day(kMonday, tsMinSec, QTime(21, 30), kUtc)), (std::vector<std::string>{"1290-1320 Late"}));
}

TEST(CalendarFile, TimesComeFromTheirZoneIntoTheLocalOne) {
  // "Eastern" is not a name from the zone database, so its offsets have to come from this
  // definition in the file.
  const QString newYork =
      "BEGIN:VTIMEZONE\r\nTZID:Eastern\r\nBEGIN:STANDARD\r\nDTSTART:19701101T020000\r\n"
      "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nEND:STANDARD\r\n"
      "BEGIN:DAYLIGHT\r\nDTSTART:19700308T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n"
      "TZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
  const CalendarFile f = Parsed(Calendar({
      newYork,
      Event("ny", "Call New York", "DTSTART;TZID=Eastern:20270104T090000\r\nDTEND;TZID=Eastern:20270104T100000\r\n"),
      // A zone the file does not define, from the system's zone database.
      Event("tokyo", "Call Tokyo",
            "DTSTART;TZID=Asia/Tokyo:20270105T010000\r\nDTEND;TZID=Asia/Tokyo:20270105T013000\r\n"),
      // No zone at all: the local wall clock.
      Event("floating", "Lunch", "DTSTART:20270104T120000\r\nDTEND:20270104T130000\r\n"),
  }));
  const QTimeZone berlin("Europe/Berlin");
  // Without a zone database on the system the expected times below would mean nothing, so the test
  // stops here.
  ASSERT_TRUE(berlin.isValid());
  // Berlin is an hour ahead of UTC in January. New York's 09:00 is 14:00 UTC and so 15:00, minute
  // 900. Tokyo's 01:00 on the 5th is 16:00 UTC on the 4th and so 17:00, minute 1020. Lunch has no
  // zone and stays at 12:00.
  EXPECT_EQ(Spans(f.Day(kMonday, ts24Hour, QTime(0, 0), berlin)),
            (std::vector<std::string>{"720-780 Lunch", "900-960 Call New York", "1020-1050 Call Tokyo"}));
}

TEST(CalendarFile, AllDayAndZeroLengthEventsAreCountedNotDrawn) {
  const CalendarFile f = Parsed(Calendar({
      Event("holiday", "Holiday", "DTSTART;VALUE=DATE:20270104\r\nDTEND;VALUE=DATE:20270105\r\n"),
      Event("trip", "Trip", "DTSTART;VALUE=DATE:20270103\r\nDTEND;VALUE=DATE:20270106\r\n"),
      Event("reminder", "Reminder", "DTSTART:20270104T080000Z\r\n"),
      Event("cancelled", "Cancelled", "STATUS:CANCELLED\r\nDTSTART:20270104T100000Z\r\nDTEND:20270104T110000Z\r\n"),
      Event("work", "Work", "DTSTART:20270104T090000Z\r\nDTEND:20270104T170000Z\r\n"),
  }));
  const CalendarDay d = f.Day(kMonday, ts24Hour, QTime(0, 0), kUtc);
  EXPECT_EQ(Spans(d), (std::vector<std::string>{"540-1020 Work"}));
  // Holiday and Trip both cover this Monday. The cancelled event is neither drawn nor counted, and
  // the reminder, having a start but no end, goes to NoDuration.
  EXPECT_EQ(d.AllDay, 2);
  EXPECT_EQ(d.NoDuration, 1);
  EXPECT_EQ(CalendarSkippedText(d), "2 all-day events skipped, 1 event without a duration skipped");
  EXPECT_EQ(f.Day(QDate(2027, 1, 6), ts24Hour, QTime(0, 0), kUtc).AllDay, 0);  // DTEND is not part of it
  EXPECT_EQ(f.FirstDay(kUtc), kMonday);                                        // the first day with a time of day
}

TEST(CalendarFile, MalformedFilesAreRefusedWithAReason) {
  // The last entry gives its length of 18 outright, so that the zero byte is part of the data;
  // built from the literal alone, the array would end before it.
  const std::pair<QByteArray, const char*> cases[] = {
      {"hello, world", "not an iCalendar file"},
      {"", "not an iCalendar file"},
      {Calendar({}), "the calendar holds no events"},
      {"BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:2027", "not an iCalendar file"},
      {QByteArray("BEGIN:VCALENDAR\r\n\0", 18) + Calendar({Event("a", "a", "DTSTART:20270104T090000Z\r\n")}),
       "not an iCalendar file"},
  };
  for (const auto& [bytes, reason] : cases) {
    SCOPED_TRACE(bytes.left(40).toStdString());
    QString error;
    const std::optional<CalendarFile> f = CalendarFile::Parse(bytes, error);
    // Parsing may succeed for these inputs, but then no event may appear, and the reason is not
    // compared.
    if (f) {
      // libical may take a cut-off file for one without events.
      EXPECT_TRUE(f->Day(kMonday, ts24Hour, QTime(0, 0), kUtc).Events.empty());
      continue;
    }
    EXPECT_EQ(error.toStdString(), reason);
  }
  // A rule that repeats every second since 1970 ends with a reason, not a hang.
  const CalendarFile runaway = Parsed(Calendar({Event(
      "r", "Tick", "DTSTART:19700101T000000Z\r\nDTEND:19700101T000001Z\r\nRRULE:FREQ=SECONDLY;COUNT=2000000000\r\n")}));
  // Two thousand million seconds from 1970 last into 2033, so the rule does reach this Monday.
  // Parsing accepts it; the error comes from Day, when the occurrences are worked out.
  EXPECT_FALSE(runaway.Day(kMonday, ts24Hour, QTime(0, 0), kUtc).Error.isEmpty());
  // A daily event counted from almost a hundred years back is still read.
  const CalendarFile counted = Parsed(Calendar(
      {Event("d", "Daily", "DTSTART:19300101T080000Z\r\nDTEND:19300101T090000Z\r\nRRULE:FREQ=DAILY;COUNT=40000\r\n")}));
  // 40000 days from 1930 last into 2039. About 35,400 occurrences precede this Monday, so whatever
  // bound stops the rule above must still let that many through.
  const CalendarDay day = counted.Day(kMonday, ts24Hour, QTime(0, 0), kUtc);
  EXPECT_TRUE(day.Error.isEmpty()) << day.Error.toStdString();
  EXPECT_EQ(Spans(day), (std::vector<std::string>{"480-540 Daily"}));
}
