/*
 * Turns separated text into event rows, and a table back into separated text. Reading goes in
 * stages: the text is split into records of cells, the first record that is not blank may fix
 * which cell feeds which column, and the cells are then parsed as times, text, colours and
 * patterns. The first failure ends the reading with an error that names its line. Import and paste
 * fill a separate table and hand its rows over only after everything was read. Export writes the
 * same columns under names the header lookup knows.
 */
#include "table/SpreadsheetText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/Cp1252.h"
#include "table/RowPalette.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsControl(char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7F'; }
// Folds ASCII letters only; an accented Windows-1252 byte matches nothing but itself.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// The cells of one column, in the order the rows carry them without a
// header line.
enum Column { kStart, kStop, kEvent, kForeColor, kForeStyle, kBackColor, kBackStyle, kColumnCount, kNone };

// Column names a header line may use, lower case, Windows-1252: English and
// the German, French, Spanish and Italian words spreadsheets in those
// languages head such columns with.
struct ColumnName {
  const char* Name;
  Column Col;
};
// One literal is split after its \xE9 because a hex escape takes in every hex digit that follows,
// and the next letter, b, is one.
constexpr ColumnName kColumnNames[] = {
    {"start", kStart},
    {"start time", kStart},
    {"begin", kStart},
    {"from", kStart},
    {"beginn", kStart},
    {"d\xE9"
     "but",
     kStart},
    {"inicio", kStart},
    {"inizio", kStart},
    {"stop", kStop},
    {"stop time", kStop},
    {"end", kStop},
    {"end time", kStop},
    {"to", kStop},
    {"ende", kStop},
    {"fin", kStop},
    {"fine", kStop},
    {"event", kEvent},
    {"summary", kEvent},
    {"description", kEvent},
    {"ereignis", kEvent},
    {"\xE9v\xE9nement", kEvent},
    {"evento", kEvent},
    {"foreground", kForeColor},
    {"foreground color", kForeColor},
    {"color", kForeColor},
    {"colour", kForeColor},
    {"foreground pattern", kForeStyle},
    {"pattern", kForeStyle},
    {"background", kBackColor},
    {"background color", kBackColor},
    {"background pattern", kBackStyle},
};

Column ColumnNamed(std::string_view cell) {
  const std::string_view t = Trim(cell);
  for (const auto& n : kColumnNames)
    if (EqualsNoCase(t, n.Name)) return n.Col;
  return kNone;
}

// Whole numbers of at most six digits, so that no sum below overflows.
std::optional<int> SmallNumber(std::string_view s, std::size_t maxDigits) {
  // The length limit is what keeps n from overflowing.
  if (s.empty() || s.size() > maxDigits) return std::nullopt;
  int n = 0;
  for (char c : s) {
    if (!IsDigit(c)) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// A day fraction in seconds: digits, optionally a decimal mark and more
// digits; 0 to 1 only.
std::optional<long> DayFractionSeconds(std::string_view s) {
  if (s.empty() || s.size() > 24) return std::nullopt;
  std::string t(s);
  // std::from_chars reads a point whatever the locale, so a comma is turned into one. A text with
  // two marks, such as "1,000.5", is refused below.
  std::replace(t.begin(), t.end(), ',', '.');
  if (std::count(t.begin(), t.end(), '.') > 1 ||
      !std::all_of(t.begin(), t.end(), [](char c) { return IsDigit(c) || c == '.'; }) || t == ".")
    return std::nullopt;
  double f = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), f, std::chars_format::fixed);
  if (ec != std::errc() || end != t.data() + t.size() || !(f >= 0 && f <= 1)) return std::nullopt;
  // 0.3125 gives 27000 seconds. Rounding makes up for digits cut off in the text: 0.33333 comes to
  // 28799.7 and is taken as 28800, or 08:00.
  return std::lround(f * 86400);
}

