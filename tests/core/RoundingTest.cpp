#include "core/Rounding.h"

#include <gtest/gtest.h>

TEST(Rounding, RoundGoesToEvenOnTies) {
  struct Case {
    long double x;
    int want;
  } cases[] = {{2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {17.5L, 18}, {18.5L, 18}, {0.49L, 0}, {-1.51L, -2}};
  for (auto c : cases) EXPECT_EQ(Round(c.x), c.want) << static_cast<double>(c.x);
}

TEST(Rounding, MulDivRoundsHalvesAwayFromZero) {
  struct Case {
    int a, b, c, want;
  } cases[] = {{101, 75, 100, 76}, {1, 100, 150, 1}, {1, 150, 100, 2}, {3, 1, 2, 2},          {-3, 1, 2, -2},
               {5, 1, -2, -3},     {7, 0, 3, 0},     {1, 1, 0, -1},    {2000000000, 2, 1, -1}};
  for (auto c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.want) << c.a << "*" << c.b << "/" << c.c;
}
