/*
 * Checks the text forms of a table: one row as a fixed-column line, a block of such lines on the
 * clipboard, and a file whose lines carry a row number in front. The tests build rows with MakeRow
 * and lines with Line, write and read them, and compare whole rows. ReadRowLine and ImportRows
 * return an optional that holds a value when the text is refused; PasteRows returns a line count
 * and an optional error. A refused text must leave the target as it was, and a good import empties
 * the rows it does not name.
 */
#include "table/TableText.h"

#include <gtest/gtest.h>

#include "core/Cp1252.h"
#include "core/TimeScale.h"

namespace {

// The default brushes are those of a fresh EventRow, so a case that gives texts alone also states
// that the colours were left untouched.
EventRow MakeRow(const char* start, const char* stop, const char* event, TColor fg = clBlack,
                 TBrushStyle fgStyle = bsSolid, TColor bg = clWhite, TBrushStyle bgStyle = bsSolid) {
  EventRow r;
  r.Start = start;
  r.Stop = stop;
  r.Event = event;
  r.Foreground = {fg, fgStyle};
  r.Background = {bg, bgStyle};
  return r;
}

const std::string kEmptyRowLine = std::string(5, ' ') + ' ' + std::string(5, ' ') + ' ' + std::string(35, ' ') +
                                  " Black   Solid      White   Solid     ";

// A row line from its fields, padded as the writer pads them.
std::string Line(std::string start, std::string stop, std::string event, std::string tail) {
  start.resize(5, ' ');
  stop.resize(5, ' ');
  event.resize(35, ' ');
  return start + ' ' + stop + ' ' + event + ' ' + tail;
}

const char* kRedOnWhite = "Red     BDiagonal  White   Solid     ";

std::string Lines(std::initializer_list<std::string> lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

}  // namespace

TEST(RowLine, LaysOutTheColumns) {
  EXPECT_EQ(RowLine(MakeRow("12:00", "12:30", "Lunch", 0x0000FF, bsBDiagonal)),
            "12:00 12:30 Lunch" + std::string(30, ' ') + " Red     BDiagonal  White   Solid     ");
  EXPECT_EQ(RowLine(EventRow{}), kEmptyRowLine);
  EXPECT_EQ(RowLine(EventRow{}).size(), kRowLineLength);

  const EventRow longEvent =
      MakeRow("1:2", "", "0123456789012345678901234567890123456789", 0xFF00FF, bsHorizontal, 0x808000, bsVertical);
  EXPECT_EQ(RowLine(longEvent),
            "1:2         01234567890123456789012345678901234 Fuchsia Horizontal Teal    Vertical  ");

  // The row number is right-aligned in three places and followed by a blank, 4 characters ahead of
  // the 85 of a row line.
  EXPECT_EQ(FileLine(7, EventRow{}), "  7 " + kEmptyRowLine);
  EXPECT_EQ(FileLine(42, EventRow{}).substr(0, 4), " 42 ");
  EXPECT_EQ(FileLine(180, EventRow{}).substr(0, 4), "180 ");
  EXPECT_EQ(FileLine(180, longEvent).size(), kFileLineLength);
}

// Each control character becomes one blank, so eight characters stay eight and the columns hold; a
// real line break would split the row in two when read back. The literal is in two pieces because
// the d would otherwise count as a further hex digit of the escape.
TEST(RowLine, LineBreaksInsideTheEventGoOutAsBlanks) {
  EXPECT_EQ(RowLine(MakeRow("", "",
                            "a\r\nb\tc\x7F"
                            "d"))
                .substr(12, 8),
            "a  b c d");
}

// A colour without a name is written as a dollar sign and six hex digits, which just fills the 7
// columns. What fits neither form goes out as blanks, and blanks match nothing on reading, so the
// row's brush stays as it is.
TEST(RowLine, ColoursAndPatternsOutsideTheTablesSurviveTheRoundTrip) {
  EXPECT_EQ(ColorField(0x123ABC), "$123ABC");
  EXPECT_EQ(ColorField(0xFFFFFF), "White  ");
  EXPECT_EQ(ColorField(clNone), "       ");  // wider than six digits: no name
  EXPECT_EQ(PatternField(bsClear), "Clear     ");
  EXPECT_EQ(PatternField(static_cast<TBrushStyle>(200)), "          ");

  const EventRow odd = MakeRow("01:00", "02:00", "odd", 0x123ABC, bsSolid, 0x0000FE, bsClear);
  EventRow back;
  ASSERT_FALSE(ReadRowLine(RowLine(odd), back));
  EXPECT_EQ(back, odd);

  // Lower-case hex digits read as well; anything else in the field is no colour.
  back = EventRow{};
  ASSERT_FALSE(ReadRowLine(Line("", "", "", "$00ff00 Solid      $12345G Solid     "), back));
  EXPECT_EQ(back.Foreground.Color, 0x00FF00u);
  EXPECT_EQ(back.Background.Color, clWhite);
}

TEST(ReadRowLine, Fields) {
  // A Stop drops what is not a digit, so 1a;b5 reads as hour 1 and minute 5, while a letter among
  // the digits of Start refuses the line. A blank after a minute digit counts as 0, so 5:3 becomes
  // 5:30, and a lone hour digit moves to the right-hand place of the hour.
  struct Case {
    std::string line;
    EventRow want;
  } cases[] = {
      {Line("12:00", "12:30", "Lunch", kRedOnWhite), MakeRow("12:00", "12:30", "Lunch", 0x0000FF, bsBDiagonal)},
      {kEmptyRowLine, EventRow{}},
      // Position 3 is the separator whatever it holds; a Stop keeps only digits.
      {Line("12x00", "1a;b5", "", kRedOnWhite), MakeRow("12:00", " 1: 5", "", 0x0000FF, bsBDiagonal)},
      // A blank where the clock needs a digit is read as a typed time is.
      {Line(" 5:3 ", "7 :  ", "", kRedOnWhite), MakeRow(" 5:30", " 7: 0", "", 0x0000FF, bsBDiagonal)},
      {Line("7 :30", "9 :15", "", kRedOnWhite), MakeRow(" 7:30", " 9:15", "", 0x0000FF, bsBDiagonal)},
      {Line("  :  ", "  :  ", "x", kRedOnWhite), MakeRow("", "", "x", 0x0000FF, bsBDiagonal)},
      // Leading and trailing blanks and control characters go; inner ones stay.
      {Line("", "", "\t  two  words \x01", kRedOnWhite), MakeRow("", "", "two  words", 0x0000FF, bsBDiagonal)},
      // Names must match exactly, padding included; what matches nothing keeps
      // the row's value.
      {Line("", "", "", "red     bdiagonal  Blue    Cross     "),
       MakeRow("", "", "", clBlack, bsSolid, 0xFF0000, bsCross)},
      {Line("", "", "", std::string(" ") + kRedOnWhite), MakeRow("", "", "")},
      // Cut short: Stop with what is there, no Event, no names.
      {"01:00 1", MakeRow("01:00", " 1: 0", "")},
      {"01:00 12:3", MakeRow("01:00", "12:30", "")},
      {"01:00 12:30 Lunch", MakeRow("01:00", "12:30", "Lunch")},
      {Line("", "", "", "Red    ").substr(0, 54), MakeRow("", "", "")},
      {Line("", "", "", "Fuchsia Horizontal"), MakeRow("", "", "", 0xFF00FF, bsHorizontal)},
      // Characters past the last field are ignored.
      {Line("", "", "", kRedOnWhite) + std::string(100000, 'x'), MakeRow("", "", "", 0x0000FF, bsBDiagonal)},
  };
  for (const auto& c : cases) {
    EventRow row;
    EXPECT_EQ(ReadRowLine(c.line, row), std::nullopt) << c.line;
    EXPECT_EQ(row, c.want) << c.line;
  }
}

TEST(ReadRowLine, RefusedLinesLeaveTheRowAlone) {
  const EventRow before = MakeRow("09:00", "10:00", "keep", 0x00FF00, bsCross);
  // The last line has a NUL in its Start. The explicit length 11 is needed, since a string built
  // from the bare literal would end before the NUL.
  for (std::string line : {std::string(""), std::string("12:00 "), std::string("Ordinary words on a line"),
                           std::string("12:0a 12:30"), std::string("-1:00 12:30"), std::string("1\0:00 12:30", 11)}) {
    EventRow row = before;
    EXPECT_TRUE(ReadRowLine(line, row).has_value()) << line;
    EXPECT_EQ(row, before);
  }
}

// Text after the last line end is a line of its own, but a line end at the very end opens no
// further one. On the clipboard a lone CR belongs to the text. In a file it ends a line, yet CR LF
// still counts as one end, so a CR b CR CR LF gives three lines, the last empty.
TEST(LineCursor, SplitsAtLineEnds) {
  using Lines = std::vector<std::string>;
  struct Case {
    std::string text;
    Lines clipboard;  // CR LF or LF
    Lines file;       // also a CR on its own
  } cases[] = {
      {"", {}, {}},
      {"a\r\n", {"a"}, {"a"}},
      {"a\r\nb", {"a", "b"}, {"a", "b"}},
      {"a\r\n\r\n", {"a", ""}, {"a", ""}},
      {"\r\n", {""}, {""}},
      {"a\nb\r\n", {"a", "b"}, {"a", "b"}},
      {"a\rb\r", {"a\rb\r"}, {"a", "b"}},
      {"a\rb\r\r\n", {"a\rb\r"}, {"a", "b", ""}},
      {"\r\r", {"\r\r"}, {"", ""}},
      {"a\n\rb", {"a", "\rb"}, {"a", "", "b"}},
  };
  for (const auto& c : cases) {
    for (const LineEnds ends : {LineEnds::CrLfOrLf, LineEnds::CrLfLfOrCr}) {
      const Lines& expected = ends == LineEnds::CrLfOrLf ? c.clipboard : c.file;
      LineCursor cursor(c.text, ends);
      Lines got;
      std::string_view line;
      while (cursor.Next(line)) got.emplace_back(line);
      EXPECT_EQ(got, expected) << c.text;
      EXPECT_EQ(CountLines(c.text, ends), expected.size()) << c.text;
    }
  }
}

namespace {
// Rows 1.. hold "NN:00" in Start so that moves are easy to follow.
EventTable Numbered(int rows) {
  EventTable t;
  for (int r = 1; r <= rows; ++r) t.Row(r) = MakeRow((std::to_string(r % 100 + 100).substr(1) + ":00").c_str(), "", "");
  return t;
}
std::string StartOf(const EventTable& t, int r) { return t.Row(r).Start.str(); }
}  // namespace

TEST(PasteRows, CopyThenPasteDuplicatesTheBlock) {
  EventTable t = Numbered(180);
  t.Row(2).Event = "two";
  t.Row(3).Foreground = {0x808080, bsCross};
  const std::string text = ClipboardRowsText(t, 2, 3);
  // The block goes in at row 2, so the old rows 2 to 4 move to 4 to 6. Row 180 gets 78:00: the
  // last two rows fall off, and PasteRows does not ask.
  const auto out = PasteRows(t, 2, text);
  EXPECT_EQ(out.Lines, 2u);
  EXPECT_FALSE(out.Error);
  EXPECT_EQ(t.Row(2), t.Row(4));
  EXPECT_EQ(t.Row(3), t.Row(5));
  EXPECT_EQ(StartOf(t, 6), "04:00");
  EXPECT_EQ(StartOf(t, 180), "78:00");
}

TEST(PasteRows, TenLinesAtRow175FillTheLastSixRows) {
  EventTable t = Numbered(180);
  std::string text;
  for (int j = 0; j < 6; ++j) text += Line("0" + std::to_string(j) + ":30", "", "", kRedOnWhite) + "\r\n";
  // Four more lines, the last without a line end, make ten. They would be refused if read, but
  // just six rows are left from 175 on, so they are counted and not parsed.
  text += "lines past row 180 are never read\r\n\r\nx\r\n12";
  const auto out = PasteRows(t, 175, text);
  EXPECT_EQ(out.Lines, 10u);
  EXPECT_FALSE(out.Error);
  for (int r = 175; r <= 180; ++r) EXPECT_EQ(StartOf(t, r), "0" + std::to_string(r - 175) + ":30");
  EXPECT_EQ(StartOf(t, 174), "74:00");
}

TEST(PasteRows, EmptyTextChangesNothing) {
  EventTable t = Numbered(5);
  const EventTable before = t;
  const auto out = PasteRows(t, 1, "");
  EXPECT_EQ(out.Lines, 0u);
  EXPECT_FALSE(out.Error);
  for (int r = 1; r <= kEventRowCount; ++r) EXPECT_EQ(t.Row(r), before.Row(r));
}

TEST(PasteRows, ARefusedPasteChangesNothing) {
  const std::string good = Line("01:11", "", "", kRedOnWhite);
  struct Case {
    std::string text;
    std::size_t line;  // the first bad one
  } cases[] = {
      {Lines({good, "Ordinary words", good}), 2},
      {"Ordinary words", 1},
      {"\r\n", 1},                              // an empty line
      {Lines({good, "12:00 "}), 2},             // shorter than 7 characters
      {Lines({good, good, "1x:00 12:00"}), 3},  // a Start that is no time
      {Lines({good, "12:0\xE9 12:00"}), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EventTable t = Numbered(180);
    const EventTable before = t;
    const auto out = PasteRows(t, 10, c.text);
    // Good lines ahead of the bad one must not be inserted either. Line counts from 1.
    ASSERT_TRUE(out.Error);
    EXPECT_EQ(out.Error->Line, c.line);
    for (int r = 1; r <= kEventRowCount; ++r) EXPECT_EQ(t.Row(r), before.Row(r)) << r;
  }
}

TEST(PasteRows, AMillionLinesMoveNothingAndReadOnlyWhatFits) {
  EventTable t = Numbered(180);
  std::string text = Lines({kEmptyRowLine, Line("05:05", "", "", kRedOnWhite)});
  // Each of these lines is empty and would be refused if read. Two rows fit from 179 on, so the
  // million is just counted, which makes 1,000,002 with the two lines before it.
  text.append(1000000, '\n');
  const auto out = PasteRows(t, 179, text);
  EXPECT_EQ(out.Lines, 1000002u);
  EXPECT_FALSE(out.Error);
  EXPECT_TRUE(t.IsEmptyRow(179));
  EXPECT_EQ(StartOf(t, 180), "05:05");
  EXPECT_EQ(StartOf(t, 178), "78:00");
}

TEST(ImportRows, ExportThenImportRestoresEveryRow) {
  EventTable t;
  int r = 1;
  for (const auto& c : EventColors)
    for (const auto& p : EventPatterns) {
      // Both brushes get the same pattern, while the background colour index (r * 7) % 16 jumps
      // about: 7 for row 1, 14 for row 2, 5 for row 3. With differing colours, a mix-up of the two
      // colour columns would show.
      t.Row(r) = MakeRow("12:34", " 5: 6", "event", c.Color, p.Style, EventColors[(r * 7) % 16].Color, p.Style);
      r += 1;
    }
  // Two blanks and 40 letters: the writer keeps the first 35 characters, that is 2 blanks and 33
  // letters, and the reader drops the blanks.
  t.Row(150).Event = "  " + std::string(40, 'e');
  t.Row(160).Background.Color = 0x0000FF;  // only the background changed
  t.Row(180).Stop = "99:99";
  const std::string file = TableFileText(t);
  EXPECT_NE(file.find("160 " + Line("", "", "", "Black   Solid      Red     Solid     ") + "\r\n"), std::string::npos);

  EventTable back;
  ASSERT_EQ(ImportRows(back, file), std::nullopt);
  t.Row(150).Event = std::string(33, 'e');  // cut to 35 characters, leading blanks gone
  for (int n = 1; n <= kEventRowCount; ++n) EXPECT_EQ(back.Row(n), t.Row(n)) << n;
  EXPECT_EQ(TableFileText(back), TableFileText(t));
}

TEST(ImportRows, RowsGoWhereTheirNumbersSay) {
  EventTable t = Numbered(180);
  // The first line for row 5 sets a red diagonal brush. The second has a blank Start and Event,
  // which do overwrite, but its names end after Blue, so the diagonal pattern stays. Rows that no
  // line names end up empty.
  ASSERT_FALSE(ImportRows(t, Lines({"  5 " + Line("05:00", "", "five", kRedOnWhite), "  3 " + kEmptyRowLine,
                                    "  5 " + Line("", "06:00", "", "Blue   ")})));
  EXPECT_EQ(t.Row(5), MakeRow("", "06:00", "", 0xFF0000, bsBDiagonal));  // the repeat overwrites what it carries
  for (int n = 1; n <= kEventRowCount; ++n)
    if (n != 5) EXPECT_TRUE(t.IsEmptyRow(n)) << n;
}

TEST(ImportRows, ABadLineLeavesTheTableAsItWas) {
  const std::string good = " 12 " + Line("01:00", "02:00", "kept", kRedOnWhite);
  struct Case {
    std::string text;
    std::size_t line;  // the first bad one
  } cases[] = {
      {"", 1},
      {Lines({good, ""}), 2},  // an extra empty line at the end
      {Lines({good, "  1 12:00"}), 2},
      {Lines({"abc " + kEmptyRowLine, good}), 1},
      {Lines({good, "  0 " + kEmptyRowLine}), 2},
      {Lines({good, "181 " + kEmptyRowLine}), 2},
      {Lines({good, " -1 " + kEmptyRowLine}), 2},
      {Lines({good, "99999999999 " + kEmptyRowLine}), 2},
      {Lines({good, "  7" + Line("12:00", "", "", kRedOnWhite)}), 2},  // no blank after the number: the fields shift
      {Lines({good, "1 2 " + kEmptyRowLine}), 2},
      {Lines({good, good, " 12 12:x0 12:30"}), 3},
      {good + "\r" + good + "\r" + " 12 1:  x", 3},                // lines counted at CR-only ends too
      {"\xEF\xBB\xBF" + Lines({good, "\xEF\xBB\xBF" + good}), 2},  // a second mark is no row number
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Row 12 starts at 12:00 here and at 01:00 in the good line, so a partly applied import would
    // show.
    EventTable t = Numbered(180);
    const EventTable before = t;
    const auto err = ImportRows(t, c.text);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->Line, c.line);
    EXPECT_FALSE(err->Reason.empty());
    for (int n = 1; n <= kEventRowCount; ++n) EXPECT_EQ(t.Row(n), before.Row(n)) << n;
  }
}

// The first line is exactly 11 characters, the shortest that reads: 4 for the row number and
// blank, 5 for Start, a blank and one digit of Stop. The last line has no line end and still
// counts.
TEST(ImportRows, ReadsLinesThatEndInLfOnlyAndShortStops) {
  EventTable t;
  ASSERT_FALSE(ImportRows(t, "  1 01:00 1\n  2 01:00 12:3\n  3 01:00 12:30 x"));
  EXPECT_EQ(t.Row(1).Stop.str(), " 1: 0");
  EXPECT_EQ(t.Row(2).Stop.str(), "12:30");
  EXPECT_EQ(t.Row(3).Event.str(), "x");
}

namespace {
// A table as the program exports it, with text that Windows-1252 holds and
// UTF-8 needs several bytes for.
EventTable WithAccents() {
  EventTable t;
  t.Row(1) = MakeRow("08:00", "08:30", "caf\xE9 cr\xE8me", 0x0000FF, bsBDiagonal);
  t.Row(2) = MakeRow("09:00", "10:00", "\x80 5 \x96 na\xEFve \xDF", 0x008000, bsSolid, 0xFFFF00, bsCross);
  t.Row(7) = MakeRow("11:00", "", "plain", clBlack, bsHorizontal);
  return t;
}
// The search begins at the start again after each replacement, so the loop ends only if to does
// not contain from, and from must not be empty.
std::string Replace(std::string s, std::string_view from, std::string_view to) {
  for (std::size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, from.size(), to);
  return s;
}
}  // namespace

TEST(ImportRows, EveryLineEndAndUtf8ReSavesReadTheSameRows) {
  const EventTable original = WithAccents();
  const std::string crlf = TableFileText(original);
  const std::string utf8 = Cp1252ToUtf8(crlf);
  ASSERT_NE(utf8, crlf);
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"CR LF", crlf},
      {"LF", Replace(crlf, "\r\n", "\n")},
      {"CR", Replace(crlf, "\r\n", "\r")},
      {"CR, no end after the last line", Replace(crlf.substr(0, crlf.size() - 2), "\r\n", "\r")},
      {"UTF-8", utf8},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8},
      {"UTF-8 with a byte-order mark and LF", "\xEF\xBB\xBF" + Replace(utf8, "\r\n", "\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EventTable t = Numbered(180);
    ASSERT_EQ(ImportRows(t, c.text), std::nullopt);
    for (int n = 1; n <= kEventRowCount; ++n) EXPECT_EQ(t.Row(n), original.Row(n)) << n;
  }
}

