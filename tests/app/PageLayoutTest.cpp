/*
 * Checks the layout arithmetic of the page window from plain numbers, with no window created. Each
 * test builds an input through one helper, passes it to ComputePageLayout and compares the
 * resulting pixel sizes, rectangles and scroll ranges. The expected values share fixed margins: 25
 * pixels left of the page, 65 above it, and 17 for each scroll bar, so 42 is lost across and 82
 * down.
 */
#include "page/PageLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {
// Fixes the screen at 1280 x 1024 and 96 pixels per inch, so a page of 8.5 x 11 inches at zoom 1
// measures 816 x 1056 in the tests below.
PageLayoutInput Input(int cw, int ch, float w, float h, float zoom, int hpos = 0, int vpos = 0) {
  PageLayoutInput in;
  in.Client = {cw, ch};
  in.Screen = {1280, 1024};
  in.PixelsPerInch = 96;
  in.Page = {w, h, 0};
  in.ZoomFactor = zoom;
  in.HorzScrollPos = hpos;
  in.VertScrollPos = vpos;
  return in;
}
}  // namespace

struct PixelCase {
  float Width, Height, Zoom;
  int PixelWidth, PixelHeight;
  // GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case
  // instead of dumping its bytes.
  friend void PrintTo(const PixelCase& c, std::ostream* os) {
    *os << c.Width << " x " << c.Height << " in at " << c.Zoom;
  }
};

class PagePixelSize : public ::testing::TestWithParam<PixelCase> {};

// The client size must not limit these results: at zoom 2 the page is 1632 pixels wide in a client
// of 1000.
TEST_P(PagePixelSize, IsTheTruncatedProductOfInchesPpiAndZoom) {
  const PixelCase c = GetParam();
  const PageLayout L = ComputePageLayout(Input(1000, 800, c.Width, c.Height, c.Zoom));
  EXPECT_EQ(L.PagePixelWidth, c.PixelWidth);
  EXPECT_EQ(L.PagePixelHeight, c.PixelHeight);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PagePixelSize,
                         ::testing::Values(PixelCase{8.5f, 11, 1.0f, 816, 1056}, PixelCase{8.5f, 11, 0.75f, 612, 792},
                                           PixelCase{8.5f, 11, 0.5f, 408, 528}, PixelCase{8.5f, 11, 2.0f, 1632, 2112},
                                           // 8.27f is 8.2700004...: 1190.88 at 150 % drops to 1190.
                                           PixelCase{8.27f, 11.69f, 1.5f, 1190, 1683},
                                           // Page sizes that cannot be shown give an empty page.
                                           PixelCase{0, -3, 1.0f, 0, 0},
                                           PixelCase{std::numeric_limits<float>::quiet_NaN(), 11, 1.0f, 0, 1056},
                                           // A damaged setting does not make a page without bound.
                                           PixelCase{1e30f, std::numeric_limits<float>::infinity(), 1.0f,
                                                     kMaxPagePixels, kMaxPagePixels}));

TEST(PageLayout, ClientWiderThanThePageShowsTheWholeWidthWithoutHorizontalScrolling) {
  const PageLayout L = ComputePageLayout(Input(1280, 900, 8.5f, 11, 1.0f));
  EXPECT_EQ(L.AvailableWidth, 1238);
  EXPECT_EQ(L.AvailableHeight, 818);
  EXPECT_EQ(L.PageWindow, (TRect{25, 65, 25 + 816, 65 + 818}));
  EXPECT_EQ(L.HorzScrollMax, 0);
  // The same as page height less visible height: 1056 - 818 = 238. Across, 816 - 1280 + 42 is
  // negative, so the range above stays at 0.
  EXPECT_EQ(L.VertScrollMax, 1056 - 900 + 17 + 65);
  EXPECT_EQ(L.HorzScrollBar, (TRect{25, 883, 25 + 1238, 900}));
  EXPECT_EQ(L.VertScrollBar, (TRect{1263, 65, 1280, 65 + 818}));
}

TEST(PageLayout, NarrowClientScrollsByWhatThePageReachesBeyondIt) {
  const PageLayout L = ComputePageLayout(Input(600, 500, 8.5f, 11, 1.0f));
  EXPECT_EQ(L.PageWindow, (TRect{25, 65, 25 + 558, 65 + 418}));
  EXPECT_EQ(L.HorzScrollMax, 816 - 600 + 42);
  EXPECT_EQ(L.VertScrollMax, 1056 - 500 + 82);
  // At 75 % the products are 612.0 and 792.0 exactly.
  const PageLayout Z = ComputePageLayout(Input(600, 500, 8.5f, 11, 0.75f));
  // Zooming out shortens the range by exactly what the page loses: 54 here against 258 at full
  // size.
  EXPECT_EQ(Z.HorzScrollMax, 612 - 600 + 42);
  EXPECT_EQ(Z.VertScrollMax, 792 - 500 + 82);
}

TEST(PageLayout, RulersSpanTheScreenOrThePageAndFollowTheScrollPositions) {
  const PageLayout L = ComputePageLayout(Input(600, 500, 8.5f, 11, 1.0f, 40, 30));
  EXPECT_EQ(L.HorizRulerLength, 1280);      // the screen is wider than 17 + 816
  EXPECT_EQ(L.VertRulerLength, 17 + 1056);  // the page is taller than the screen
  // Scrolling by 40 moves the horizontal image from 25 to -15. The vertical one counts from 0,
  // because the offset of 65 is already in its panel's top.
  EXPECT_EQ(L.HorizRulerImageLeft, 25 - 40);
  EXPECT_EQ(L.VertRulerImageTop, -30);
  EXPECT_EQ(L.VertRulerPanel, (TRect{0, 65, 25, 65 + 1073}));
}

TEST(PageLayout, AWindowSmallerThanItsFixedPartsGetsNoNegativeSizes) {
  // Here 30 - 42 and 40 - 82 are both negative and must be cut to 0, or the rectangles would turn
  // inside out.
  const PageLayout L = ComputePageLayout(Input(30, 40, 8.5f, 11, 1.0f));
  EXPECT_EQ(L.AvailableWidth, 0);
  EXPECT_EQ(L.AvailableHeight, 0);
  EXPECT_EQ(L.PageWindow.Width(), 0);
  EXPECT_EQ(L.PageWindow.Height(), 0);
  EXPECT_GE(L.HorzScrollBar.Width(), 0);
  EXPECT_GE(L.VertScrollBar.Height(), 0);
  const PageLayout E = ComputePageLayout(Input(800, 600, -1, 0, 1.0f));
  EXPECT_EQ(E.PageWindow.Width(), 0);
  EXPECT_EQ(E.HorzScrollMax, 0);
  EXPECT_EQ(E.VertScrollMax, 0);
}
