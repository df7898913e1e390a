// Import of any file bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "TableChecks.h"
#include "table/TableText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EventTable t;
  FillTable(t);
  ImportRows(t, std::string_view(reinterpret_cast<const char*>(data), size));
  CheckStoredTimes(t);

  // Whatever was stored before a failure exports and imports back unchanged.
  const std::string exported = TableFileText(t);
  if (exported.empty()) return 0;
  EventTable again;
  Check(!ImportRows(again, exported), "exported rows fail to import");
  Check(TableFileText(again) == exported, "export and import changed the rows");
  return 0;
}
