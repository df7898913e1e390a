#pragma once
// Event rows as spreadsheets write them: tab-separated text (what a
// spreadsheet puts on the clipboard, .tsv files) and comma- or
// semicolon-separated text with quoted cells (.csv files). Columns Start,
// Stop, Event, then optionally the foreground colour and pattern and the
// background colour and pattern; a first line of column names says their
// order. Works on Windows-1252 text, as the table holds it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TimeScale.h"
#include "table/EventTable.h"
#include "table/TableText.h"

// '\t' when the first line holds a tab outside quotes; otherwise ';' when
// that line holds at least as many semicolons as commas (and one at all),
// as spreadsheets write where the comma is the decimal mark; else ','.
char DetectSeparator(std::string_view text);

// One record of separated text: the cells and the 1-based line it starts on.
struct TextRecord {
  std::size_t Line = 0;
  std::vector<std::string> Cells;
};
struct SplitOutcome {
  std::vector<TextRecord> Records;
  std::optional<TableTextError> Error;  // a quoted cell that is never closed
};
// Records as RFC 4180 has them: a cell that begins with a quote runs to the
// next lone quote, holding separators and line ends, and "" inside it is one
// quote. Lines end at CR LF, LF or a CR alone; an empty remainder after the
// last line end is no record. Unquoted cells lose the blanks around them.
// Cells after the first kMaxCells of a record are dropped.
constexpr std::size_t kMaxCells = 64;
SplitOutcome SplitRecords(std::string_view text, char separator);

// A spreadsheet's time cell as the table stores it ("07:30"), "" for an
// empty cell, or no value when it is not a time the scale's dial can show.
// H:MM, HH:MM, H:MM:SS (seconds rounded to the minute on the hour scales),
// either with AM or PM on the hour scales, and day fractions (0.3125 is
// 07:30; the decimal mark may be a comma). On the minute scale two parts are
// minutes and seconds, as the table writes them, and three parts are hours,
// minutes and seconds; the time may not pass 60:00. On the hour scales it may
// not pass 24:00.
std::optional<std::string> SpreadsheetTime(std::string_view cell, TimeScale scale);

// True when the text's first line that is not empty is a row line of the
// fixed-column clipboard format: no tab, the Start field of digits and
// blanks and a blank after it. Paste reads such text as the fixed-column
// format, anything else as spreadsheet text.
bool LooksLikeRowLines(std::string_view text);

struct SpreadsheetRow {
  std::size_t Line = 0;
  EventRow Row;          // a new row's colours where no colour cell was given
  bool Colored = false;  // a colour or pattern cell was given
};
struct SpreadsheetRows {
  std::vector<SpreadsheetRow> Rows;
  std::optional<TableTextError> Error;  // Reason: "'25:00' is not a time"
};
// Every record that is not all blank becomes a row; the first is skipped
// when it names columns. separator: as DetectSeparator finds when none.
SpreadsheetRows ReadSpreadsheetRows(std::string_view text, TimeScale scale, std::optional<char> separator = {});

// --- into the table ---

// Import of spreadsheet text: the rows from row 1 on, in a table of their
// own (table is replaced only on success). A row without colour cells takes
// a new row's colours, or distinct ones (RowPalette.h) when distinctColors
// holds. More rows than the table holds fail on the first one past row 180.
std::optional<TableTextError> ImportSpreadsheetRows(EventTable& table, std::string_view text, TimeScale scale,
                                                    std::optional<char> separator, bool distinctColors);

// Paste of clipboard text at row `at`: the fixed-column row lines when the
// text looks like them (LooksLikeRowLines), else spreadsheet text, whose rows
// go into a gap opened for them as row lines do (rows past 180 are dropped
// the same way). A bad line refuses the whole paste and leaves the table as
// it was; Lines is the number of rows the text gave.
PasteOutcome PasteTableText(EventTable& table, int at, std::string_view text, TimeScale scale, bool distinctColors);

// --- writing ---

// The table as a spreadsheet file: UTF-8 with a byte-order mark, a header
// line of the column names, then rows 1 to the last one that is not empty
// (empty ones between as cells that read back as empty rows), each ended by
// CR LF. Times two digits each side of the colon, colours and patterns by
// name (a colour the list does not hold as #RRGGBB), cells quoted where they
// must be. ImportSpreadsheetRows reads it back into the same rows.
std::string SpreadsheetFileText(const EventTable& table);
