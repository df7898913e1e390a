// A zoom command's rounding for boxes, label fonts and line ends.
#include <gtest/gtest.h>

#include "objects/ZoomArithmetic.h"

namespace {

TEST(ZoomBounds, MulDivWithHalvesAwayFromZero) {
  struct Case {
    TBounds from;
    int p, d;
    TBounds to;
  };
  for (const Case& c : {
           Case{{100, 50, 120, 30}, 150, 100, {150, 75, 180, 45}},
           Case{{101, 0, 10, 10}, 75, 100, {76, 0, 7, 8}},  // 75.75 -> 76; MulDiv(111, 75, 100) = 83
           Case{{1, 1, 1, 1}, 100, 150, {1, 1, 0, 0}},      // 0.67 -> 1, 1.33 -> 1
           Case{{1, 1, 0, 0}, 150, 100, {2, 2, 0, 0}},      // 1.5 -> 2
           Case{{-3, -5, 4, 4}, 50, 100, {-2, -3, 3, 2}},   // -1.5 -> -2, -2.5 -> -3, 0.5 -> 1
           Case{{77, 33, 9, 9}, 100, 100, {77, 33, 9, 9}},  // the zoom in force changes nothing
       })
    EXPECT_EQ(ZoomBounds(c.from, c.p, c.d), c.to) << c.p << "/" << c.d;
}

TEST(ZoomBounds, EachCommandRoundsAnew) {
  // At 150 % a left edge at 1 is 1 at 100 % and 2 back at 150 %.
  const TBounds at100 = ZoomBounds({1, 1, 10, 10}, 100, 150);
  EXPECT_EQ(at100.Left, 1);
  EXPECT_EQ(ZoomBounds(at100, 150, 100).Left, 2);
}

TEST(ZoomPercent, OfTheFiveFactors) {
  EXPECT_EQ(ZoomPercent(0.5f), 50);
  EXPECT_EQ(ZoomPercent(0.75f), 75);
  EXPECT_EQ(ZoomPercent(1.0f), 100);
  EXPECT_EQ(ZoomPercent(1.5f), 150);
  EXPECT_EQ(ZoomPercent(2.0f), 200);
}

TEST(LabelFont, SizeAndHeightFollowTheZoom) {
  EXPECT_EQ(ZoomFontSize(12, 150, 100), 18);
  EXPECT_EQ(ZoomFontSize(9, 50, 100), 5);  // 4.5 -> 5
  EXPECT_EQ(FontSizeFromHeight(-16, 96), 12);
  EXPECT_EQ(FontHeightFromSize(12, 96), -16);
  EXPECT_EQ(ZoomFontHeight(-16, 150, 100, 96), -24);
  EXPECT_EQ(ZoomFontHeight(-16, 50, 100, 96), -8);
  // 24 points at 200 % is 12 at 100 %.
  EXPECT_EQ(ZoomFontHeight(-32, 100, 200, 96), -16);
  // A positive height (cell height) keeps its sign through the size.
  EXPECT_GT(ZoomFontHeight(20, 150, 100, 96), 0);
}

TEST(ZoomLineEnds, RoundTiesToEven) {
  LineShape line;
  line.FromX = 35, line.FromY = 37, line.ToX = 1, line.ToY = -35;
  ZoomLineEnds(line, 0.5f, 1.0f);
  EXPECT_EQ(line.From(), (TPoint{18, 18}));  // Round(17.5) = 18, Round(18.5) = 18
  EXPECT_EQ(line.To(), (TPoint{0, -18}));    // Round(0.5) = 0
}

TEST(ZoomLineEnds, RoundTripAt150) {
  LineShape line;
  line.FromX = 1;
  ZoomLineEnds(line, 1.0f, 1.5f);
  EXPECT_EQ(line.FromX, 1);
  ZoomLineEnds(line, 1.5f, 1.0f);
  EXPECT_EQ(line.FromX, 2);
}

TEST(ZoomLineEnds, FixedKindsKeepTheirEnds) {
  LineShape line;
  line.Line = ltDownDiagonal;
  line.ToX = 35;
  ZoomLineEnds(line, 2.0f, 1.0f);
  EXPECT_EQ(line.ToX, 35);
}

TEST(NextZoomPercent, StepsThroughTheFiveLevelsAndStopsAtTheEnds) {
  struct Case {
    int from;
    bool in;
    std::optional<int> to;
  };
  for (const Case& c : {
           Case{100, true, 150},
           Case{100, false, 75},
           Case{50, false, std::nullopt},
           Case{200, true, std::nullopt},
           Case{120, true, 150},  // a document's own zoom off the five levels
           Case{120, false, 100},
           Case{0, true, 50},
           Case{900, false, 200},
       })
    EXPECT_EQ(NextZoomPercent(c.from, c.in), c.to) << c.from << (c.in ? " in" : " out");
}

}  // namespace
