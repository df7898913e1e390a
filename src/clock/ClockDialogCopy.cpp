/*
 * Copies the settings and narrows six measurements to float precision; everything else passes
 * unchanged.
 */
#include "clock/ClockDialogCopy.h"

#include <cmath>

namespace {
Extended Single(Extended v) { return static_cast<float>(v); }
}  // namespace

ClockSettings CancelCopyOf(const ClockSettings& shown) {
  ClockSettings c = shown;
  c.Top = Single(shown.Top);
  c.Left = Single(shown.Left);
  // Narrowing comes first: 7.999999999 becomes 8 as a float and stays 8, where truncating first
  // would give 7.
  c.TickLength = std::trunc(Single(shown.TickLength));
  c.SecondaryTick = std::trunc(Single(shown.SecondaryTick));
  c.Diameter = Single(shown.Diameter);
  c.ClockLineWidth = Single(shown.ClockLineWidth);
  return c;
}
