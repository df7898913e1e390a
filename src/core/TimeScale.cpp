/*
 * Turns table time text into clock units, angles and rounded pixel points for the dial, and
 * formats table units back to text. ClockUnitsOfText chains the first steps: parse, multiply by
 * the scale, wrap. ClockDirection then gives the cosine and sine for a wrapped value, and At
 * places a point at a radius. The direction tables are function-local statics filled from the same
 * angle functions on first use and only read afterwards, so a formula and its table cannot drift
 * apart.
 */
#include "core/TimeScale.h"

#include <cmath>

#include "core/Rounding.h"

float ScaleMultiplierOf(TimeScale scale) {
  switch (scale) {
    case tsHourMin: return 5.0f;
    case ts24Hour: return 2.5f;
    case tsMinSec: break;
  }
  return 1.0f;
}

const char* ScaleButtonCaption(TimeScale scale) {
  switch (scale) {
    case tsHourMin: return "Hour-Minute (00:00 - 12:00)";
    case ts24Hour: return "24 hour (00:00 - 24:00)";
    case tsMinSec: break;
  }
  return "Minute-Second (00:00 - 60:00)";
}

const char* ScaleTableCaption(TimeScale scale) {
  switch (scale) {
    case tsHourMin: return "Hour-Minute (00:00-12:00)";
    case ts24Hour: return "24 Hour (00:00-24:00)";
    case tsMinSec: break;
  }
  return "Minute-Second (00:00-60:00)";
}

namespace {
// Leading blanks, then one to nine digits, then the end.
std::optional<std::int32_t> ParseNumber(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  // Nine digits reach at most 999,999,999, which fits v. An empty or all-blank part stops here
  // too; a blank after a digit fails the digit test below.
  if (i == s.size() || s.size() - i > 9) return std::nullopt;
  std::int32_t v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}
}  // namespace

// "12:30" gives 12 * 60 + 30 = 750. The second part is not held to 59, so "1:75" gives 135. A
// second colon stays in the second part and fails there as a non-digit.
std::optional<std::int32_t> ParseClockTime(std::string_view text) {
  size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  auto a = ParseNumber(text.substr(0, colon));
  auto b = ParseNumber(text.substr(colon + 1));
  if (!a || !b) return std::nullopt;
  std::int64_t v = static_cast<std::int64_t>(*a) * 60 + *b;
  // Nine digits before the colon could pass 32 bits.
  if (v > INT32_MAX / 5) return std::nullopt;
  // The limit is 429,496,729, so five times a parsed time still fits 32 bits in ClockUnits.
  return static_cast<std::int32_t>(v);
}

std::int32_t ClockUnits(std::int32_t tableUnits, float scaleMultiplier) {
  // The three scales' products are whole numbers or halves, so integers give
  // them exactly and much sooner than extended precision does.
  const std::int64_t u = tableUnits;
  if (scaleMultiplier == 1.0f) return tableUnits;
  if (scaleMultiplier == 5.0f && u * 5 >= INT32_MIN && u * 5 <= INT32_MAX) return static_cast<std::int32_t>(u * 5);
  // 3 units give 15 / 2 = 7: integer division drops the half toward zero, as Trunc does. When u *
  // 5 passes 32 bits, the general path below takes over.
  if (scaleMultiplier == 2.5f && u * 5 >= INT32_MIN && u * 5 <= INT32_MAX) return static_cast<std::int32_t>(u * 5 / 2);
  return Trunc(static_cast<long double>(tableUnits) * static_cast<long double>(scaleMultiplier));
}

std::int32_t WrapClockUnits(std::int32_t u) {
  // Same result as subtracting a turn at a time, without looping over
  // billions of turns.
  std::int64_t v = u;
  // The division rounds up, so 3300 stays, 3301 loses one turn and becomes -299, and 6901 loses
  // two and becomes -299 as well. Negative input is left as it is.
  if (v > 3300) v -= ((v - 3300 + kClockUnitsPerTurn - 1) / kClockUnitsPerTurn) * kClockUnitsPerTurn;
  return static_cast<std::int32_t>(v);
}

