#include "page/Rulers.h"

#include <gtest/gtest.h>

#include <map>

#include "core/RecordingCanvas.h"

namespace {
Ruler Horizontal(float scale, int length = 400) {
  Ruler r;
  r.Orientation = RulerOrientation::Horizontal;
  r.Length = length;
  r.Scale = scale;
  return r;
}

// Tick length (from the bottom edge) by position, over [0, upTo].
std::map<int, int> Lengths(const Ruler& r, int upTo) {
  std::map<int, int> out;
  for (const RulerTick& t : RulerTicks(r))
    if (t.Position <= upTo) out[t.Position] = r.Thickness - t.Start;
  return out;
}

std::map<int, std::string> Labels(const Ruler& r) {
  std::map<int, std::string> out;
  for (const RulerTick& t : RulerTicks(r))
    if (!t.Label.empty()) out[t.Position] = t.Label;
  return out;
}
}  // namespace

TEST(Rulers, UnitIsTwoInchesAtHalfSizeAndOneOtherwise) {
  const std::pair<float, int> cases[] = {{0.5f, 2}, {0.75f, 1}, {1.0f, 1}, {1.5f, 1}, {2.0f, 1}};
  for (auto [scale, unit] : cases) EXPECT_EQ(RulerUnit(96, scale), unit) << scale;
}

// Halves of an inch down to thirty-seconds: the length of the tick at x in
// the first inch follows from the coarsest division x falls on.
TEST(Rulers, AtFullSizeTicksHalveTheInchDownToThreePixels) {
  const std::map<int, int> got = Lengths(Horizontal(1.0f), 96);
  std::map<int, int> want;
  for (int x = 0; x <= 96; x += 3) {
    const int len = x == 0        ? 25
                    : x % 96 == 0 ? 19
                    : x % 48 == 0 ? 14
                    : x % 24 == 0 ? 11
                    : x % 12 == 0 ? 8
                    : x % 6 == 0  ? 6
                                  : 4;
    want[x] = len;
  }
  EXPECT_EQ(got, want);
}

TEST(Rulers, AtHalfSizeLabelsCountTwoInchesEveryNinetySixPixels) {
  const Ruler r = Horizontal(0.5f, 300);
  const std::map<int, std::string> want = {{0, "0\""}, {96, "2\""}, {192, "4\""}, {288, "6\""}, {384, "8\""}};
  EXPECT_EQ(Labels(r), want);
  // Sixteenths of an inch: 3 pixels apart, none closer.
  const std::map<int, int> first = Lengths(r, 96);
  EXPECT_EQ(first.size(), 33u);
  for (const auto& [x, len] : first) EXPECT_EQ(x % 3, 0) << x;
  EXPECT_EQ(first.at(48), 14);  // one inch, the middle of the two-inch unit
  EXPECT_EQ(first.at(3), 4);
}

TEST(Rulers, SubdivisionRoundsMidpointsToEvenAndStopsAtPenWidthPlusFour) {
  // 72 pixels per inch at 75 %: 36, 18, 9, then 4.5 -> 4 and 13.5 -> 14.
  const std::map<int, int> got = Lengths(Horizontal(0.75f), 18);
  const std::map<int, int> want = {{0, 25}, {2, 4}, {4, 6}, {6, 4}, {9, 8}, {14, 6}, {18, 11}};
  EXPECT_EQ(got, want);
  // A wider pen stops a step earlier: nothing closer than 6 pixels at 100 %.
  Ruler wide = Horizontal(1.0f);
  wide.PenWidth = 3;
  for (const auto& [x, len] : Lengths(wide, 96)) EXPECT_EQ(x % 6, 0) << x;
}

TEST(Rulers, MajorTicksRunPastTheEndOfTheRuler) {
  const std::map<int, std::string> labels = Labels(Horizontal(1.0f, 1280));
  EXPECT_EQ(labels.size(), 15u);  // 0 and Round(1280.499 / 96) + 1 = 14 more
  EXPECT_EQ(labels.rbegin()->first, 14 * 96);
}

TEST(Rulers, HorizontalRulerDrawsFrameTicksFromTheBottomAndBoldArialLabels) {
  RecordingCanvas c;
  RulerStyle style;
  style.Face = 0xF0F0F0;
  DrawRuler(c, Horizontal(1.0f, 200), style);
  ASSERT_FALSE(c.Calls.empty());
  const CanvasCall& bg = c.Calls.front();
  EXPECT_EQ(bg.Op, CanvasOp::Rectangle);
  EXPECT_EQ(bg.Box, (TRect{0, 0, 200, 25}));
  EXPECT_EQ(bg.Pen.Color, clBlack);
  EXPECT_EQ(bg.Pen.Width, 1);
  EXPECT_EQ(bg.Brush.Color, 0xF0F0F0u);
  EXPECT_EQ(bg.Brush.Style, bsSolid);

  const auto lines = c.Only(CanvasOp::Line);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].P1, (TPoint{0, 0}));  // the origin tick spans the ruler
  EXPECT_EQ(lines[0].P2, (TPoint{0, 25}));
  EXPECT_EQ(lines[1].P1, (TPoint{96, 6}));
  EXPECT_EQ(lines[1].P2, (TPoint{96, 25}));

  const auto texts = c.Only(CanvasOp::TextOut);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[1].P1, (TPoint{98, 2}));
  EXPECT_EQ(texts[1].Text, "1\"");
  EXPECT_EQ(texts[1].Font.Name, "Arial");
  EXPECT_TRUE(texts[1].Font.Bold);
  EXPECT_EQ(texts[1].Font.Height, 15);
  EXPECT_EQ(texts[1].Brush.Color, 0xF0F0F0u);  // labels sit on the ruler's face
}

TEST(Rulers, VerticalRulerReachesInFromTheRightWithTheWindowFont) {
  RecordingCanvas c;
  Ruler r = Horizontal(1.0f, 200);
  r.Orientation = RulerOrientation::Vertical;
  RulerStyle style;
  style.VerticalFontName = "System";
  DrawRuler(c, r, style);
  EXPECT_EQ(c.Calls.front().Box, (TRect{0, 0, 25, 200}));
  const auto lines = c.Only(CanvasOp::Line);
  EXPECT_EQ(lines[2].P1, (TPoint{11, 48}));  // the half inch, 14 long
  EXPECT_EQ(lines[2].P2, (TPoint{25, 48}));
  const auto texts = c.Only(CanvasOp::TextOut);
  EXPECT_EQ(texts[1].P1, (TPoint{2, 98}));
  EXPECT_EQ(texts[1].Font.Name, "System");
  EXPECT_FALSE(texts[1].Font.Bold);
  EXPECT_EQ(texts[1].Font.Height, 15);
}

TEST(Rulers, ARulerWithoutLengthOrScaleDrawsOnlyItsBackground) {
  EXPECT_TRUE(RulerTicks(Horizontal(0.0f)).empty());
  EXPECT_TRUE(RulerTicks(Horizontal(1.0f, 0)).empty());
}