// Seconds of a clock text "H:MM" or "H:MM:SS"; two parts are minutes and
// seconds when minutesSeconds holds.
std::optional<long> ClockTextSeconds(std::string_view s, bool minutesSeconds) {
  // "7:30" gives two parts and "0:07:30" three. "7:30:" gives an empty third part, which the
  // two-digit test below refuses.
  std::array<std::string_view, 3> parts;
  std::size_t n = 0;
  while (n < parts.size()) {
    const std::size_t colon = s.find(':');
    parts[n++] = s.substr(0, colon);
    if (colon == std::string_view::npos) break;
    s.remove_prefix(colon + 1);
    if (n == parts.size()) return std::nullopt;  // a fourth part
  }
  if (n < 2) return std::nullopt;
  const auto first = SmallNumber(parts[0], 2);
  if (!first) return std::nullopt;
  long seconds = 0;
  for (std::size_t i = 1; i < n; ++i) {
    // Parts after the first need exactly two digits, so "7:5" is refused instead of being taken
    // for 07:05 or 07:50.
    const auto v = parts[i].size() == 2 ? SmallNumber(parts[i], 2) : std::nullopt;
    if (!v || *v > 59) return std::nullopt;
    seconds = seconds * 60 + *v;
  }
  if (n == 2 && !minutesSeconds) seconds *= 60;  // H:MM
  // On an hour scale "7:30" is 7 * 3600 + 1800 = 27000 seconds. With minutesSeconds it is 7 * 60 +
  // 30 = 450, the same as "0:07:30". The first part may run to 99; SpreadsheetTime checks the
  // total.
  return *first * (n == 2 && minutesSeconds ? 60L : 3600L) + seconds;
}

std::optional<TColor> ColorCell(std::string_view cell) {
  for (const auto& c : EventColors)
    if (EqualsNoCase(cell, c.Name)) return c.Color;
  if (cell.size() != 7 || cell[0] != '#') return std::nullopt;
  unsigned rgb = 0;
  const auto [end, ec] = std::from_chars(cell.data() + 1, cell.data() + 7, rgb, 16);
  // from_chars stops at the first character that is no hex digit, so "#12G456" is refused here and
  // not read as 12.
  if (ec != std::errc() || end != cell.data() + 7) return std::nullopt;
  return RGBColor(static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8), static_cast<int>(rgb));
}

// "Clear" only comes from documents, through the spreadsheet export.
constexpr const char* kClearName = "Clear";

std::optional<TBrushStyle> PatternCell(std::string_view cell) {
  for (const auto& p : EventPatterns)
    if (EqualsNoCase(cell, p.Name)) return p.Style;
  if (EqualsNoCase(cell, kClearName)) return bsClear;
  return std::nullopt;
}

// Makes a cell fit for a one-line message: a line break from a quoted cell becomes a blank, and a
// long cell is cut.
std::string Quoted(std::string_view cell) {
  constexpr std::size_t kShown = 40;
  std::string s = "'";
  s.append(cell.substr(0, kShown));
  std::replace_if(s.begin(), s.end(), IsControl, ' ');
  if (cell.size() > kShown) s += "...";
  return s + "'";
}

bool AllBlank(const TextRecord& r) {
  return std::all_of(r.Cells.begin(), r.Cells.end(), [](const std::string& c) { return Trim(c).empty(); });
}

}  // namespace

char DetectSeparator(std::string_view text) {
  std::size_t commas = 0, semicolons = 0;
  bool quoted = false, seen = false;
  for (char c : text) {
    // A doubled quote flips the flag twice and so leaves it as it was.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\r' || c == '\n') {
      if (seen) break;  // the first line that holds anything
      continue;
    }
    seen = true;
    if (c == '\t') return '\t';
    if (c == ',') ++commas;
    if (c == ';') ++semicolons;
  }
  // A tie goes to the semicolon: "0,3125;0,375;Tea" has two of each, and splitting at the
  // semicolons keeps the decimal commas whole.
  return semicolons > 0 && semicolons >= commas ? ';' : ',';
}

