#include "editor/CalendarFile.h"

#include <libical/ical.h>

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <set>
#include <string>

#include "core/Cp1252.h"

namespace {

constexpr std::int64_t kDaySeconds = 86400;
// Rules are walked occurrence by occurrence; these bounds keep a rule that
// repeats every second for centuries, or a file of many rules that must be
// walked from far back, from hanging the import. A daily event counted from
// a hundred years back stays within them.
constexpr int kMaxStepsPerEvent = 50000;
constexpr int kMaxStepsPerDay = 200000;

// A time as the file gives it, with the TZID it names: libical resolves the
// zones the file defines; the others are looked up in the system's zone
// database, and a time with no zone is the local wall clock.
struct FileTime {
  icaltimetype Time = icaltime_null_time();
  std::string Tzid;
};

std::string TzidOf(icalproperty* p) {
  if (!p) return {};
  icalparameter* tz = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
  const char* id = tz ? icalparameter_get_tzid(tz) : nullptr;
  return id ? std::string(id) : std::string();
}

QDate DateOf(const icaltimetype& t) { return QDate(t.year, t.month, t.day); }

std::optional<std::int64_t> UtcOf(const icaltimetype& t, const std::string& tzid, const QTimeZone& local) {
  if (icaltime_is_null_time(t) || !DateOf(t).isValid()) return std::nullopt;
  if (icaltime_is_utc(t))
    return static_cast<std::int64_t>(icaltime_as_timet_with_zone(t, icaltimezone_get_utc_timezone()));
  if (t.zone) return static_cast<std::int64_t>(icaltime_as_timet_with_zone(t, t.zone));
  const QTime clock(t.hour, t.minute, std::min(t.second, 59));
  if (!clock.isValid()) return std::nullopt;
  const QTimeZone named = tzid.empty() ? QTimeZone() : QTimeZone(QByteArray::fromStdString(tzid));
  return QDateTime(DateOf(t), clock, named.isValid() ? named : local).toSecsSinceEpoch();
}

}  // namespace

struct CalendarFile::Event {
  std::string Summary;  // UTF-8
  std::string Uid;
  FileTime Start;
  bool AllDay = false;
  std::int64_t Length = 0;  // seconds; days * 86400 for an all-day event
  std::optional<icalrecurrencetype> Rule;
  std::vector<FileTime> Dates;     // RDATE
  std::vector<FileTime> Excluded;  // EXDATE
  bool Override = false;           // RECURRENCE-ID: replaces one instance of its UID
  FileTime ReplacedInstance;
};

struct CalendarFile::Parsed {
  // The events' times point at the zones of the file they came from.
  std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> Root{nullptr, icalcomponent_free};
  std::vector<Event> Events;
};

namespace {

using Event = CalendarFile::Event;

Event ReadEvent(icalcomponent* ev) {
  Event e;
  if (const char* s = icalcomponent_get_summary(ev)) e.Summary = s;
  if (const char* u = icalcomponent_get_uid(ev)) e.Uid = u;
  e.Start.Time = icalcomponent_get_dtstart(ev);
  e.Start.Tzid = TzidOf(icalcomponent_get_first_property(ev, ICAL_DTSTART_PROPERTY));
  e.AllDay = e.Start.Time.is_date != 0;
  const icaltimetype end = icalcomponent_get_dtend(ev);
  if (e.AllDay) {
    const QDate from = DateOf(e.Start.Time);
    const QDate to = icaltime_is_null_time(end) ? from.addDays(1) : DateOf(end);
    e.Length = std::max<qint64>(from.daysTo(to), 1) * kDaySeconds;
  } else {
    const std::string endTzid = TzidOf(icalcomponent_get_first_property(ev, ICAL_DTEND_PROPERTY));
    // Lengths are worked out in UTC, so that an event that ends in another
    // zone than it starts is as long as it truly is.
    const auto s = UtcOf(e.Start.Time, e.Start.Tzid, QTimeZone::utc());
    const auto t =
        icaltime_is_null_time(end) ? s : UtcOf(end, endTzid.empty() ? e.Start.Tzid : endTzid, QTimeZone::utc());
    e.Length = s && t ? std::max<std::int64_t>(*t - *s, 0) : 0;
  }
  if (icalproperty* rr = icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY)) {
    const icalrecurrencetype rule = icalproperty_get_rrule(rr);
    if (rule.freq != ICAL_NO_RECURRENCE) e.Rule = rule;
  }
  for (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_RDATE_PROPERTY); p;
       p = icalcomponent_get_next_property(ev, ICAL_RDATE_PROPERTY)) {
    const icaldatetimeperiodtype d = icalproperty_get_rdate(p);
    e.Dates.push_back({icaltime_is_null_time(d.time) ? d.period.start : d.time, TzidOf(p)});
  }
  for (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_EXDATE_PROPERTY); p;
       p = icalcomponent_get_next_property(ev, ICAL_EXDATE_PROPERTY))
    e.Excluded.push_back({icalproperty_get_exdate(p), TzidOf(p)});
  if (icalproperty* rid = icalcomponent_get_first_property(ev, ICAL_RECURRENCEID_PROPERTY)) {
    e.Override = true;
    e.ReplacedInstance = {icalproperty_get_recurrenceid(rid), TzidOf(rid)};
  }
  return e;
}