TEST(TableFileToCp1252, ReadsUtf8OnlyWhereTheFileIsUtf8) {
  // Bytes are taken as UTF-8 if the mark is there or if all of them form valid UTF-8; otherwise
  // they pass through as Windows-1252. One faulty sequence decides for the whole text: a valid
  // two-byte character followed by a cut-off one leaves all three bytes as they were.
  const struct {
    std::string bytes, text;
  } cases[] = {
      {"plain ASCII\r\n", "plain ASCII\r\n"},
      {"caf\xE9", "caf\xE9"},                        // Windows-1252 as written
      {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80"},  // UTF-8
      {"\xEF\xBB\xBF"
       "abc",
       "abc"},  // the mark alone says UTF-8
      {"\xEF\xBB\xBF"
       "caf\xE9",
       "caf?"},                                  // ... even where a byte is not
      {"\xE4\xB8\xAD x", "? x"},                 // one "?" for a character 1252 lacks
      {"\xF0\x9F\x98\x80|", "?|"},               // and one for a character past U+FFFF
      {"\xC0\xAF", "\xC0\xAF"},                  // overlong: not UTF-8
      {"\xED\xA0\x80", "\xED\xA0\x80"},          // a surrogate: not UTF-8
      {"\xC3\xA9\xC3", "\xC3\xA9\xC3"},          // cut short at the end: not UTF-8
      {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},  // past U+10FFFF: not UTF-8
  };
  for (const auto& c : cases) EXPECT_EQ(TableFileToCp1252(c.bytes), c.text) << c.bytes;
}

TEST(ImportRows, AUtf8FileCountsColumnsInCharacters) {
  // A character 1252 cannot hold takes one column, so the colours behind it
  // still read.
  EventTable t;
  // Line pads by bytes, so the two # hold the places while it lays out the columns. The characters
  // put there afterwards take 6 bytes, which moves the colours 4 bytes to the right; reading by
  // bytes would miss them.
  const std::string line =
      Replace("  4 " + Line("12:00", "", "## note", kRedOnWhite), "##", "\xE4\xB8\xAD\xE6\x96\x87");
  ASSERT_EQ(ImportRows(t, line), std::nullopt);
  EXPECT_EQ(t.Row(4).Event.str(), "?? note");
  EXPECT_EQ(t.Row(4).Foreground, (TBrush{0x0000FF, bsBDiagonal}));
}

TEST(TableFileText, FreshTableWritesNothing) { EXPECT_EQ(TableFileText(EventTable{}), ""); }

TEST(PasteRows, CountsTheRowsThatAPasteWouldLose) {
  struct Case {
    const char* what;
    int rows, at;
    std::size_t pasted, lost;
  };
  // Lost rows are filled rows pushed past 180 plus pasted rows that find no room. With 171 rows
  // and 10 pasted at row 1, row 171 would go to 181, so one is lost. With 100 rows and 80 pasted
  // at 90, row 100 lands on 180 and none is. At row 175, ten rows push out 6 and leave 4 over. Row
  // number 0 gives 0.
  const Case cases[] = {
      {"room enough", 170, 1, 10, 0},
      {"one row pushed out", 171, 1, 10, 1},
      {"empty rows pushed out", 100, 90, 80, 0},
      {"rows pushed out and rows left over", 180, 175, 10, 6 + 4},
      {"more rows than the table holds", 3, 1, 600, 3 + 420},
      {"a bad row number", 180, 0, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RowsLostByPaste(Numbered(c.rows), c.at, c.pasted), c.lost);
  }
}
