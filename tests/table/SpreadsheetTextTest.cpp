/*
 * Checks the reading and writing of spreadsheet text. The tests follow the path of an import: a
 * single time cell, the splitting into records, the choice of separator, telling row lines from
 * spreadsheet text, and whole rows with their colours and error messages. The last ones cover the
 * colours given to uncoloured rows and a round trip, in which a written table is imported and
 * compared row by row.
 */
#include "table/SpreadsheetText.h"

#include <gtest/gtest.h>

#include "table/RowPalette.h"

namespace {

// Stored is the text the table would keep. An empty string is an accepted blank cell, while
// nullopt means the cell was refused.
struct TimeCase {
  const char* Cell;
  TimeScale Scale;
  std::optional<std::string> Stored;
};

const std::optional<std::string> kNotATime;

// Turns a result into text for a failed assertion, so the test log names the line and the reason.
std::string Describe(const SpreadsheetRows& r) {
  return r.Error ? std::to_string(r.Error->Line) + ": " + r.Error->Reason : std::string("no error");
}

}  // namespace

TEST(SpreadsheetTime, ReadsTheFormsSpreadsheetsWrite) {
  // A bare number is a fraction of a day: 0.3125 * 24 is 7.5 hours, or 07:30. On the minute scale
  // 0.01 of a day is 864 seconds, written 14:24, while 0.5 would be 12 hours and does not fit into
  // 60 minutes. Whole numbers pass only as 0 and 1, the two ends of the day.
  const TimeCase cases[] = {
      {"7:30", ts24Hour, "07:30"},
      {"07:30", ts24Hour, "07:30"},
      {" 17:05 ", tsHourMin, "17:05"},
      {"7:30:00", ts24Hour, "07:30"},
      {"7:30:29", ts24Hour, "07:30"},  // seconds rounded to the minute
      {"7:30:30", ts24Hour, "07:31"},
      {"23:59:45", ts24Hour, "24:00"},
      {"24:00", ts24Hour, "24:00"},
      {"0.3125", ts24Hour, "07:30"},  // a day fraction
      {"0,3125", ts24Hour, "07:30"},  // with a decimal comma
      {".5", ts24Hour, "12:00"},
      {"0", ts24Hour, "00:00"},
      {"1", ts24Hour, "24:00"},
      {"9:00 AM", tsHourMin, "09:00"},
      {"9:15pm", ts24Hour, "21:15"},
      {"12:00 AM", ts24Hour, "00:00"},
      {"12:30 PM", ts24Hour, "12:30"},
      {"", ts24Hour, ""},
      {"   ", tsMinSec, ""},
      // The minute scale: two parts are minutes and seconds, three parts a
      // clock time in hours.
      {"25:30", tsMinSec, "25:30"},
      {"0:25:30", tsMinSec, "25:30"},
      {"1:00:00", tsMinSec, "60:00"},
      {"0.01", tsMinSec, "14:24"},
      // Refused.
      {"25:00", ts24Hour, kNotATime},
      {"24:01", tsHourMin, kNotATime},
      {"7:60", ts24Hour, kNotATime},
      {"7:5", ts24Hour, kNotATime},
      {"7:30:5", ts24Hour, kNotATime},
      {"1:2:3:4", ts24Hour, kNotATime},
      {"123:00", ts24Hour, kNotATime},
      {":30", ts24Hour, kNotATime},
      {"7:", ts24Hour, kNotATime},
      {"-1:00", ts24Hour, kNotATime},
      {"1.5", ts24Hour, kNotATime},
      {"0.5.1", ts24Hour, kNotATime},
      {"7", ts24Hour, kNotATime},
      {".", ts24Hour, kNotATime},
      {"13:00 PM", ts24Hour, kNotATime},
      {"0:30 AM", ts24Hour, kNotATime},
      {"9 AM", ts24Hour, kNotATime},
      {"9:00 AM", tsMinSec, kNotATime},
      {"61:00", tsMinSec, kNotATime},
      {"1:00:01", tsMinSec, kNotATime},
      {"0.5", tsMinSec, kNotATime},
      {"noon", ts24Hour, kNotATime},
      {"1e-1", ts24Hour, kNotATime},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Cell) + " on scale " + std::to_string(c.Scale));
    EXPECT_EQ(SpreadsheetTime(c.Cell, c.Scale), c.Stored);
  }
}

