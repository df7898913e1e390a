#pragma once
// The arithmetic of a numeric spin field: its range, how typed text reads as
// a number, and bringing a value into range.
#include <string>
#include <string_view>

#include "core/Extended.h"

struct SpinRange {
  double Min = 0;
  double Max = 0;
  double Step = 1;
  int Decimals = 0;  // digits shown after the point
  // Equal bounds mean the field takes any value.
  bool Bounded() const { return Min != Max; }
};

// The number a field's text reads as: blanks around it ignored, "." or ","
// as the decimal point, an exponent allowed. A text that is no finite number
// counts as the range's minimum.
Extended SpinValueOfText(std::string_view text, const SpinRange& range);
// Into [Min, Max] for a bounded range; unchanged otherwise. Not-a-number
// (from a damaged document) counts as the minimum.
Extended ClampSpinValue(Extended value, const SpinRange& range);
// The text a field shows for a value: fixed-point, Decimals digits; a
// whole-number field (no decimals) drops the fraction.
std::string SpinText(Extended value, const SpinRange& range);
