#pragma once
// The printed listing of table rows: five fixed-pitch columns under
// underlined headings, repeated on every page. Laid out in printer pixels of
// the printable area; the printer only draws the texts.
#include <string>
#include <vector>

#include "table/EventTable.h"

struct PrintedText {
  int X = 0;
  int Y = 0;         // top of the text
  std::string Text;  // Windows-1252, as the rows hold it
  bool Underline = false;
};

struct PrintedPage {
  std::vector<PrintedText> Texts;
};

struct TablePrintMetrics {
  int LineHeight = 0;  // 12 points in printer pixels
  int CharWidth = 0;   // of the fixed-pitch face at that size
  int PageHeight = 0;  // of the printable area
};

// The line height of 12 points at dpiY pixels per inch, rounded.
int TablePrintLineHeight(int dpiY);

// Rows top to bottom (1-based, inclusive), empty ones included.
std::vector<PrintedPage> LayOutTablePrint(const EventTable& table, int top, int bottom, const TablePrintMetrics& m);

// The five texts of a row: Start, Stop, the first 18 characters of Event,
// the colour (foreground, and "/" background for a hatch) and the padded
// pattern name.
std::vector<std::string> TablePrintColumns(const EventRow& row);