TEST(SplitRecords, QuotesHoldSeparatorsQuotesAndLineEnds) {
  // The text mixes the three line ends, CR LF, a lone CR and a lone LF, and each closes a record
  // outside quotes. A doubled quote inside a quoted cell stands for one quote.
  const SplitOutcome s = SplitRecords(
      "a,\"b,c\",\"say \"\"hi\"\"\"\r\n"
      "\"two\nlines\", x ,\r"
      "last\n"
      "\n"
      "tail",
      ',');
  ASSERT_FALSE(s.Error);
  ASSERT_EQ(s.Records.size(), 5u);
  EXPECT_EQ(s.Records[0].Cells, (std::vector<std::string>{"a", "b,c", "say \"hi\""}));
  // Blanks around an unquoted cell are dropped, and a separator at the end of the line adds one
  // more empty cell.
  EXPECT_EQ(s.Records[1].Cells, (std::vector<std::string>{"two\nlines", "x", ""}));
  EXPECT_EQ(s.Records[1].Line, 2u);
  EXPECT_EQ(s.Records[2].Cells, (std::vector<std::string>{"last"}));
  EXPECT_EQ(s.Records[2].Line, 4u);  // the quoted line end counts
  // An empty line still gives a record, with one empty cell; leaving blank records out is the work
  // of the row reader.
  EXPECT_EQ(s.Records[3].Cells, (std::vector<std::string>{""}));
  EXPECT_EQ(s.Records[4].Line, 6u);

  const SplitOutcome open = SplitRecords("a,b\n\"never\nclosed", ',');
  ASSERT_TRUE(open.Error);
  EXPECT_EQ(open.Error->Line, 2u);

  // Blanks inside a tab-separated cell stay; the separator is the tab only.
  EXPECT_EQ(SplitRecords("9:00\t10:00\tLunch, with Bob\n", '\t').Records[0].Cells,
            (std::vector<std::string>{"9:00", "10:00", "Lunch, with Bob"}));
  // A record of very many cells keeps the first ones.
  EXPECT_EQ(SplitRecords(std::string(10000, ','), ',').Records[0].Cells.size(), kMaxCells);
}

TEST(DetectSeparator, FollowsTheFirstLine) {
  EXPECT_EQ(DetectSeparator("9:00\t10:00\tLunch, late; long\n"), '\t');
  // Only the first line with text counts: the commas in the second line have no say.
  EXPECT_EQ(DetectSeparator("Start;Stop;Event\n9:00,10:00,x\n"), ';');
  // Two commas and two semicolons: the semicolon wins the tie, since the commas may belong to
  // decimal numbers.
  EXPECT_EQ(DetectSeparator("0,3125;0,375;Meeting"), ';');  // decimal commas
  EXPECT_EQ(DetectSeparator("9:00,10:00,Lunch; with Bob"), ',');
  // Separators within quotes are not counted, so the single comma outside beats two semicolons.
  EXPECT_EQ(DetectSeparator("\"a;b;c\",d"), ',');
  EXPECT_EQ(DetectSeparator("\r\n\nx;y"), ';');
  // With no separator in the line the comma is the fallback.
  EXPECT_EQ(DetectSeparator("just words"), ',');
}

TEST(LooksLikeRowLines, TellsTheFixedColumnsFromSpreadsheetText) {
  EXPECT_TRUE(LooksLikeRowLines(RowLine(EventRow{}) + "\r\n"));
  EXPECT_TRUE(LooksLikeRowLines("\r\n12:00 12:30 Lunch\r\n"));
  EXPECT_TRUE(LooksLikeRowLines(" 7:00 1"));
  // Empty text counts as row lines, so callers must not take true to mean that there are rows.
  EXPECT_TRUE(LooksLikeRowLines(""));
  EXPECT_FALSE(LooksLikeRowLines("12:00\t12:30\tLunch"));
  EXPECT_FALSE(LooksLikeRowLines("09:00,10:00,Meeting"));
  EXPECT_FALSE(LooksLikeRowLines("Start,Stop,Event\r\n"));
  EXPECT_FALSE(LooksLikeRowLines("Ordinary words"));
  // The columns are fixed, so a one-digit hour needs a blank before it, as in " 7:00"; without one
  // the text is not a row line.
  EXPECT_FALSE(LooksLikeRowLines("9:00 10:00 x"));
}

