#include "table/TableText.h"

#include <gtest/gtest.h>

#include "clock/TimeScale.h"

namespace {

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

  const EventRow longEvent = MakeRow("1:2", "", "0123456789012345678901234567890123456789", 0xFF00FF, bsHorizontal,
                                     0x808000, bsVertical);
  EXPECT_EQ(RowLine(longEvent), "1:2         01234567890123456789012345678901234 Fuchsia Horizontal Teal    Vertical  ");

  EXPECT_EQ(FileLine(7, EventRow{}), "  7 " + kEmptyRowLine);
  EXPECT_EQ(FileLine(42, EventRow{}).substr(0, 4), " 42 ");
  EXPECT_EQ(FileLine(180, EventRow{}).substr(0, 4), "180 ");
  EXPECT_EQ(FileLine(180, longEvent).size(), kFileLineLength);
}

TEST(RowLine, LineBreaksInsideTheEventGoOutAsBlanks) {
  EXPECT_EQ(RowLine(MakeRow("", "", "a\r\nb\tc\x7F" "d")).substr(12, 8), "a  b c d");
}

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
  struct Case {
    std::string line;
    EventRow want;
  } cases[] = {
      {Line("12:00", "12:30", "Lunch", kRedOnWhite), MakeRow("12:00", "12:30", "Lunch", 0x0000FF, bsBDiagonal)},
      {kEmptyRowLine, EventRow{}},
      // Position 3 is the separator whatever it holds; a Stop keeps only digits.
      {Line("12x00", "1a;b5", "", kRedOnWhite), MakeRow("12:00", "10: 5", "", 0x0000FF, bsBDiagonal)},
      // A blank where the clock needs a digit is read as a typed time is.
      {Line(" 5:3 ", "7 :  ", "", kRedOnWhite), MakeRow(" 5:30", "70: 0", "", 0x0000FF, bsBDiagonal)},
      {Line("  :  ", "  :  ", "x", kRedOnWhite), MakeRow("", "", "x", 0x0000FF, bsBDiagonal)},
      // Leading and trailing blanks and control characters go; inner ones stay.
      {Line("", "", "\t  two  words \x01", kRedOnWhite), MakeRow("", "", "two  words", 0x0000FF, bsBDiagonal)},
      // Names must match exactly, padding included; what matches nothing keeps
      // the row's value.
      {Line("", "", "", "red     bdiagonal  Blue    Cross     "), MakeRow("", "", "", clBlack, bsSolid, 0xFF0000, bsCross)},
      {Line("", "", "", std::string(" ") + kRedOnWhite), MakeRow("", "", "")},
      // Cut short: Stop with what is there, no Event, no names.
      {"01:00 1", MakeRow("01:00", "10: 0", "")},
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
  for (std::string line : {std::string(""), std::string("12:00 "), std::string("Ordinary words on a line"),
                           std::string("12:0a 12:30"), std::string("-1:00 12:30"), std::string("1\0:00 12:30", 11)}) {
    EventRow row = before;
    EXPECT_TRUE(ReadRowLine(line, row).has_value()) << line;
    EXPECT_EQ(row, before);
  }
}

TEST(LineCursor, SplitsAtLineEnds) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {"a\nb\r\n", {"a", "b"}},
      {"a\rb\r\r\n", {"a\rb\r"}},
  };
  for (const auto& c : cases) {
    LineCursor cursor(c.text);
    std::vector<std::string> got;
    std::string_view line;
    while (cursor.Next(line)) got.emplace_back(line);
    EXPECT_EQ(got, c.lines) << c.text;
    EXPECT_EQ(CountLines(c.text), c.lines.size()) << c.text;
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
  text += "lines past row 180 are never read\r\n\r\nx\r\n12";
  const auto out = PasteRows(t, 175, text);
  EXPECT_EQ(out.Lines, 10u);
  EXPECT_FALSE(out.Error);
  for (int r = 175; r <= 180; ++r) EXPECT_EQ(StartOf(t, r), "0" + std::to_string(r - 175) + ":30");
  EXPECT_EQ(StartOf(t, 174), "74:00");
}

