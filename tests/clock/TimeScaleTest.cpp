/*
 * Checks the arithmetic that takes a time from text to a place on the dial. A text is parsed to a
 * count of its smaller unit, multiplied by the scale (1, 5 or 2.5), cut to a whole number and
 * wrapped into one turn of 3600 units, which then gives an angle and its cosine and sine. Tick
 * angles and the direction tables are held to the same formulas.
 */
#include "core/TimeScale.h"

#include <gtest/gtest.h>

#include <cmath>

// The value is 60 times the first number plus the second, with no limit of 59: 99:99 gives 5940 +
// 99 = 6039. Blanks may lead a number but not trail it. 999999999:00 is refused, as 60 times that
// does not fit 32 bits.
TEST(ParseClockTime, ReadsNormalisedAndBlankLedTimes) {
  struct Case {
    const char* text;
    std::optional<int> want;
  } cases[] = {{"12:30", 750},
               {" 5:07", 307},
               {"50: 0", 3000},
               {"99:99", 6039},
               {"00:00", 0},
               {"7:5", 425},
               {"", std::nullopt},
               {"1230", std::nullopt},
               {"12 :30", std::nullopt},
               {"12:3 ", std::nullopt},
               {"  :  ", std::nullopt},
               {"ab:cd", std::nullopt},
               {"-1:00", std::nullopt},
               {"+1:00", std::nullopt},
               {"1:2:3", std::nullopt},
               {"1234567890:00", std::nullopt},
               {"999999999:00", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ParseClockTime(c.text), c.want) << '"' << c.text << '"';
}

// Wrapping keeps units from -299 to 3300. 55:01 is 3301, one too many, and becomes 3301 - 3600 =
// -299; 11:59 is 719 * 5 = 3595 and becomes -5. On the 24-hour scale 00:03 is 7.5, cut to 7.
TEST(ClockUnits, TruncateAndWrapPerScale) {
  struct Case {
    const char* text;
    TimeScale scale;
    int want;
  } cases[] = {{"00:00", tsMinSec, 0},    {"60:00", tsMinSec, 0},    {"12:00", tsHourMin, 0},
               {"24:00", ts24Hour, 0},    {"55:00", tsMinSec, 3300}, {"55:01", tsMinSec, -299},
               {"99:99", tsMinSec, 2439}, {"11:59", tsHourMin, -5},  {"00:01", ts24Hour, 2},
               {"00:02", ts24Hour, 5},    {"00:03", ts24Hour, 7}};
  for (const auto& c : cases)
    EXPECT_EQ(ClockUnitsOfText(c.text, ScaleMultiplierOf(c.scale)), c.want) << c.text << " scale " << c.scale;
}

TEST(ClockUnits, EveryScaleTruncatesTheExactProduct) {
  // Negative units too, which a table never holds but the arithmetic takes.
  int wrong = 0;
  for (float scale : {1.0f, 5.0f, 2.5f})
    for (std::int32_t u = -20000; u <= 400000; u += 7)
      wrong += ClockUnits(u, scale) != static_cast<std::int32_t>(static_cast<long double>(u) * scale);
  EXPECT_EQ(wrong, 0);
  // The largest input whose fivefold product still fits: 429496729 * 5 = 2147483645. A product
  // worked out in float would lose its last digits. The next check shows cutting toward zero, as
  // -17.5 gives -17 and not -18.
  EXPECT_EQ(ClockUnits(INT32_MAX / 5, 5.0f), INT32_MAX / 5 * 5);
  EXPECT_EQ(ClockUnits(-7, 2.5f), -17);
}

// Ten units are one degree, and a degree counts as 0.0175 radians. From 0 up, 90 degrees are taken
// off, so 900 units lie at angle 0. Negative units take off less, in steps: 89 at -54, 89.1 at
// -53, 89.9 at -5.
TEST(ClockAngle, UsesTheDialFactorAndSteppedCorrection) {
  struct Case {
    int u;
    long double theta;
  } cases[] = {{0, -1.575L},
               {900, 0.0L},
               {1800, 1.575L},
               {3300, 4.2L},
               {3301, -2.08075L},
               {-1, -1.575L},
               {-54, (-5.4L - 89) * 0.0175L},
               {-53, (-5.3L - 89.1L) * 0.0175L},
               {-6, (-0.6L - 89.8L) * 0.0175L},
               {-5, (-0.5L - 89.9L) * 0.0175L},
               {3600, -1.575L}};
  for (const auto& c : cases)
    EXPECT_NEAR(static_cast<double>(ClockAngle(c.u)), static_cast<double>(c.theta), 1e-12) << c.u;
}

TEST(ClockAngle, HugeUnitsWrapWithoutLooping) {
  EXPECT_EQ(WrapClockUnits(2147483647), WrapClockUnits(2147483647 - 3600 * 100000));
  EXPECT_EQ(WrapClockUnits(6900), 3300);
  EXPECT_EQ(WrapClockUnits(6901), -299);
  EXPECT_LE(WrapClockUnits(2147483647), 3300);
  EXPECT_GE(WrapClockUnits(2147483647), -299);
}

TEST(FormatClockTime, PadsToTwoDigitsEach) {
  EXPECT_EQ(FormatClockTime(3600), "60:00");
  EXPECT_EQ(FormatClockTime(65), "01:05");
  EXPECT_EQ(FormatClockTime(7200), "120:00");
  EXPECT_EQ(FormatClockTime(307), "05:07");
}

// Primaries stand 30 degrees apart, or 15 on the 24-hour scale. The 48 secondaries are the 60
// minute marks less the 12 primaries, so the first is at 6 degrees.
TEST(TickAngles, TwelveOrTwentyFourPrimariesAndFortyEightSecondaries) {
  auto minute = PrimaryTickAngles(1.0f);
  ASSERT_EQ(minute.size(), 12u);
  EXPECT_NEAR(static_cast<double>(minute[0]), -1.575, 1e-12);
  EXPECT_NEAR(static_cast<double>(minute[3]), 0.0, 1e-12);  // 3 o'clock
  EXPECT_EQ(PrimaryTickAngles(5.0f).size(), 12u);
  auto day = PrimaryTickAngles(2.5f);
  ASSERT_EQ(day.size(), 24u);
  EXPECT_NEAR(static_cast<double>(day[1]), (15.0 - 90) * 0.0175, 1e-12);
  auto secondary = SecondaryTickAngles();
  ASSERT_EQ(secondary.size(), 48u);
  EXPECT_NEAR(static_cast<double>(secondary[0]), (6.0 - 90) * 0.0175, 1e-12);
}

TEST(PointOnCircle, RoundsHalvesToEven) {
  // cos(0) * 5 = 5 exactly; a point at 3 o'clock.
  EXPECT_EQ(PointOnCircle(0.0L, 5, 100, 100), (CirclePoint{105, 100}));
  // r = 3 at 60 degrees of true geometry: cos = 0.5 -> 1.5 rounds to 2.
  EXPECT_EQ(PointOnCircle(std::acos(0.5L), 3, 0, 0).x, 2);
}

TEST(ClockDirection, TabledDirectionsAreThoseOfTheirAngles) {
  // Every unit a table time can give, the wrap on either side of 3300, and
  // units below the table, which are worked out on the spot.
  const auto same = [](const CircleDirection& a, const CircleDirection& b) { return a.cos == b.cos && a.sin == b.sin; };
  int wrong = 0;
  for (std::int32_t u = -700; u <= 8000; ++u) wrong += !same(ClockDirection(u), CircleDirection(ClockAngle(u)));
  EXPECT_EQ(wrong, 0);
  for (float scale : {1.0f, 5.0f, 2.5f}) {
    const auto angles = PrimaryTickAngles(scale);
    const auto& directions = PrimaryTickDirections(scale);
    ASSERT_EQ(directions.size(), angles.size());
    for (size_t i = 0; i < angles.size(); ++i) EXPECT_TRUE(same(directions[i], CircleDirection(angles[i])));
  }
  const auto secondary = SecondaryTickAngles();
  ASSERT_EQ(SecondaryTickDirections().size(), secondary.size());
  for (size_t i = 0; i < secondary.size(); ++i)
    EXPECT_TRUE(same(SecondaryTickDirections()[i], CircleDirection(secondary[i])));
}
