/*
 * Turns a range of table rows into pages of positioned texts without touching a printer. Every
 * page opens with the underlined headings, then each row number the table accepts adds its
 * non-empty cells and moves one line down. The caller supplies the metrics, so they must belong to
 * the device that draws the result.
 */
#include "output/TablePrintLayout.h"

#include <cmath>

namespace {
// Each column's left edge, in character widths of the fixed-pitch face.
constexpr int kColumnChars[] = {8, 15, 23, 43, 60};
const char* const kHeadings[] = {"Start", "Stop", "Event", "Color", "Pattern"};

void Headings(PrintedPage& page, const TablePrintMetrics& m) {
  for (int c = 0; c < 5; ++c)
    page.Texts.push_back({kColumnChars[c] * m.CharWidth, 5 * m.LineHeight, kHeadings[c], true});
}
}  // namespace

// A point is 1/72 inch, so 600 dpi gives 100 pixels.
int TablePrintLineHeight(int dpiY) { return static_cast<int>(std::nearbyint(dpiY * 12.0 / 72.0)); }

std::vector<std::string> TablePrintColumns(const EventRow& row) {
  std::string color = ColorName(row.Foreground.Color).value_or("");
  if (row.Foreground.Style != bsSolid) color += "/" + ColorName(row.Background.Color).value_or("");
  return {row.Start.str(), row.Stop.str(), row.Event.str().substr(0, 18), color,
          PatternName(row.Foreground.Style, true).value_or("")};
}

std::vector<PrintedPage> LayOutTablePrint(const EventTable& table, int top, int bottom, const TablePrintMetrics& m) {
  std::vector<PrintedPage> pages(1);
  Headings(pages.back(), m);
  // A line height of nothing would never reach the page's end.
  const long long h = m.LineHeight > 0 ? m.LineHeight : 1;
  long long y = 6 * h;
  for (int n = top; n <= bottom; ++n) {
    if (!EventTable::IsRowNumber(n)) continue;
    const std::vector<std::string> cols = TablePrintColumns(table.Row(n));
    for (int c = 0; c < 5; ++c)
      if (!cols[c].empty())
        pages.back().Texts.push_back({kColumnChars[c] * m.CharWidth, static_cast<int>(y), cols[c], false});
    y += h;
    // Tested after a row is placed, so even a very short page takes one. With 100-pixel lines and
    // a height of 6600, rows run from 600 to 6000, 55 to a page.
    if (y >= m.PageHeight - 5 * h) {
      pages.emplace_back();
      Headings(pages.back(), m);
      y = 6 * h;
    }
  }
  return pages;
}