SplitOutcome SplitRecords(std::string_view text, char separator) {
  SplitOutcome out;
  std::size_t line = 1, i = 0;
  const std::size_t size = text.size();
  auto lineEndAt = [&](std::size_t at) { return text[at] == '\n' || text[at] == '\r'; };
  // Must be called with at on a line end. It also counts the ends inside quoted cells, so later
  // records keep their true line numbers.
  auto passLineEnd = [&](std::size_t& at) {
    if (text[at] == '\r' && at + 1 < size && text[at + 1] == '\n') ++at;
    ++at;
    ++line;
  };
  while (i < size) {
    TextRecord rec;
    rec.Line = line;
    for (;;) {  // one cell after the other
      std::string cell;
      // Looks past blanks for an opening quote while i stays at the start of the cell. When tabs
      // separate, a tab here ends an empty cell and must not be skipped.
      std::size_t at = i;
      while (at < size && (text[at] == ' ' || (text[at] == '\t' && separator != '\t'))) ++at;
      if (at < size && text[at] == '"') {
        const std::size_t openedOn = line;
        ++at;
        for (;;) {
          if (at >= size) {
            // The scan has reached the end of the text by now, so the line where the quote opened
            // is the useful one to report.
            out.Error = TableTextError{openedOn, "a quoted cell is not closed"};
            return out;
          }
          if (text[at] == '"') {
            // Two quotes stand for one and the cell goes on; a lone one closes it.
            if (at + 1 < size && text[at + 1] == '"') {
              cell += '"';
              at += 2;
              continue;
            }
            ++at;
            break;
          }
          if (lineEndAt(at)) {
            const std::size_t from = at;
            passLineEnd(at);
            cell.append(text.substr(from, at - from));
            continue;
          }
          cell += text[at++];
        }
        // Anything between the closing quote and the separator is kept.
        const std::size_t from = at;
        while (at < size && text[at] != separator && !lineEndAt(at)) ++at;
        cell.append(Trim(text.substr(from, at - from)));
      } else {
        const std::size_t from = i;
        while (at < size && text[at] != separator && !lineEndAt(at)) ++at;
        cell = Trim(text.substr(from, at - from));
      }
      // A cell past the limit is still scanned, only not stored, so that i reaches the real end of
      // the record.
      if (rec.Cells.size() < kMaxCells) rec.Cells.push_back(std::move(cell));
      i = at;
      // A separator promises another cell even at the end of the text: "a," gives two cells, the
      // second empty.
      if (i < size && text[i] == separator) {
        ++i;
        continue;
      }
      break;
    }
    // An empty line has become a record with one empty cell by now, which ReadSpreadsheetRows
    // skips as blank.
    if (i < size) passLineEnd(i);
    out.Records.push_back(std::move(rec));
  }
  return out;
}

std::optional<std::string> SpreadsheetTime(std::string_view cell, TimeScale scale) {
  std::string_view t = Trim(cell);
  // An empty string means an allowed empty cell; no value means a refusal.
  if (t.empty()) return std::string();
  const bool minutesSeconds = scale == tsMinSec;
  // "9:00 AM", "9:00PM": the hour scales only.
  std::optional<bool> afternoon;
  if (!minutesSeconds && t.size() > 2 && EqualsNoCase(t.substr(t.size() - 1), "m")) {
    const std::string_view mark = t.substr(t.size() - 2);
    if (EqualsNoCase(mark, "am") || EqualsNoCase(mark, "pm")) {
      afternoon = EqualsNoCase(mark, "pm");
      t = Trim(t.substr(0, t.size() - 2));
    }
  }
  std::optional<long> seconds;
  if (t.find(':') != std::string_view::npos) {
    seconds = ClockTextSeconds(t, minutesSeconds);
    if (seconds && afternoon) {
      // Twelve comes before one on this clock. "12:15 AM" is 44100 seconds, less 43200 leaves 900,
      // or 00:15; "12:15 PM" loses and regains the same amount. "0:30 PM" and "13:00 PM" are
      // refused.
      const long hours = *seconds / 3600;
      if (hours < 1 || hours > 12) return std::nullopt;
      if (hours == 12) *seconds -= 12 * 3600;
      if (*afternoon) *seconds += 12 * 3600;
    }
  } else if (!afternoon) {
    // With AM or PM a colon is required: "9 AM" leaves seconds unset and is refused below.
    seconds = DayFractionSeconds(t);
  }
  if (!seconds) return std::nullopt;
  if (minutesSeconds) {
    if (*seconds > 3600) return std::nullopt;
    return FormatClockTime(*seconds);
  }
  // Half a minute rounds up before the limit is tested, so "23:59:30" becomes 1440 minutes and
  // passes as 24:00.
  const long minutes = (*seconds + 30) / 60;
  if (minutes > 24 * 60) return std::nullopt;
  return FormatClockTime(minutes);
}

bool LooksLikeRowLines(std::string_view text) {
  LineCursor lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    if (line.empty()) continue;
    // The length is tested before line[5] is read. "07:30,08:00" fails on the comma there and goes
    // to the spreadsheet reader.
    if (line.find('\t') != std::string_view::npos || line.size() < 7 || line[5] != ' ') return false;
    for (std::size_t i : {0, 1, 3, 4})
      if (!IsDigit(line[i]) && line[i] != ' ') return false;
    return true;
  }
  return true;  // nothing but empty lines: the fixed-column reader's to refuse
}

