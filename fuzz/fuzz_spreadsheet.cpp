// Spreadsheet text of any bytes, pasted into a filled table and imported, on
// each of the three scales.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "TableChecks.h"
#include "table/SpreadsheetText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TimeScale scale = static_cast<TimeScale>(size % 3);
  const bool distinct = size % 2 == 0;
  EventTable t;
  FillTable(t);
  const EventTable before = t;

  const SpreadsheetRows read = ReadSpreadsheetRows(text, scale);
  for (const SpreadsheetRow& row : read.Rows) {
    Check(row.Line >= 1, "row without a line");
    // Every time a spreadsheet gives is one the clock reads and the reader
    // takes back as it is.
    for (const auto* time : {&row.Row.Start, &row.Row.Stop}) {
      if (time->empty()) continue;
      Check(ParseClockTime(*time).has_value(), "a time the clock cannot read");
      Check(SpreadsheetTime(*time, scale) == time->str(), "a stored time reads back otherwise");
    }
  }
  if (read.Error) Check(read.Error->Line >= 1 && !read.Error->Reason.empty(), "an error without line or reason");

  const int at = 1 + static_cast<int>(size % kEventRowCount);
  const PasteOutcome out = PasteTableText(t, at, text, scale, distinct);
  CheckStoredTimes(t);
  if (out.Error)
    for (int r = 1; r <= kEventRowCount; ++r) Check(t.Row(r) == before.Row(r), "a refused paste changed a row");

  EventTable imported = before;
  const auto err = ImportSpreadsheetRows(imported, text, scale, std::nullopt, distinct);
  CheckStoredTimes(imported);
  if (err)
    for (int r = 1; r <= kEventRowCount; ++r) Check(imported.Row(r) == before.Row(r), "a refused import changed a row");
  return 0;
}
