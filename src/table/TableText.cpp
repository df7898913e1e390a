/*
 * Reads and writes event rows as lines of fixed columns, where a field is known by its offset
 * alone. RowLine and ReadRowLine are the two directions for one row; clipboard text is made of
 * such lines, and file text puts a row number and a blank before each. LineCursor cuts the text
 * into lines for both readers. Paste and import fill a separate table and hand its rows over at
 * the end, so a bad line leaves the caller's table alone.
 */
#include "table/TableText.h"

#include <algorithm>

#include "core/Cp1252.h"
#include "table/TimeText.h"

namespace {

// The offsets below follow from the widths with one blank between fields, so a changed width moves
// all later ones: the event starts at 12, and 12 + 35 + 1 = 48 is the foreground colour.
constexpr std::size_t kEventWidth = 35;

// Offsets of the fields in the row line (0-based).
constexpr std::size_t kStartAt = 0, kStopAt = 6, kEventAt = 12, kForeColorAt = 48, kForeStyleAt = 56, kBackColorAt = 67,
                      kBackStyleAt = 75;
constexpr std::size_t kColorWidth = 7, kStyleWidth = 10, kTimeWidth = 5;
// A row line needs its Start, a blank and at least the first position of Stop.
constexpr std::size_t kShortestRowLine = 7;
constexpr std::size_t kRowNumberWidth = 3;
constexpr std::size_t kRowLineInFile = kRowNumberWidth + 1;

constexpr const char* kClearPadded = "Clear     ";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7F'; }

// Up to width characters from at, fewer (or none) where the line ends first.
std::string_view Field(std::string_view line, std::size_t at, std::size_t width) {
  // substr throws when at lies past the end, which a line without its later fields would cause.
  if (at >= line.size()) return {};
  return line.substr(at, width);
}

// Cuts as well as pads, so that a long text cannot shift the columns after it.
void AppendPadded(std::string& out, std::string_view text, std::size_t width) {
  const std::size_t n = std::min(text.size(), width);
  out.append(text.substr(0, n));
  out.append(width - n, ' ');
}

// A time read from a line keeps its digits and blanks; one that the clock
// could not read as it stands (a blank where a digit belongs, or cut short)
// goes through the typed-time rule.
std::string StoredTime(std::string t) {
  // The length is tested first because t[4] is read after it. " 7:30" is kept, blank and all,
  // while "7 :30" goes to NormalizeTableTime.
  if (t.size() < kTimeWidth || t[1] == ' ' || t[4] == ' ') return NormalizeTableTime(t);
  return t;
}

std::optional<TColor> ReadColorField(std::string_view f) {
  if (f.size() != kColorWidth) return std::nullopt;
  for (const auto& c : EventColors)
    if (f == c.PaddedName) return c.Color;
  if (f[0] != '$') return std::nullopt;
  TColor v = 0;
  for (char ch : f.substr(1)) {
    int d;
    if (ch >= '0' && ch <= '9')
      d = ch - '0';
    else if (ch >= 'A' && ch <= 'F')
      d = ch - 'A' + 10;
    else if (ch >= 'a' && ch <= 'f')
      d = ch - 'a' + 10;
    else
      return std::nullopt;
    // Six digits of four bits fill 24 bits: "$0080FF" is the value 0x0080FF as it stands, the way
    // ColorField writes it.
    v = v << 4 | static_cast<TColor>(d);
  }
  return v;
}

std::optional<TBrushStyle> ReadPatternField(std::string_view f) {
  if (f.size() != kStyleWidth) return std::nullopt;
  for (const auto& p : EventPatterns)
    if (f == p.PaddedName) return p.Style;
  if (f == kClearPadded) return bsClear;
  return std::nullopt;
}

// Blanks may come before the number but not after it: " 12" is 12, "12 " is refused. There is no
// overflow test; the caller passes three characters, so n stays below 1000.
std::optional<int> ReadRowNumber(std::string_view f) {
  std::size_t i = 0;
  while (i < f.size() && f[i] == ' ') ++i;
  if (i == f.size()) return std::nullopt;
  int n = 0;
  for (; i < f.size(); ++i) {
    if (!IsDigit(f[i])) return std::nullopt;
    n = n * 10 + (f[i] - '0');
  }
  return n;
}

}  // namespace

std::string ColorField(TColor c) {
  if (auto name = ColorName(c, true)) return *name;
  // Such a value does not fit six hex digits. It goes out as blanks, which keeps the later columns
  // in place.
  if (c > 0xFFFFFF) return std::string(kColorWidth, ' ');
  static const char kHex[] = "0123456789ABCDEF";
  std::string s = "$";
  for (int shift = 20; shift >= 0; shift -= 4) s += kHex[(c >> shift) & 0xF];
  return s;
}

