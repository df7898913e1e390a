// Import of any file bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "TableChecks.h"
#include "table/TableText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EventTable t;
  FillTable(t);
  const EventTable before = t;
  const auto err = ImportRows(t, std::string_view(reinterpret_cast<const char*>(data), size));
  CheckStoredTimes(t);
  if (err) {
    // A refused file leaves every row as it was.
    Check(err->Line >= 1, "error without a line");
    for (int r = 1; r <= kEventRowCount; ++r) Check(t.Row(r) == before.Row(r), "a refused import changed a row");
    return 0;
  }

  // What was imported exports and imports back unchanged; an export that
  // happens to read as UTF-8 (1252 text like "Ã©") is read as such and only
  // has to import.
  const std::string exported = TableFileText(t);
  if (exported.empty()) return 0;
  EventTable again;
  Check(!ImportRows(again, exported), "exported rows fail to import");
  if (TableFileToCp1252(exported) == exported)
    Check(TableFileText(again) == exported, "export and import changed the rows");
  return 0;
}