SpreadsheetRows ReadSpreadsheetRows(std::string_view text, TimeScale scale, std::optional<char> separator) {
  SpreadsheetRows out;
  SplitOutcome split = SplitRecords(text, separator.value_or(DetectSeparator(text)));
  if (split.Error) {
    out.Error = split.Error;
    return out;
  }
  std::array<std::size_t, kColumnCount> cellOf{};  // the cell of each column
  // Until a header says otherwise, the cells come in the order of the enum.
  for (std::size_t c = 0; c < kColumnCount; ++c) cellOf[c] = c;

  bool first = true;
  for (const TextRecord& rec : split.Records) {
    if (AllBlank(rec)) continue;
    if (first) {
      first = false;
      // A header names at least one column and holds no time.
      std::array<std::size_t, kColumnCount> named;
      // kMaxCells marks a column the header lacks. No record has a cell with that index, so the
      // column reads as empty in every row.
      named.fill(kMaxCells);
      bool names = false, times = false;
      for (std::size_t i = 0; i < rec.Cells.size(); ++i) {
        const Column col = ColumnNamed(rec.Cells[i]);
        // A column named twice keeps its first cell: under "Start,From,End" the second cell is not
        // read.
        if (col != kNone && named[col] == kMaxCells) {
          named[col] = i;
          names = true;
        }
        // An empty cell gives an empty time, which must not count, or a header with a blank cell
        // would be taken for data.
        const auto asTime = SpreadsheetTime(rec.Cells[i], scale);
        if (asTime && !asTime->empty()) times = true;
      }
      if (names && !times) {
        cellOf = named;
        continue;
      }
    }
    auto cell = [&](Column c) -> std::string_view {
      return cellOf[c] < rec.Cells.size() ? Trim(rec.Cells[cellOf[c]]) : std::string_view();
    };
    SpreadsheetRow row;
    row.Line = rec.Line;
    auto fail = [&](std::string_view value, const char* what) {
      out.Error = TableTextError{rec.Line, Quoted(value) + " is not " + what};
    };
    for (Column c : {kStart, kStop}) {
      const auto t = SpreadsheetTime(cell(c), scale);
      if (!t) {
        fail(cell(c), "a time");
        return out;
      }
      (c == kStart ? row.Row.Start : row.Row.Stop) = *t;
    }
    std::string event(cell(kEvent));
    // Line breaks become blanks before the trimming, so that those at either end go too.
    std::replace_if(event.begin(), event.end(), IsControl, ' ');
    row.Row.Event = Trim(event);
    for (Column c : {kForeColor, kBackColor}) {
      // An empty cell keeps the new row's colour and leaves Colored alone, which later decides
      // whether the row may get a distinct colour.
      if (cell(c).empty()) continue;
      const auto color = ColorCell(cell(c));
      if (!color) {
        fail(cell(c), "a colour");
        return out;
      }
      (c == kForeColor ? row.Row.Foreground : row.Row.Background).Color = *color;
      row.Colored = true;
    }
    for (Column c : {kForeStyle, kBackStyle}) {
      if (cell(c).empty()) continue;
      const auto style = PatternCell(cell(c));
      if (!style) {
        fail(cell(c), "a pattern");
        return out;
      }
      (c == kForeStyle ? row.Row.Foreground : row.Row.Background).Style = *style;
      row.Colored = true;
    }
    out.Rows.push_back(std::move(row));
  }
  return out;
}

namespace {
// Rows first... of table from rows, those without colour cells coloured as
// asked. The caller has checked that they fit.
void PutRows(EventTable& table, int first, const std::vector<SpreadsheetRow>& rows, bool distinctColors) {
  std::vector<bool> uncolored;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = first + static_cast<int>(i);
    // A paste can bring more rows than fit below its first: five rows put in at row 178 fill 178
    // to 180, and the last two are dropped.
    if (!EventTable::IsRowNumber(r)) break;
    table.Row(r) = rows[i].Row;
    // Entry i stands for row first + i, so coloured rows need an entry as well.
    uncolored.push_back(!rows[i].Colored);
  }
  if (distinctColors) GiveDistinctColors(table, first, uncolored);
}
}  // namespace