TEST(PasteRows, FailureStopsAtTheBadLineAndKeepsWhatWasDone) {
  EventTable t = Numbered(180);
  const std::string text = Lines({Line("01:11", "", "", kRedOnWhite), "Ordinary words", Line("02:22", "", "", kRedOnWhite)});
  const auto out = PasteRows(t, 10, text);
  ASSERT_TRUE(out.Error);
  EXPECT_EQ(out.Error->Line, 2u);
  EXPECT_EQ(StartOf(t, 9), "09:00");
  EXPECT_EQ(StartOf(t, 10), "01:11");
  // The rest of the gap keeps what the insertion put there: the rows that
  // stood three places above.
  EXPECT_EQ(StartOf(t, 11), "08:00");
  EXPECT_EQ(StartOf(t, 12), "09:00");
  EXPECT_EQ(StartOf(t, 13), "10:00");
}

TEST(PasteRows, EmptyTextChangesNothingAndAnEmptyLineFails) {
  EventTable t = Numbered(5);
  const EventTable before = t;
  EXPECT_EQ(PasteRows(t, 1, "").Lines, 0u);
  for (int r = 1; r <= kEventRowCount; ++r) EXPECT_EQ(t.Row(r), before.Row(r));

  const auto out = PasteRows(t, 1, "\r\n");
  ASSERT_TRUE(out.Error);
  EXPECT_EQ(StartOf(t, 2), "01:00");  // moved down before the line failed
}

TEST(PasteRows, AMillionLinesMoveNothingAndReadOnlyWhatFits) {
  EventTable t = Numbered(180);
  std::string text = Lines({kEmptyRowLine, Line("05:05", "", "", kRedOnWhite)});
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
      t.Row(r) = MakeRow("12:34", " 5: 6", "event", c.Color, p.Style, EventColors[(r * 7) % 16].Color, p.Style);
      r += 1;
    }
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
  ASSERT_FALSE(ImportRows(t, Lines({"  5 " + Line("05:00", "", "five", kRedOnWhite), "  3 " + kEmptyRowLine,
                                    "  5 " + Line("", "06:00", "", "Blue   ")})));
  EXPECT_EQ(t.Row(5), MakeRow("", "06:00", "", 0xFF0000, bsBDiagonal));  // the repeat overwrites what it carries
  for (int n = 1; n <= kEventRowCount; ++n)
    if (n != 5) EXPECT_TRUE(t.IsEmptyRow(n)) << n;
}

TEST(ImportRows, FailuresKeepWhatWasStoredBefore) {
  const std::string good = " 12 " + Line("01:00", "02:00", "kept", kRedOnWhite);
  struct Case {
    std::string text;
    std::size_t line;
    bool rowKept;
  } cases[] = {
      {"", 1, false},
      {Lines({good, ""}), 2, true},  // an extra empty line at the end
      {Lines({good, "  1 12:00"}), 2, true},
      {Lines({"abc " + kEmptyRowLine, good}), 1, false},
      {Lines({good, "  0 " + kEmptyRowLine}), 2, true},
      {Lines({good, "181 " + kEmptyRowLine}), 2, true},
      {Lines({good, "999 " + kEmptyRowLine}), 2, true},
      {Lines({good, " -1 " + kEmptyRowLine}), 2, true},
      {Lines({good, "  7" + Line("12:00", "", "", kRedOnWhite)}), 2, true},  // no blank after the number: the fields shift
      {Lines({good, "1 2 " + kEmptyRowLine}), 2, true},
      {Lines({good, " 12 12:x0 12:30"}), 2, true},
  };
  for (const auto& c : cases) {
    EventTable t = Numbered(180);
    const auto err = ImportRows(t, c.text);
    ASSERT_TRUE(err) << c.text;
    EXPECT_EQ(err->Line, c.line) << c.text;
    EXPECT_EQ(t.Row(12), c.rowKept ? MakeRow("01:00", "02:00", "kept", 0x0000FF, bsBDiagonal) : EventRow{}) << c.text;
    for (int n = 1; n <= kEventRowCount; ++n)
      if (n != 12) EXPECT_TRUE(t.IsEmptyRow(n)) << n;
  }
}

TEST(ImportRows, ReadsLinesThatEndInLfOnlyAndShortStops) {
  EventTable t;
  ASSERT_FALSE(ImportRows(t, "  1 01:00 1\n  2 01:00 12:3\n  3 01:00 12:30 x"));
  EXPECT_EQ(t.Row(1).Stop.str(), "10: 0");
  EXPECT_EQ(t.Row(2).Stop.str(), "12:30");
  EXPECT_EQ(t.Row(3).Event.str(), "x");
}

TEST(TableFileText, FreshTableWritesNothing) { EXPECT_EQ(TableFileText(EventTable{}), ""); }
