// Size and position of the clock-face control from the dialog's fields.
#include <gtest/gtest.h>

#include <cmath>

#include "clock/ClockPlacement.h"

namespace {
// A negative length is a tick pointing inwards, a positive one a tick pointing outwards. The
// defaults both point inwards and so need no margin around the dial.
ClockSettings Settings(double tick = -10, double secondary = -5) {
  ClockSettings s;
  s.TickLength = tick;
  s.SecondaryTick = secondary;
  return s;
}

// Center must be switched off along with setting Custom. Left and Top are in inches from the
// page's corner to the dial, not to its ticks.
ClockSettings CustomAt(ClockSettings s, double left, double top) {
  s.Center = false;
  s.Custom = true;
  s.Left = left;
  s.Top = top;
  return s;
}

ClockPlacementContext At(float zoom, int sx = 0, int sy = 0) {
  ClockPlacementContext ctx;
  ctx.ZoomFactor = zoom;
  ctx.ScrollX = sx;
  ctx.ScrollY = sy;
  return ctx;
}
}  // namespace

TEST(PlaceClockFace, SizeAndPosition) {
  // By default a 4-inch dial is 384 pixels wide and centred on 816 by 1056: (816 - 384) / 2 = 216
  // and (1056 - 384) / 2 = 336. Outward ticks of 10 add a margin on each side, so the width is 404
  // and a custom position of 1 inch becomes 96 - 10 = 86. Zoom scales margin and dial alike, 2 *
  // (384 + 20) = 808, and the scroll offset is subtracted last: 86 - 30 = 56.
  const struct {
    const char* name;
    ClockSettings s;
    ClockPlacementContext ctx;
    int left, top, width;
  } cases[] = {
      {"default", Settings(), At(1), 216, 336, 384},
      {"outward ticks", Settings(10, 5), At(1), 206, 326, 404},
      {"outward ticks, custom", CustomAt(Settings(10, 5), 1, 1), At(1), 86, 86, 404},
      {"secondary decides the margin", CustomAt(Settings(-10, 7), 1, 1), At(1), 89, 89, 398},
      {"inward ticks, custom", CustomAt(Settings(), 1, 2), At(1), 96, 192, 384},
      {"150 %", Settings(), At(1.5f), 324, 504, 576},
      {"200 % outward", CustomAt(Settings(10, 5), 1, 1), At(2), 172, 172, 808},
      {"scrolled", Settings(), At(1, 30, 50), 186, 286, 384},
      {"scrolled custom", CustomAt(Settings(10, 5), 1, 1), At(1, 30, 50), 56, 36, 404},
  };
  for (const auto& k : cases) {
    const ClockPlacement p = PlaceClockFace(ClockFaceControl{}, k.s, k.ctx);
    EXPECT_TRUE(p.Ok) << k.name;
    EXPECT_EQ(p.Control.Left, k.left) << k.name;
    EXPECT_EQ(p.Control.Top, k.top) << k.name;
    EXPECT_EQ(p.Control.Width, k.width) << k.name;
    EXPECT_EQ(p.Control.Height, k.width) << k.name;
  }
}

TEST(PlaceClockFace, RoundsHalvesToEven) {
  ClockSettings s = CustomAt(Settings(), 0.5, 1.5);
  s.Diameter = 0.5;
  ClockPlacementContext ctx;
  // Both products are exact halves, so the results tell rounding to even from rounding up: 48.5
  // gives 48, but 145.5 gives 146.
  ctx.PixelsPerInch = 97;  // 48.5 and 145.5
  const ClockPlacement p = PlaceClockFace({}, s, ctx);
  EXPECT_EQ(p.Control.Width, 48);
  EXPECT_EQ(p.Control.Left, 48);
  EXPECT_EQ(p.Control.Top, 146);
}

TEST(PlaceClockFace, PenAndTicksAreTruncated) {
  // The fraction is dropped towards zero, so -10.9 becomes -10, where rounding down would give
  // -11.
  ClockSettings s = Settings(-10.9, 5.7);
  s.ClockLineWidth = 2.9;
  s.ClockColor = 10;
  const ClockPlacement p = PlaceClockFace({}, s, At(1));
  EXPECT_EQ(p.Control.PenWidth, 2);
  EXPECT_EQ(p.Control.PenColor, RGBColor(255, 0, 0));
  EXPECT_EQ(p.Control.TickLength, -10);
  EXPECT_EQ(p.Control.SecondaryTick, 5);
}