std::string PatternField(TBrushStyle s) {
  if (auto name = PatternName(s, true)) return *name;
  if (s == bsClear) return kClearPadded;
  return std::string(kStyleWidth, ' ');
}

std::string RowLine(const EventRow& row) {
  std::string out;
  out.reserve(kRowLineLength);
  AppendPadded(out, row.Start, kTimeWidth);
  out += ' ';
  AppendPadded(out, row.Stop, kTimeWidth);
  out += ' ';
  // A line break or other control character inside the text would break the
  // line apart or shift the columns for whoever reads it; it goes out as a
  // blank.
  const std::size_t eventAt = out.size();
  AppendPadded(out, row.Event, kEventWidth);
  // Runs after the padding and swaps one character for one, so the width stays 35.
  std::replace_if(out.begin() + static_cast<std::ptrdiff_t>(eventAt), out.end(), IsBlankOrControl, ' ');
  out += ' ';
  out += ColorField(row.Foreground.Color);
  out += ' ';
  out += PatternField(row.Foreground.Style);
  out += ' ';
  out += ColorField(row.Background.Color);
  out += ' ';
  out += PatternField(row.Background.Style);
  return out;
}

std::string FileLine(int rowNumber, const EventRow& row) {
  std::string n = std::to_string(rowNumber);
  // The comparison keeps the unsigned subtraction from wrapping round for a number longer than the
  // field.
  std::string out(n.size() < kRowNumberWidth ? kRowNumberWidth - n.size() : 0, ' ');
  out += n;
  out += ' ';
  out += RowLine(row);
  return out;
}

std::string ClipboardRowsText(const EventTable& table, int top, int bottom) {
  std::string out;
  // The bounds are clamped to the table, and a top below bottom's row gives an empty text.
  for (int r = std::max(top, 1); r <= std::min(bottom, kEventRowCount); ++r) {
    out += RowLine(table.Row(r));
    out += "\r\n";
  }
  return out;
}

std::string TableFileText(const EventTable& table) {
  std::string out;
  for (int r = 1; r <= kEventRowCount; ++r) {
    // Empty rows can be left out because each line carries its own row number.
    if (table.IsEmptyRow(r)) continue;
    out += FileLine(r, table.Row(r));
    out += "\r\n";
  }
  return out;
}

LineCursor::LineCursor(std::string_view text, LineEnds ends)
    : text_(text),
      ends_(ends),
      cr_(ends == LineEnds::CrLfLfOrCr ? text.find('\r') : std::string_view::npos),
      lf_(text.find('\n')) {}

bool LineCursor::Next(std::string_view& line) {
  constexpr std::size_t npos = std::string_view::npos;
  // A line end that closes the text starts no further line: "a\n" is one line and "\n" is one
  // empty line.
  if (at_ >= text_.size()) return false;
  // The next CR and LF are remembered and looked for again only once passed, so a text without one
  // of them is not searched to its end for every line. A mark at npos stays there, which is also
  // how a CR is kept from ending lines in the other mode.
  if (cr_ != npos && cr_ < at_) cr_ = text_.find('\r', at_);
  if (lf_ != npos && lf_ < at_) lf_ = text_.find('\n', at_);
  // npos is the largest value, so the minimum is the nearer mark, or the only one there is.
  const std::size_t end = std::min(cr_, lf_);
  if (end == npos) {
    line = text_.substr(at_);
    at_ = text_.size();
    return true;
  }
  std::size_t lineEnd = end, next = end + 1;
  if (text_[end] == '\r') {
    if (next < text_.size() && text_[next] == '\n') ++next;
  } else if (end > at_ && text_[end - 1] == '\r') {
    --lineEnd;  // CR LF where a CR alone ends no line
  }
  line = text_.substr(at_, lineEnd - at_);
  at_ = next;
  return true;
}

std::size_t CountLines(std::string_view text, LineEnds ends) {
  LineCursor lines(text, ends);
  std::string_view line;
  std::size_t n = 0;
  while (lines.Next(line)) ++n;
  return n;
}

std::string TableFileToCp1252(std::string_view bytes, std::size_t* replaced) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) return Utf8ToCp1252(bytes.substr(kByteOrderMark.size()), replaced);
  const bool multiByte =
      std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  // Bytes above 0x7F that form valid UTF-8 are converted: C3 A9 becomes the single byte E9. A lone
  // E9 is not valid UTF-8, so that text is kept as Windows-1252. replaced is not written when
  // nothing is converted.
  if (multiByte && IsWellFormedUtf8(bytes)) return Utf8ToCp1252(bytes, replaced);
  return std::string(bytes);
}

