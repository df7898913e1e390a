#pragma once
// What must hold after any table text has been read, whatever its bytes: the
// rows a reader stores are ones the clock can draw, and writing them out and
// reading that back changes nothing. A failed check aborts, which libFuzzer
// reports with the input that caused it.
#include <cstdio>
#include <cstdlib>

#include "core/TimeScale.h"
#include "table/EventTable.h"

inline void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "check failed: %s\n", what);
  std::abort();
}

inline void CheckStoredTimes(const EventTable& t) {
  for (int r = 1; r <= kEventRowCount; ++r) {
    const EventRow& row = t.Row(r);
    Check(row.Start.empty() || ParseClockTime(row.Start).has_value(), "stored Start the clock cannot read");
    Check(row.Stop.empty() || ParseClockTime(row.Stop).has_value(), "stored Stop the clock cannot read");
  }
}

// Rows as the table's own editing could leave them, so that moves by the
// readers show up in the written text.
inline void FillTable(EventTable& t) {
  for (int r = 1; r <= kEventRowCount; ++r) {
    EventRow& row = t.Row(r);
    row.Start = std::to_string(10 + r % 50) + ":00";
    row.Stop = r % 3 ? " 5:30" : "";
    row.Event = "row " + std::to_string(r);
    row.Foreground = {EventColors[r % EventColors.size()].Color, EventPatterns[r % EventPatterns.size()].Style};
  }
}