std::optional<TableTextError> ImportSpreadsheetRows(EventTable& table, std::string_view text, TimeScale scale,
                                                    std::optional<char> separator, bool distinctColors) {
  SpreadsheetRows read = ReadSpreadsheetRows(text, scale, separator);
  if (read.Error) return read.Error;
  // Rows[kEventRowCount] is the first row too many; its Line counts the header and blank lines
  // before it.
  if (read.Rows.size() > static_cast<std::size_t>(kEventRowCount))
    return TableTextError{read.Rows[kEventRowCount].Line, "the table holds no more than 180 rows"};
  // Text with a header alone is no failure: the table then takes the rows of this new one.
  EventTable imported;
  PutRows(imported, 1, read.Rows, distinctColors);
  table.TakeRows(std::move(imported));
  return std::nullopt;
}

PasteOutcome PasteTableText(EventTable& table, int at, std::string_view text, TimeScale scale, bool distinctColors) {
  if (LooksLikeRowLines(text)) return PasteRows(table, at, text);
  PasteOutcome out;
  if (!EventTable::IsRowNumber(at)) return out;
  SpreadsheetRows read = ReadSpreadsheetRows(text, scale);
  if (read.Error) {
    out.Error = read.Error;
    return out;
  }
  out.Lines = read.Rows.size();
  if (out.Lines == 0) return out;
  EventTable pasted = table;
  // The cap also keeps the cast to int in range; out.Lines keeps the full count.
  pasted.InsertRows(at, static_cast<int>(std::min<std::size_t>(out.Lines, kEventRowCount)));
  PutRows(pasted, at, read.Rows, distinctColors);
  table.TakeRows(std::move(pasted));
  return out;
}

namespace {
void AppendCell(std::string& out, std::string_view cell) {
  // Semicolons and tabs need no quotes: the header line holds commas only, so DetectSeparator
  // picks the comma when the file is read.
  const bool quote = cell.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!cell.empty() && (IsBlank(cell.front()) || IsBlank(cell.back())));
  if (!quote) {
    out.append(cell);
    return;
  }
  out += '"';
  for (char c : cell) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string TimeCell(std::string_view stored) {
  // A time that does not parse is written as it stands, without its outer blanks, so that its text
  // is not lost.
  if (const auto units = ParseClockTime(stored)) return FormatClockTime(*units);
  return std::string(Trim(stored));
}

std::string ColorNameCell(TColor c) {
  if (auto name = ColorName(c)) return *name;
  if (c > 0xFFFFFF) return {};  // no colour of the screen's: a new row's
  static const char kHex[] = "0123456789ABCDEF";
  std::string s = "#";
  // Two digits for each channel, high half first: red 255, green 128 and blue 0 give #FF8000.
  for (int v : {RedOf(c), GreenOf(c), BlueOf(c)}) {
    s += kHex[v >> 4];
    s += kHex[v & 0xF];
  }
  return s;
}

std::string PatternNameCell(TBrushStyle s) {
  if (auto name = PatternName(s)) return *name;
  return s == bsClear ? kClearName : std::string();
}
}  // namespace

std::string SpreadsheetFileText(const EventTable& table) {
  // Stays 0 for an empty table, whose file is the header alone. Empty rows before the last are
  // written too, as the lines carry no row numbers.
  int last = 0;
  for (int r = 1; r <= kEventRowCount; ++r)
    if (!table.IsEmptyRow(r)) last = r;
  std::string out = "Start,Stop,Event,Foreground,Foreground Pattern,Background,Background Pattern\r\n";
  for (int r = 1; r <= last; ++r) {
    const EventRow& row = table.Row(r);
    const std::string cells[] = {TimeCell(row.Start),
                                 TimeCell(row.Stop),
                                 row.Event.str(),
                                 ColorNameCell(row.Foreground.Color),
                                 PatternNameCell(row.Foreground.Style),
                                 ColorNameCell(row.Background.Color),
                                 PatternNameCell(row.Background.Style)};
    for (std::size_t i = 0; i < std::size(cells); ++i) {
      if (i) out += ',';
      AppendCell(out, cells[i]);
    }
    out += "\r\n";
  }
  // The mark goes on after the conversion, which would otherwise take its three bytes for three
  // Windows-1252 characters.
  return "\xEF\xBB\xBF" + Cp1252ToUtf8(out);
}
