#pragma once
// The three dial scales and the one conversion every renderer shares: a table
// time such as "12:30" becomes table units, then clock units (a tenth of a
// degree of the dial, 3600 to a full turn), then an angle in radians.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum TimeScale { tsMinSec, tsHourMin, ts24Hour };

constexpr int kClockUnitsPerTurn = 3600;

// 1, 5 or 2.5: table units to clock units.
float ScaleMultiplierOf(TimeScale scale);
// "Minute-Second (00:00 - 60:00)" and so on: the Format Clock button captions.
const char* ScaleButtonCaption(TimeScale scale);
// "Minute-Second (00:00-60:00)" and so on: the table window's scale caption.
const char* ScaleTableCaption(TimeScale scale);

// "a:b" with a and b decimal numbers, each possibly led by blanks, gives
// a * 60 + b. Anything else (no colon, an empty, signed or non-digit part,
// trailing blanks, more than nine digits) cannot be read: no value.
std::optional<std::int32_t> ParseClockTime(std::string_view text);

// trunc(table units * multiplier), in extended precision.
std::int32_t ClockUnits(std::int32_t tableUnits, float scaleMultiplier);

// While u > 3300, subtract a turn: the last five minutes of the dial become
// small negative values that end next to 12 o'clock.
std::int32_t WrapClockUnits(std::int32_t u);

// Wraps u, then (u / 10 - correction) * 0.0175 radians; the factor is not
// pi / 180, and the stepped correction is what lands 59:59 on the 00:00 angle.
long double ClockAngle(std::int32_t clockUnits);

// A table time text straight to its wrapped clock units, or no value.
std::optional<std::int32_t> ClockUnitsOfText(std::string_view text, float scaleMultiplier);

// n >= 0 table units as "MM:SS" with at least two digits each (05:07, 120:00).
std::string FormatClockTime(std::int64_t n);

// Angles of the primary ticks (12, or 24 on the 2.5 scale) and of the 48
// secondary ticks, clockwise from 12 o'clock.
std::vector<long double> PrimaryTickAngles(float scaleMultiplier);
std::vector<long double> SecondaryTickAngles();

// A point on a circle of radius r about (cx, cy): rounded, halves to even.
struct CirclePoint {
  int x;
  int y;
  friend bool operator==(const CirclePoint&, const CirclePoint&) = default;
};
CirclePoint PointOnCircle(long double theta, int r, int cx, int cy);

// The cosine and sine of one angle, worked out once for its points at
// several radii: the same points as PointOnCircle.
struct CircleDirection {
  long double cos, sin;
  explicit CircleDirection(long double theta);
  CirclePoint At(int r, int cx, int cy) const;
};

// CircleDirection(ClockAngle(clockUnits)), and the directions of the tick
// angles, from tables made once: the extended-precision sine and cosine
// cost more than drawing a thin wedge.
CircleDirection ClockDirection(std::int32_t clockUnits);
const std::vector<CircleDirection>& PrimaryTickDirections(float scaleMultiplier);
const std::vector<CircleDirection>& SecondaryTickDirections();
