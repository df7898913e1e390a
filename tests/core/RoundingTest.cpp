/*
 * Pins down the integer conversions at their edges: ties, signs, the limits of 32 bits, NaN and a
 * zero divisor.
 */
#include "core/Rounding.h"

#include <gtest/gtest.h>

TEST(Rounding, RoundGoesToEvenOnTies) {
  struct Case {
    long double x;
    int want;
  } cases[] = {{2.5L, 2},
               {3.5L, 4},
               {-2.5L, -2},
               {17.5L, 18},
               {18.5L, 18},
               {0.49L, 0},
               {-1.51L, -2},
               {2147483647.4L, INT32_MAX},
               {-2147483648.4L, INT32_MIN},
               // Beyond the range, and NaN: the lowest integer.
               {2147483647.6L, INT32_MIN},
               {-3e9L, INT32_MIN},
               {1e30L, INT32_MIN},
               {NAN, INT32_MIN}};
  for (auto c : cases) EXPECT_EQ(Round(c.x), c.want) << static_cast<double>(c.x);
  // The result needs more than 32 bits, so the 32-bit Round would give INT32_MIN here.
  EXPECT_EQ(Round64(-4.5e12L), -4500000000000);
}

TEST(Rounding, TruncDropsTheFractionTowardZero) {
  struct Case {
    long double x;
    int want;
  } cases[] = {{2.7L, 2},         {-2.7L, -2},     {0.999L, 0}, {2147483647.9L, INT32_MAX}, {-2147483648.9L, INT32_MIN},
               {3e9L, INT32_MIN}, {NAN, INT32_MIN}};
  for (auto c : cases) EXPECT_EQ(Trunc(c.x), c.want) << static_cast<double>(c.x);
}

TEST(Rounding, MulDivRoundsHalvesAwayFromZero) {
  struct Case {
    int a, b, c, want;
  } cases[] = {{101, 75, 100, 76}, {1, 100, 150, 1}, {1, 150, 100, 2}, {3, 1, 2, 2},          {-3, 1, 2, -2},
               {5, 1, -2, -3},     {7, 0, 3, 0},     {1, 1, 0, -1},    {2000000000, 2, 1, -1}};
  // 101*75/100 is 75.75 and gives 76, and 5*1/-2 is -2.5 and gives -3. A zero divisor gives -1,
  // and so does 2000000000*2, which does not fit 32 bits.
  for (auto c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.want) << c.a << "*" << c.b << "/" << c.c;
}