// Every VEVENT under the root, which is a VCALENDAR or, for a file of
// several calendars, a component holding them.
void CollectEvents(icalcomponent* c, std::vector<Event>& out) {
  for (icalcomponent* ev = icalcomponent_get_first_component(c, ICAL_VEVENT_COMPONENT); ev;
       ev = icalcomponent_get_next_component(c, ICAL_VEVENT_COMPONENT)) {
    if (icalcomponent_get_status(ev) == ICAL_STATUS_CANCELLED &&
        !icalcomponent_get_first_property(ev, ICAL_RECURRENCEID_PROPERTY))
      continue;
    out.push_back(ReadEvent(ev));
    // A cancelled instance still replaces its instance, with nothing.
    if (icalcomponent_get_status(ev) == ICAL_STATUS_CANCELLED) out.back().Length = -1;
  }
  for (icalcomponent* cal = icalcomponent_get_first_component(c, ICAL_VCALENDAR_COMPONENT); cal;
       cal = icalcomponent_get_next_component(c, ICAL_VCALENDAR_COMPONENT))
    CollectEvents(cal, out);
}

// The instants of an event's instances that begin before `until`, from
// `after` on where the rule allows a jump; false when the rule needs more
// steps than allowed.
bool InstanceStarts(const Event& e, std::int64_t after, std::int64_t until, const QTimeZone& local, int& steps,
                    std::vector<std::int64_t>& out) {
  auto utc = [&](const FileTime& t) { return UtcOf(t.Time, t.Tzid, local); };
  std::set<std::int64_t> starts;
  if (auto s = utc(e.Start)) starts.insert(*s);
  for (const FileTime& d : e.Dates)
    if (auto s = utc({d.Time, d.Tzid.empty() ? e.Start.Tzid : d.Tzid})) starts.insert(*s);
  if (e.Rule) {
    icalrecur_iterator* it = icalrecur_iterator_new(*e.Rule, e.Start.Time);
    if (!it) return true;  // a rule libical refuses: the first instance alone
    // Far-back starts are skipped over where the rule counts no instances;
    // three days' margin covers any zone's offset.
    const auto first = utc(e.Start);
    if (e.Rule->count == 0 && first && after - 3 * kDaySeconds > *first) {
      const icaltimezone* zone = e.Start.Time.zone ? e.Start.Time.zone : icaltimezone_get_utc_timezone();
      icaltimetype jump =
          icaltime_from_timet_with_zone(static_cast<time_t>(after - 3 * kDaySeconds), e.Start.Time.is_date, zone);
      jump.zone = e.Start.Time.zone;
      icalrecur_iterator_set_start(it, jump);
    }
    bool ok = true;
    for (int n = 0;; ++n) {
      if (n >= kMaxStepsPerEvent || ++steps > kMaxStepsPerDay) {
        ok = false;
        break;
      }
      const icaltimetype occ = icalrecur_iterator_next(it);
      if (icaltime_is_null_time(occ)) break;
      const auto s = UtcOf(occ, e.Start.Tzid, local);
      if (!s) break;
      if (*s >= until) break;
      if (*s >= after) starts.insert(*s);
    }
    icalrecur_iterator_free(it);
    if (!ok) return false;
  }
  for (const FileTime& x : e.Excluded)
    if (auto s = utc({x.Time, x.Tzid.empty() ? e.Start.Tzid : x.Tzid})) starts.erase(*s);
  out.assign(starts.begin(), starts.end());
  return true;
}

// Wall-clock seconds of an instant from the local midnight that begins day.
std::int64_t WallSeconds(std::int64_t utc, QDate day, const QTimeZone& local) {
  const QDateTime t = QDateTime::fromSecsSinceEpoch(utc, local);
  return day.daysTo(t.date()) * kDaySeconds + t.time().msecsSinceStartOfDay() / 1000;
}

}  // namespace

std::optional<CalendarFile> CalendarFile::Parse(QByteArrayView bytes, QString& error) {
  icalerror_set_errors_are_fatal(0);
  // libical reads a C string: one that stops at a NUL would silently read
  // less than the file.
  if (bytes.contains('\0')) {
    error = QStringLiteral("not an iCalendar file");
    return std::nullopt;
  }
  const std::string text(bytes.data(), static_cast<std::size_t>(bytes.size()));
  icalcomponent* root = icalparser_parse_string(text.c_str());
  if (!root) {
    error = QStringLiteral("not an iCalendar file");
    return std::nullopt;
  }
  auto parsed = std::make_shared<Parsed>();
  parsed->Root.reset(root);
  const icalcomponent_kind kind = icalcomponent_isa(root);
  if (kind != ICAL_VCALENDAR_COMPONENT && kind != ICAL_XROOT_COMPONENT) {
    error = QStringLiteral("not an iCalendar file");
    return std::nullopt;
  }
  CollectEvents(root, parsed->Events);
  if (std::none_of(parsed->Events.begin(), parsed->Events.end(), [](const Event& e) { return !e.Override; })) {
    error = QStringLiteral("the calendar holds no events");
    return std::nullopt;
  }
  CalendarFile f;
  f.parsed_ = std::move(parsed);
  return f;
}