long double ClockAngle(std::int32_t clockUnits) {
  std::int32_t u = WrapClockUnits(clockUnits);
  long double degrees = static_cast<long double>(u) * (1.0L / 60.0L) * 6.0L;
  long double c;
  // 3599 wraps to -1, which is -0.1 degrees; less 89.9 that is -90, the same as 0 units give. The
  // correction shrinks by 0.1 for six units at a time and stays at 89 from -54 down.
  if (u >= 0)
    c = 90.0L;
  else if (u <= -54)
    c = 89.0L;
  else if (u <= -48)
    c = 89.1L;
  else if (u <= -42)
    c = 89.2L;
  else if (u <= -36)
    c = 89.3L;
  else if (u <= -30)
    c = 89.4L;
  else if (u <= -24)
    c = 89.5L;
  else if (u <= -18)
    c = 89.6L;
  else if (u <= -12)
    c = 89.7L;
  else if (u <= -6)
    c = 89.8L;
  else
    c = 89.9L;
  return (degrees - c) * 0.0175L;
}

std::optional<std::int32_t> ClockUnitsOfText(std::string_view text, float scaleMultiplier) {
  auto t = ParseClockTime(text);
  if (!t) return std::nullopt;
  return WrapClockUnits(ClockUnits(*t, scaleMultiplier));
}

namespace {
std::string TwoDigits(std::int64_t v) {
  std::string s = std::to_string(v);
  return v < 10 ? "0" + s : s;
}
}  // namespace

std::string FormatClockTime(std::int64_t n) { return TwoDigits(n / 60) + ":" + TwoDigits(n % 60); }

std::vector<long double> PrimaryTickAngles(float scaleMultiplier) {
  std::vector<long double> out;
  const float step = scaleMultiplier == 2.5f ? 2.5f : 5.0f;
  // Multiples of 2.5 are exact in a float, so the loop adds up no error and stops after 12 or 24
  // ticks.
  for (float m = 0; m < 60; m += step) out.push_back((static_cast<long double>(m) * 6 - 90) * 0.0175L);
  return out;
}

std::vector<long double> SecondaryTickAngles() {
  std::vector<long double> out;
  for (int i = 0; i < 60; ++i)
    if (i % 5 != 0) out.push_back(static_cast<long double>(i * 6 - 90) * 0.0175L);
  return out;
}

CirclePoint PointOnCircle(long double theta, int r, int cx, int cy) { return CircleDirection(theta).At(r, cx, cy); }

// std:: is needed here: inside the struct, plain cos and sin name the members.
CircleDirection::CircleDirection(long double theta) : cos(std::cos(theta)), sin(std::sin(theta)) {}

// The centre is added after rounding, so a shape keeps its form wherever it stands. An offset of
// 10.5 rounds to 10 and gives 11 about centre 1; rounding the sum 11.5 would give 12.
CirclePoint CircleDirection::At(int r, int cx, int cy) const { return {Round(cos * r) + cx, Round(sin * r) + cy}; }

namespace {
// Wrapped clock units of times a table can hold run from just below zero
// (the last five minutes) to 3300.
constexpr std::int32_t kFirstTabledUnit = -kClockUnitsPerTurn + 3301;

std::vector<CircleDirection> DirectionsOf(const std::vector<long double>& angles) {
  std::vector<CircleDirection> out;
  out.reserve(angles.size());
  for (long double theta : angles) out.emplace_back(theta);
  return out;
}
}  // namespace

CircleDirection ClockDirection(std::int32_t clockUnits) {
  // Holds 3600 directions, for -299 to 3300, with -299 at index 0.
  static const std::vector<CircleDirection> table = [] {
    std::vector<long double> angles;
    for (std::int32_t u = kFirstTabledUnit; u <= 3300; ++u) angles.push_back(ClockAngle(u));
    return DirectionsOf(angles);
  }();
  const std::int32_t u = WrapClockUnits(clockUnits);
  // Wrapping does not raise negative input, so a value below -299 has no entry and is worked out
  // directly.
  if (u >= kFirstTabledUnit) return table[static_cast<std::size_t>(u - kFirstTabledUnit)];
  return CircleDirection(ClockAngle(u));
}

const std::vector<CircleDirection>& PrimaryTickDirections(float scaleMultiplier) {
  // The 1 and 5 scales have the same twelve ticks and share one table.
  static const std::vector<CircleDirection> hours = DirectionsOf(PrimaryTickAngles(1.0f));
  static const std::vector<CircleDirection> halfHours = DirectionsOf(PrimaryTickAngles(2.5f));
  return scaleMultiplier == 2.5f ? halfHours : hours;
}

const std::vector<CircleDirection>& SecondaryTickDirections() {
  static const std::vector<CircleDirection> directions = DirectionsOf(SecondaryTickAngles());
  return directions;
}
