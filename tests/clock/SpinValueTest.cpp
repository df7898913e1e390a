/*
 * Checks, without any widget, how text becomes a spin value, how a value is clamped and how it is
 * shown. One range has bounds; the other has equal ends and so none.
 */
#include <gtest/gtest.h>

#include "clock/SpinValue.h"

namespace {
// The fields are minimum, maximum, step and decimals.
const SpinRange kInches{0.1, 99.9, 0.1, 1};
const SpinRange kTicks{0, 0, 1, 0};

TEST(SpinValue, TextReadsAsANumberOrTheMinimum) {
  struct Case {
    const char* text;
    SpinRange range;
    Extended want;  // typed text reads in extended precision
  } cases[] = {
      {"8.27", kInches, 8.27L}, {"  4 ", kInches, 4},  {"+2.5", kInches, 2.5}, {"3,5", kInches, 3.5},
      {"150", kInches, 150},    {"-7", kTicks, -7},    {"3e9", kTicks, 3e9},   {"3000000000", kTicks, 3e9},
      {"abc", kInches, 0.1},    {"", kInches, 0.1},    {"4x", kInches, 0.1},   {"-", kTicks, 0},
      {"inf", kTicks, 0},       {"nan", kInches, 0.1}, {"1e99999", kTicks, 0}, {"1.2.3", kInches, 0.1},
      {"0x10", kTicks, 0},
  };
  // Reading does not clamp: "150" stays 150 above a maximum of 99.9. Infinity, NaN, hex and
  // overflowing numbers count as unreadable and give the minimum.
  for (const auto& c : cases) EXPECT_EQ(SpinValueOfText(c.text, c.range), c.want) << c.text;
}

TEST(SpinValue, OnlyBoundedRangesClamp) {
  EXPECT_EQ(ClampSpinValue(150, kInches), 99.9);
  EXPECT_EQ(ClampSpinValue(0, kInches), 0.1);
  EXPECT_EQ(ClampSpinValue(8.27, kInches), 8.27);
  EXPECT_EQ(ClampSpinValue(-3e12, kTicks), -3e12);
}

TEST(SpinValue, ShowsTheFieldsDecimals) {
  EXPECT_EQ(SpinText(8.27, kInches), "8.3");
  EXPECT_EQ(SpinText(99, kInches), "99.0");
  EXPECT_EQ(SpinText(-10, kTicks), "-10");
  EXPECT_EQ(SpinText(3e9, kTicks), "3000000000");
  // Whole-number fields show the value they apply, truncated toward zero.
  EXPECT_EQ(SpinText(2.7, kTicks), "2");
  EXPECT_EQ(SpinText(-10.9, kTicks), "-10");
  EXPECT_EQ(SpinText(-0.5, kTicks), "0");
  // 3.25 is exact in binary, and this tie goes to the even digit.
  EXPECT_EQ(SpinText(3.25, kInches), "3.2");
}
}  // namespace