TEST(PlaceClockFace, ColourIndexOutsideTheListLeavesTheColour) {
  ClockFaceControl current;
  current.PenColor = RGBColor(1, 2, 3);
  for (int index : {-1, 17, 1000}) {
    ClockSettings s = Settings();
    s.ClockColor = index;
    EXPECT_EQ(PlaceClockFace(current, s, At(1)).Control.PenColor, RGBColor(1, 2, 3)) << index;
  }
  // Index 0 is not treated as outside the list: it sets "no colour" and replaces the current one.
  ClockSettings none = Settings();
  none.ClockColor = 0;
  EXPECT_EQ(PlaceClockFace(current, none, At(1)).Control.PenColor, clNone);
}

TEST(PlaceClockFace, NeitherButtonKeepsThePosition) {
  ClockFaceControl current;
  current.Left = 12;
  current.Top = 34;
  ClockSettings s = Settings();
  // With both switches off the size is still recomputed, but Left and Top come unchanged from the
  // control passed in.
  s.Center = s.Custom = false;
  const ClockPlacement p = PlaceClockFace(current, s, At(1));
  EXPECT_TRUE(p.Ok);
  EXPECT_EQ(p.Control.Width, 384);
  EXPECT_EQ(p.Control.Left, 12);
  EXPECT_EQ(p.Control.Top, 34);
}

TEST(PlaceClockFace, ValueBeyond32BitsStopsWithTheEarlierStepsApplied) {
  ClockFaceControl current;
  current.TickLength = 1;
  current.SecondaryTick = 2;
  current.Left = 3;
  current.Width = 65;
  // The steps run in the order pen, tick, secondary tick, size and position, and the first value
  // that does not fit ends them. A bad tick therefore leaves 1 and 2, and a bad secondary leaves
  // -10 and 2. In the last case both ticks fit, but 384 plus twice the margin does not, so only
  // the size and position are kept.
  const struct {
    const char* name;
    double tick, secondary;
    int appliedTick, appliedSecondary;
  } cases[] = {
      {"tick too large", 3e9, -5, 1, 2},
      {"tick too small", -2147483649.0, -5, 1, 2},
      {"tick not a number", std::nan(""), -5, 1, 2},
      {"secondary too large", -10, 2147483648.0, -10, 2},
      {"margin beyond 32 bits", 2147483647.0, -5, 2147483647, -5},
  };
  for (const auto& k : cases) {
    ClockSettings s = Settings(k.tick, k.secondary);
    s.ClockLineWidth = 4;
    s.ClockColor = 13;
    const ClockPlacement p = PlaceClockFace(current, s, At(1));
    EXPECT_FALSE(p.Ok) << k.name;
    EXPECT_EQ(p.Control.PenWidth, 4) << k.name;
    EXPECT_EQ(p.Control.PenColor, RGBColor(0, 0, 255)) << k.name;
    EXPECT_EQ(p.Control.TickLength, k.appliedTick) << k.name;
    EXPECT_EQ(p.Control.SecondaryTick, k.appliedSecondary) << k.name;
    EXPECT_EQ(p.Control.Width, 65) << k.name;
    EXPECT_EQ(p.Control.Left, 3) << k.name;
  }
  // The fraction goes before the range is checked, so 2147483647.9 still fits.
  EXPECT_TRUE(PlaceClockFace(current, Settings(2147483647.9, -2147483648.5), At(1)).Control.TickLength == INT32_MAX);
}

TEST(CenteredOffset, HalvesToEvenAndNothingBeyond32Bits) {
  EXPECT_EQ(CenteredOffset(96, 8.5f, 1, 384), 216);
  EXPECT_EQ(CenteredOffset(96, 11, 1.5f, 576), 504);
  EXPECT_EQ(CenteredOffset(96, 4.5f, 1, 383), 24);  // 24.5
  EXPECT_EQ(CenteredOffset(96, 4.5f, 1, 381), 26);  // 25.5
  // A page narrower than the clock gives a negative offset: (9.6 - 404) / 2 = -197.2.
  EXPECT_EQ(CenteredOffset(96, 0.1f, 1, 404), -197);
  // A page size read from damaged settings: the clock keeps its place.
  EXPECT_EQ(CenteredOffset(96, 1e30f, 1, 384), std::nullopt);
  ClockFaceControl current;
  current.Left = 7;
  ClockPlacementContext ctx;
  ctx.PageWidth = 1e30f;
  const ClockPlacement p = PlaceClockFace(current, Settings(), ctx);
  EXPECT_FALSE(p.Ok);
  EXPECT_EQ(p.Control.Left, 7);
}