TEST(ReadSpreadsheetRows, ReadsRowsWithAndWithoutAHeader) {
  struct Case {
    const char* Name;
    std::string Text;
    std::optional<char> Separator;
  };
  // Five ways to write the same two rows, which must all read alike. In the localised case the
  // column names are unknown, yet the line is still taken as a header: the first three columns
  // keep their usual order, and the fourth is ignored rather than read as a colour.
  const Case same[] = {
      {"tab", "9:00\t10:30\tStand-up\r\n10:30\t12:00\tReview\r\n", std::nullopt},
      {"header", "Start\tStop\tEvent\n9:00\t10:30\tStand-up\n10:30\t12:00\tReview\n", std::nullopt},
      {"header in another order, any case", "EVENT,stop,Start\nStand-up,10:30,9:00\n\"Review\",12:00,10:30\n",
       std::nullopt},
      {"localised header, semicolons", "Beginn;Ende;Ereignis;Notiz\n09:00;10:30;Stand-up;x\n10:30;12:00;Review;y\n",
       std::nullopt},
      {"day fractions, blank lines and blank records", "0.375,0.4375,Stand-up\n\n,,\n0.4375,0.5,Review", ','},
  };
  for (const Case& c : same) {
    SCOPED_TRACE(c.Name);
    // A separator of nullopt leaves the choice to the reader.
    const SpreadsheetRows r = ReadSpreadsheetRows(c.Text, ts24Hour, c.Separator);
    ASSERT_FALSE(r.Error) << Describe(r);
    ASSERT_EQ(r.Rows.size(), 2u);
    EXPECT_EQ(r.Rows[0].Row.Start.str(), "09:00");
    EXPECT_EQ(r.Rows[0].Row.Stop.str(), "10:30");
    EXPECT_EQ(r.Rows[0].Row.Event.str(), "Stand-up");
    EXPECT_EQ(r.Rows[1].Row.Start.str(), "10:30");
    EXPECT_EQ(r.Rows[1].Row.Event.str(), "Review");
    for (const auto& row : r.Rows) {
      // Colored tells the caller whether the text gave a colour; without one the row still gets
      // black on white, both solid.
      EXPECT_FALSE(row.Colored);
      EXPECT_EQ(row.Row.Foreground, (TBrush{clBlack, bsSolid}));
      EXPECT_EQ(row.Row.Background, (TBrush{clWhite, bsSolid}));
    }
  }
}

TEST(ReadSpreadsheetRows, ColourColumnsByNameOrHex) {
  // Without a header the cells go by position: start, stop, event, foreground, its pattern,
  // background, its pattern. Cells missing at the end or left empty keep their defaults.
  const SpreadsheetRows r = ReadSpreadsheetRows(
      "9:00,10:00,Both,red,BDiagonal,#00FF80,vertical\n"
      "10:00,11:00,Back only,,,Yellow\n"
      "11:00,,\"Quoted, with a line\nbreak\"\n",
      ts24Hour);
  ASSERT_FALSE(r.Error) << Describe(r);
  ASSERT_EQ(r.Rows.size(), 3u);
  EXPECT_EQ(r.Rows[0].Row.Foreground, (TBrush{0x0000FF, bsBDiagonal}));
  // The text writes red first, as #RRGGBB, while the stored value has red in the low byte, so the
  // parts must be swapped on reading.
  EXPECT_EQ(r.Rows[0].Row.Background, (TBrush{RGBColor(0, 0xFF, 0x80), bsVertical}));
  EXPECT_TRUE(r.Rows[0].Colored);
  EXPECT_EQ(r.Rows[1].Row.Foreground, (TBrush{clBlack, bsSolid}));
  EXPECT_EQ(r.Rows[1].Row.Background, (TBrush{0x00FFFF, bsSolid}));
  // A background alone is enough to mark the row as coloured, though its foreground is still the
  // default.
  EXPECT_TRUE(r.Rows[1].Colored);
  EXPECT_EQ(r.Rows[2].Row.Stop.str(), "");
  EXPECT_EQ(r.Rows[2].Row.Event.str(), "Quoted, with a line break");  // no line break in an event
  EXPECT_FALSE(r.Rows[2].Colored);

  const SpreadsheetRows header = ReadSpreadsheetRows("Background;Start;Stop\nSilver;1:00;2:00\n", tsHourMin);
  ASSERT_FALSE(header.Error) << Describe(header);
  // A header may name the columns in any order and leave some out, even the event.
  EXPECT_EQ(header.Rows[0].Row.Background.Color, clSilver);
  EXPECT_EQ(header.Rows[0].Row.Start.str(), "01:00");
}