std::optional<std::string> ReadRowLine(std::string_view line, EventRow& row) {
  // This test and the one on Start come before the first write to row, so a refused line leaves
  // row unchanged.
  if (line.size() < kShortestRowLine) return "line shorter than 7 characters";
  std::string start(line.substr(kStartAt, kTimeWidth));
  for (std::size_t i : {0, 1, 3, 4})
    if (!IsDigit(start[i]) && start[i] != ' ') return "Start '" + start + "' is not a time";
  // Whatever stands between hours and minutes becomes the colon, so "07.30" is read as 07:30.
  start[2] = ':';
  row.Start = StoredTime(start);

  // Stop never refuses a line, unlike Start: characters that are no digits become blanks, and
  // "08:xx" goes to NormalizeTableTime as "08:" with two blanks.
  std::string stop(Field(line, kStopAt, kTimeWidth));
  for (std::size_t i = 0; i < stop.size(); ++i)
    if (i == 2)
      stop[i] = ':';
    else if (!IsDigit(stop[i]))
      stop[i] = ' ';
  row.Stop = StoredTime(stop);

  std::string_view event = Field(line, kEventAt, kEventWidth);
  while (!event.empty() && IsBlankOrControl(event.front())) event.remove_prefix(1);
  while (!event.empty() && IsBlankOrControl(event.back())) event.remove_suffix(1);
  row.Event = event;

  // A colour or pattern that is missing or unknown is no error; row keeps the value it came with.
  if (auto c = ReadColorField(Field(line, kForeColorAt, kColorWidth))) row.Foreground.Color = *c;
  if (auto s = ReadPatternField(Field(line, kForeStyleAt, kStyleWidth))) row.Foreground.Style = *s;
  if (auto c = ReadColorField(Field(line, kBackColorAt, kColorWidth))) row.Background.Color = *c;
  if (auto s = ReadPatternField(Field(line, kBackStyleAt, kStyleWidth))) row.Background.Style = *s;
  return std::nullopt;
}

PasteOutcome PasteRows(EventTable& table, int at, std::string_view text) {
  PasteOutcome out;
  if (!EventTable::IsRowNumber(at)) return out;
  out.Lines = CountLines(text);
  // Built on a copy, which replaces the table only when every line was good.
  EventTable pasted = table;
  // A gap of 180 rows or more moves nothing that survives.
  pasted.InsertRows(at, static_cast<int>(std::min<std::size_t>(out.Lines, kEventRowCount)));
  LineCursor lines(text);
  std::string_view line;
  // The row limit is tested before a line is taken, so lines that would fall past the last row are
  // not checked, though out.Lines counts them.
  for (int target = at; target <= kEventRowCount && lines.Next(line); ++target) {
    if (auto reason = ReadRowLine(line, pasted.Row(target))) {
      out.Error = TableTextError{static_cast<std::size_t>(target - at + 1), *reason};
      return out;
    }
  }
  table.TakeRows(std::move(pasted));
  return out;
}

std::size_t RowsLostByPaste(const EventTable& table, int at, std::size_t pastedRows) {
  if (!EventTable::IsRowNumber(at)) return 0;
  const int gap = static_cast<int>(std::min<std::size_t>(pastedRows, kEventRowCount));
  std::size_t lost = 0;
  // Counts the filled rows pushed off the end. Five rows pasted at 10 push out 176 to 180; twenty
  // pasted at 170 push out 170 to 180.
  for (int r = std::max(at, kEventRowCount + 1 - gap); r <= kEventRowCount; ++r) lost += !table.IsEmptyRow(r);
  const auto room = static_cast<std::size_t>(kEventRowCount + 1 - at);
  // Pasted rows that find no place are lost too: at row 170 there is room for 11, so 9 of 20 are
  // added.
  return lost + (pastedRows > room ? pastedRows - room : 0);
}

std::optional<TableTextError> ImportRows(EventTable& table, std::string_view fileBytes, std::size_t* replaced) {
  const std::string text = TableFileToCp1252(fileBytes, replaced);
  // Built apart, and put in the table's place only when every line was good.
  EventTable imported;
  LineCursor lines(text, LineEnds::CrLfLfOrCr);
  std::string_view line;
  // The first line is read before the end is looked for: an empty text is
  // one empty line.
  lines.Next(line);
  std::size_t number = 0;
  do {
    ++number;
    if (line.size() < kRowLineInFile + kShortestRowLine)
      return TableTextError{number, "line shorter than 11 characters"};
    const auto n = ReadRowNumber(line.substr(0, kRowNumberWidth));
    if (!n) return TableTextError{number, "row number is not an integer"};
    if (!EventTable::IsRowNumber(*n)) return TableTextError{number, "row number outside 1 to 180"};
    // Lines may come in any order, and a row number given twice is no error: the later line is
    // read over the earlier one.
    if (auto reason = ReadRowLine(line.substr(kRowLineInFile), imported.Row(*n)))
      return TableTextError{number, *reason};
  } while (lines.Next(line));
  table.TakeRows(std::move(imported));
  return std::nullopt;
}
