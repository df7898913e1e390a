// Paste of any clipboard text into a filled table.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "TableChecks.h"
#include "core/Cp1252.h"
#include "table/TableText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The clipboard hands over Unicode text; the rows take single bytes.
  const std::string text = Utf8ToCp1252(std::string_view(reinterpret_cast<const char*>(data), size));
  EventTable t;
  FillTable(t);
  const int at = 1 + static_cast<int>(size % kEventRowCount);
  const EventTable before = t;
  const PasteOutcome out = PasteRows(t, at, text);
  Check(out.Lines == CountLines(text), "line count");
  CheckStoredTimes(t);
  if (out.Error) {
    // A refused paste leaves every row as it was.
    for (int r = 1; r <= kEventRowCount; ++r) Check(t.Row(r) == before.Row(r), "a refused paste changed a row");
    return 0;
  }

  // Every row the paste reached copies and pastes back to the same line.
  const int last = static_cast<int>(std::min<std::size_t>(kEventRowCount, at - 1 + out.Lines));
  for (int r = at; r <= last; ++r) {
    const std::string line = RowLine(t.Row(r));
    Check(line.size() == kRowLineLength, "row line length");
    EventRow back;
    Check(!ReadRowLine(line, back), "copied row fails to paste");
    Check(RowLine(back) == line, "copy and paste changed the row");
  }
  return 0;
}