QDate CalendarFile::FirstDay(const QTimeZone& local) const {
  QDate timed, allDay;
  for (const Event& e : parsed_->Events) {
    if (e.Length < 0) continue;
    if (e.AllDay) {
      const QDate d = DateOf(e.Start.Time);
      if (d.isValid() && (!allDay.isValid() || d < allDay)) allDay = d;
    } else if (auto s = UtcOf(e.Start.Time, e.Start.Tzid, local)) {
      const QDate d = QDateTime::fromSecsSinceEpoch(*s, local).date();
      if (!timed.isValid() || d < timed) timed = d;
    }
  }
  return timed.isValid() ? timed : allDay;
}

CalendarDay CalendarFile::Day(QDate day, TimeScale scale, QTime from, const QTimeZone& local) const {
  CalendarDay out;
  out.Day = day;
  const QDateTime midnight(day, QTime(0, 0), local);
  const std::int64_t w0 =
      scale == ts24Hour ? midnight.toSecsSinceEpoch() : QDateTime(day, from, local).toSecsSinceEpoch();
  const std::int64_t w1 = scale == ts24Hour ? QDateTime(day.addDays(1), QTime(0, 0), local).toSecsSinceEpoch()
                                            : w0 + DialSpanSeconds(scale);
  // The instances that other components replace, by UID.
  std::set<std::pair<std::string, std::int64_t>> replaced;
  for (const Event& e : parsed_->Events)
    if (e.Override)
      if (auto s = UtcOf(e.ReplacedInstance.Time,
                         e.ReplacedInstance.Tzid.empty() ? e.Start.Tzid : e.ReplacedInstance.Tzid, local))
        replaced.insert({e.Uid, *s});

  int steps = 0;
  std::vector<std::int64_t> starts;
  for (const Event& e : parsed_->Events) {
    if (e.Length < 0) continue;  // a cancelled instance
    if (e.AllDay) {
      // Dates, not instants: the event is on the day wherever the user is.
      const FileTime floating{e.Start.Time, {}};
      Event asDates = e;
      asDates.Start = floating;
      const std::int64_t dayStart = QDateTime(day, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
      if (!InstanceStarts(asDates, dayStart - e.Length, dayStart + kDaySeconds, QTimeZone::utc(), steps, starts)) {
        out.Error = QStringLiteral("an event repeats too often to be read: ") + QString::fromStdString(e.Summary);
        return out;
      }
      for (std::int64_t s : starts)
        if (s <= dayStart && dayStart < s + e.Length && !replaced.count({e.Uid, s})) ++out.AllDay;
      continue;
    }
    if (!InstanceStarts(e, w0 - e.Length, w1, local, steps, starts)) {
      out.Error = QStringLiteral("an event repeats too often to be read: ") + QString::fromStdString(e.Summary);
      return out;
    }
    for (std::int64_t s : starts) {
      if (!e.Override && replaced.count({e.Uid, s})) continue;
      const std::int64_t t = s + e.Length;
      if (e.Length == 0) {
        if (s >= w0 && s < w1) ++out.NoDuration;
        continue;
      }
      if (t <= w0 || s >= w1) continue;
      out.Events.push_back({WallSeconds(std::max(s, w0), day, local), WallSeconds(std::min(t, w1), day, local),
                            Utf8ToCp1252(e.Summary, &out.Replaced)});
      if (out.Events.size() > static_cast<std::size_t>(kEventRowCount)) {
        out.Error = QStringLiteral("the day has more events than the table's 180 rows");
        return out;
      }
    }
  }
  std::stable_sort(out.Events.begin(), out.Events.end(),
                   [](const DayEvent& a, const DayEvent& b) { return a.Start < b.Start; });
  return out;
}

QString CalendarSkippedText(const CalendarDay& day) {
  QStringList parts;
  if (day.AllDay == 1) parts << QStringLiteral("1 all-day event skipped");
  if (day.AllDay > 1) parts << QStringLiteral("%1 all-day events skipped").arg(day.AllDay);
  if (day.NoDuration == 1) parts << QStringLiteral("1 event without a duration skipped");
  if (day.NoDuration > 1) parts << QStringLiteral("%1 events without a duration skipped").arg(day.NoDuration);
  return parts.join(QStringLiteral(", "));
}