TEST(ReadSpreadsheetRows, ABadLineSaysWhichAndWhy) {
  struct Case {
    std::string Text;
    TimeScale Scale;
    std::size_t Line;
    const char* Reason;
  };
  const Case cases[] = {
      {"Start,Stop,Event\n9:00,10:00,a\n25:00,26:00,b\n", ts24Hour, 3, "'25:00' is not a time"},
      {"9:00\tnoon\tLunch\n", ts24Hour, 1, "'noon' is not a time"},
      {"Ordinary words", ts24Hour, 1, "'Ordinary words' is not a time"},
      {"\"a\nb\",1:00\n", ts24Hour, 1, "'a b' is not a time"},
      {"9:00,10:00,\"two\nlines\"\n5:00,6:00,x,Pink\n", ts24Hour, 3, "'Pink' is not a colour"},
      {"5:00,6:00,x,Red,Zigzag\n", ts24Hour, 1, "'Zigzag' is not a pattern"},
      {"\n\n5:00,6:00,x,Red,Solid,#12345G\n", ts24Hour, 3, "'#12345G' is not a colour"},
      {"5:00,6:00,\"unclosed\n", ts24Hour, 1, "a quoted cell is not closed"},
      {"9:00 AM,10:00,x", tsMinSec, 1, "'9:00 AM' is not a time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    const SpreadsheetRows r = ReadSpreadsheetRows(c.Text, c.Scale);
    ASSERT_TRUE(r.Error);
    EXPECT_EQ(r.Error->Line, c.Line);
    EXPECT_EQ(r.Error->Reason, c.Reason);
  }
  // A long cell is shown cut short.
  const SpreadsheetRows longCell = ReadSpreadsheetRows(std::string(500, 'x'), ts24Hour);
  ASSERT_TRUE(longCell.Error);
  // The message keeps 40 of the 500 characters and adds three dots.
  EXPECT_EQ(longCell.Error->Reason, "'" + std::string(40, 'x') + "...' is not a time");
}

TEST(GiveDistinctColors, DiffersFromTheRowsAroundTheBlock) {
  EventTable t;
  t.Row(1).Foreground = {kDistinctRowColors[0], bsSolid};
  t.Row(3).Foreground = {clBlack, bsCross};
  t.Row(3).Background.Color = kDistinctRowColors[1];  // shown between the hatch lines
  // The list has one flag for each row of the block, starting at row 2; true asks for a colour.
  // Row 1 above has the first colour and row 3 below shows the second, so row 2 gets the third.
  GiveDistinctColors(t, 2, {true});
  EXPECT_EQ(t.Row(2).Foreground, (TBrush{kDistinctRowColors[2], bsSolid}));

  // A coloured row in the block keeps its colours and is not counted.
  EventTable u;
  u.Row(2).Foreground = {0x800000, bsSolid};
  // Only rows 1 and 3 ask for a colour and take the first and second; row 2 between them uses up
  // no place in the order.
  GiveDistinctColors(u, 1, {true, false, true});
  EXPECT_EQ(u.Row(1).Foreground.Color, kDistinctRowColors[0]);
  EXPECT_EQ(u.Row(2).Foreground.Color, 0x800000u);
  EXPECT_EQ(u.Row(3).Foreground.Color, kDistinctRowColors[1]);
  // The block may run past the last row.
  GiveDistinctColors(u, 180, {true, true});
  // The second flag would fall on row 181, which does not exist, and is passed over.
  EXPECT_EQ(u.Row(180).Foreground.Color, kDistinctRowColors[0]);
}

TEST(SpreadsheetFileText, WritesWhatImportsBackUnchanged) {
  EventTable t;
  t.Row(1).Start = "07:30";
  t.Row(1).Stop = "24:00";
  t.Row(1).Event = "Quoted, \"with\" marks";
  t.Row(1).Foreground = {0x0000FF, bsBDiagonal};
  t.Row(3).Start = "12:00";  // row 2 stays empty between
  t.Row(3).Event = " padded ";
  t.Row(3).Background = {RGBColor(0x12, 0x34, 0x56), bsClear};
  t.Row(4).Event = "caf\xE9";
  const std::string text = SpreadsheetFileText(t);
  // The file starts with the UTF-8 byte order mark, and the stored 1252 byte E9 is written as the
  // two bytes C3 A9. Empty row 2 is written with its default colours, so on import it is not a
  // blank record to be left out, and row 3 comes back as row 3. Rows after the last used one are
  // not written.
  EXPECT_EQ(text,
            "\xEF\xBB\xBF"
            "Start,Stop,Event,Foreground,Foreground Pattern,Background,Background Pattern\r\n"
            "07:30,24:00,\"Quoted, \"\"with\"\" marks\",Red,BDiagonal,White,Solid\r\n"
            ",,,Black,Solid,White,Solid\r\n"
            "12:00,,\" padded \",Black,Solid,#123456,Clear\r\n"
            ",,caf\xC3\xA9,Black,Solid,White,Solid\r\n");
  EventTable back;
  // The text goes back to code page 1252 before it is read, as the table stores its events in that
  // form.
  ASSERT_FALSE(ImportSpreadsheetRows(back, TableFileToCp1252(text), ts24Hour, std::nullopt, true));
  t.Row(3).Event = "padded";  // cells lose the blanks around them
  // All rows are compared, not just the four written, so the import must leave the rest of the
  // table empty.
  for (int r = 1; r <= kEventRowCount; ++r) EXPECT_EQ(back.Row(r), t.Row(r)) << r;

  // A one-digit hour is written with two; a fresh table is the header alone.
  t.Row(1).Start = " 7:30";
  EXPECT_NE(SpreadsheetFileText(t).find("\r\n07:30,"), std::string::npos);
  EXPECT_EQ(SpreadsheetFileText(EventTable{}),
            "\xEF\xBB\xBF"
            "Start,Stop,Event,Foreground,Foreground Pattern,Background,Background Pattern\r\n");
}
