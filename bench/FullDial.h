#pragma once
// 180 rows of 20 seconds each for the clock benchmarks: the whole dial,
// every pattern and colour.
#include "core/TimeScale.h"
#include "table/EventTable.h"

namespace bench {

inline EventTable FullDial() {
  EventTable t;
  for (int n = 1; n <= kEventRowCount; ++n) {
    EventRow& row = t.Row(n);
    row.Start = FormatClockTime((n - 1) * 20);
    row.Stop = FormatClockTime(n * 20);
    row.Foreground = {EventColors[n % EventColors.size()].Color, EventPatterns[n % EventPatterns.size()].Style};
    row.Background = {EventColors[(n * 7 + 3) % EventColors.size()].Color, bsSolid};
  }
  return t;
}

}  // namespace bench
