#include "clock/SpinValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

Extended SpinValueOfText(std::string_view text, const SpinRange& range) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  std::string s(text);
  if (!s.empty() && s.front() == '+') s.erase(0, 1);
  std::replace(s.begin(), s.end(), ',', '.');
  // from_chars also reads "inf" and "nan"; no field holds those.
  if (s.empty() || s.find_first_of("iInN") != std::string::npos) return range.Min;
  Extended v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return range.Min;
  return v;
}

Extended ClampSpinValue(Extended value, const SpinRange& range) {
  if (std::isnan(value)) return range.Min;
  if (!range.Bounded()) return value;
  return std::clamp<Extended>(value, std::min(range.Min, range.Max), std::max(range.Min, range.Max));
}

std::string SpinText(Extended value, const SpinRange& range) {
  // A whole-number field shows the number its value counts as when applied:
  // the fraction dropped, not rounded (2.7 pixels draw 2 pixels wide).
  if (range.Decimals <= 0) value = std::trunc(value) + 0.0L;  // + 0.0: no "-0"
  const int decimals = std::clamp(range.Decimals, 0, 15);
  // An extended value may have nearly 5000 digits before the point.
  std::string text(static_cast<size_t>(std::snprintf(nullptr, 0, "%.*Lf", decimals, value)), '\0');
  std::snprintf(text.data(), text.size() + 1, "%.*Lf", decimals, value);
  return text;
}
