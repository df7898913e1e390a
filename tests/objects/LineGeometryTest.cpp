// FitLine, LayOutLineEnds, the kinds' painting and the line hit test.
#include <gtest/gtest.h>

#include "objects/LineGeometry.h"

namespace {

// Checks how a line shape is fitted between two points, laid out in its box, resized by a change
// of kind, painted and hit. Two parameterised suites push tables of cases through one body each,
// for fitting and for hits; the plain tests build a fresh LineShape per case and call the function
// on it. The ends of a line are relative to its own box, while the box uses the coordinates of the
// points it was fitted to. The loops stream the slant or kind into their expectations so that a
// failure shows its row.
struct FitCase {
  TPoint p0, p1;
  float zoom;
  int penWidth;
  // Left, top, width and height. For (0, 0) to (10, 20) and a margin of 4 that is -4, -4, 10 + 8
  // and 20 + 8.
  TBounds box;
  TSlantType slant;
  // Relative to the box's corner. From is the left end even when that point came second: (20, 30)
  // to (10, 10) gives From (4, 4), which is (10, 10) less the corner (6, 6).
  TPoint from, to;
};

class FitLineTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitLineTest, BoxSlantAndEnds) {
  const FitCase& c = GetParam();
  LineShape line;
  // The pen has to be set before the fit, because the margin depends on its zoomed width: at zoom
  // 1 it is 4 for a pen of 1 and 5 for a pen of 11.
  line.Pen.Width = c.penWidth;
  FitLine(line, c.p0, c.p1, c.zoom);
  EXPECT_EQ(line.Box, c.box);
  EXPECT_EQ(line.SlantType, c.slant);
  EXPECT_EQ(line.From(), c.from);
  EXPECT_EQ(line.To(), c.to);
}

// In the last row the margin is 5 but the box is 100 + 11 wide. To lies 5 in from the right side,
// so it lands on 106 and not on 105.
INSTANTIATE_TEST_SUITE_P(Cases, FitLineTest,
                         testing::Values(
                             // A click without movement: length 0 centred in an 8 x 8 box.
                             FitCase{{10, 10}, {10, 10}, 1.0f, 1, {6, 6, 8, 8}, slHorizontal, {4, 4}, {4, 4}},
                             // m = 8, g = 16; the ends land on (20, 80) and (100, 50).
                             FitCase{{100, 50}, {20, 80}, 2.0f, 5, {12, 42, 96, 46}, slRightToLeft, {8, 38}, {88, 8}},
                             FitCase{{0, 0}, {10, 20}, 1.0f, 1, {-4, -4, 18, 28}, slLeftToRight, {4, 4}, {14, 24}},
                             FitCase{{20, 30}, {10, 10}, 1.0f, 1, {6, 6, 18, 28}, slLeftToRight, {4, 4}, {14, 24}},
                             FitCase{{10, 0}, {20, 30}, 1.0f, 1, {6, -4, 18, 38}, slLeftToRight, {4, 4}, {14, 34}},
                             FitCase{{10, 50}, {30, 0}, 1.0f, 1, {6, -4, 28, 58}, slRightToLeft, {4, 54}, {24, 4}},
                             FitCase{{10, 0}, {10, 50}, 1.0f, 1, {6, -4, 8, 58}, slVertical, {4, 4}, {4, 54}},
                             // Zoom 0.5, pen 5: Round(2.5) = 2 (ties to even), margin Max(2, 1) = 2.
                             FitCase{{10, 10}, {30, 10}, 0.5f, 5, {8, 8, 24, 4}, slHorizontal, {2, 2}, {22, 2}},
                             // An odd thick pen puts the right side one pixel further out.
                             FitCase{{0, 0}, {100, 0}, 1.0f, 11, {-5, -5, 111, 11}, slHorizontal, {5, 5}, {106, 5}}));

// On a fixed kind such as ltTop the setters are ignored and the ends keep the values the shape was
// created with; the same call takes effect once the kind is ltCustom.
TEST(LineGeometry, EndPointSettersActOnlyOnCustomLines) {
  LineShape line;
  line.Line = ltTop;
  line.SetFromX(5);
  line.SetToY(9);
  EXPECT_EQ(line.From(), (TPoint{0, 0}));
  EXPECT_EQ(line.To(), (TPoint{35, 35}));
  LayOutLineEnds(line, 1.0f);
  EXPECT_EQ(line.To(), (TPoint{35, 35}));
  line.Line = ltCustom;
  line.SetFromX(5);
  EXPECT_EQ(line.FromX, 5);
}

// With a margin of 4 in a 100 x 50 box the far ends are 100 - 4 = 96 and 50 - 4 = 46. A horizontal
// line runs along the top margin, y = 4, and a vertical one along the left margin, not through the
// middle.
TEST(LineGeometry, LayOutLineEndsPerSlant) {
  struct Case {
    TSlantType slant;
    TPoint from, to;
  };
  for (const Case& c : {Case{slLeftToRight, {4, 4}, {96, 46}}, Case{slRightToLeft, {4, 46}, {96, 4}},
                        Case{slVertical, {4, 4}, {4, 46}}, Case{slHorizontal, {4, 4}, {96, 4}}}) {
    LineShape line;
    line.Box = {0, 0, 100, 50};
    line.SlantType = c.slant;
    LayOutLineEnds(line, 1.0f);
    EXPECT_EQ(line.From(), c.from) << c.slant;
    EXPECT_EQ(line.To(), c.to) << c.slant;
  }
}

// Between horizontal and vertical the sides swap. From horizontal to top the width stays and the
// height becomes 65; to left the old width becomes the height and 65 the width. Going to ltCustom,
// or starting from a kind other than these two, leaves the box alone.
TEST(LineGeometry, ChangingTheKindResizesOnlyFromHorizontalOrVertical) {
  struct Case {
    TLineType from, to;
    int width, height;  // from a 120 x 20 box
  };
  for (const Case& c :
       {Case{ltHorizontal, ltVertical, 20, 120}, Case{ltHorizontal, ltTop, 120, 65},
        Case{ltHorizontal, ltLeft, 65, 120}, Case{ltHorizontal, ltCustom, 120, 20},
        Case{ltVertical, ltHorizontal, 20, 120}, Case{ltVertical, ltBottom, 20, 65}, Case{ltVertical, ltRight, 65, 20},
        Case{ltVertical, ltUpDiagonal, 65, 20}, Case{ltTop, ltVertical, 120, 20}, Case{ltCustom, ltLeft, 120, 20}}) {
    LineShape line;
    line.Line = c.from;
    line.Box = {0, 0, 120, 20};
    SetLineType(line, c.to);
    EXPECT_EQ(line.Line, c.to);
    EXPECT_EQ(line.Box.Width, c.width) << c.from << "->" << c.to;
    EXPECT_EQ(line.Box.Height, c.height) << c.from << "->" << c.to;
  }
}

TEST(LineGeometry, SegmentPaintedByEachKind) {
  struct Case {
    TLineType kind;
    TPoint from, to;
    // Empty where the kind asks for no new size. The 20 of a vertical line is not half the box,
    // which would be 32.
    std::optional<int> newWidth, newHeight;
  };
  // A 65 x 41 box, pen width 2: a = 64, b = 40.
  for (const Case& c : {Case{ltCustom, {3, 5}, {30, 7}, {}, {}}, Case{ltHorizontal, {0, 20}, {64, 20}, {}, 20},
                        Case{ltVertical, {32, 0}, {32, 40}, 20, {}}, Case{ltTop, {0, 0}, {64, 0}, {}, {}},
                        Case{ltBottom, {0, 40}, {64, 40}, {}, {}}, Case{ltLeft, {0, 0}, {0, 40}, {}, {}},
                        Case{ltRight, {64, 0}, {64, 40}, {}, {}}, Case{ltUpDiagonal, {0, 40}, {64, 0}, {}, {}},
                        Case{ltDownDiagonal, {0, 0}, {64, 40}, {}, {}}}) {
    LineShape line;
    line.Box = {0, 0, 65, 41};
    line.Pen.Width = 2;
    line.Line = c.kind;
    // Every kind gets these ends, but only ltCustom may paint them; the others take their segment
    // from the box.
    line.FromX = 3, line.FromY = 5, line.ToX = 30, line.ToY = 7;
    const PaintedLine p = PaintLine(line, 1.0f);
    EXPECT_EQ(p.From, c.from) << c.kind;
    EXPECT_EQ(p.To, c.to) << c.kind;
    EXPECT_EQ(p.NewWidth, c.newWidth) << c.kind;
    EXPECT_EQ(p.NewHeight, c.newHeight) << c.kind;
  }
}

// The zooms are exact in binary, so 4.5 and 2.5 are true ties and go down to the even 4 and 2,
// while 3.75 simply rounds up.
TEST(LineGeometry, PaintedPenWidthIsZoomedWithTiesToEven) {
  LineShape line;
  line.Pen.Width = 3;
  EXPECT_EQ(PaintLine(line, 1.5f).PenWidth, 4);  // Round(4.5)
  line.Pen.Width = 5;
  EXPECT_EQ(PaintLine(line, 0.5f).PenWidth, 2);   // Round(2.5)
  EXPECT_EQ(PaintLine(line, 0.75f).PenWidth, 4);  // Round(3.75)
}

struct HitCase {
  const char* what;
  TColor color;
  TPenStyle style;
  int penWidth;
  // A tag of 1 adds a square at each end that reaches from 3 before to 2 after it: at the end (10,
  // 10), x = 7 and x = 12 hit but 13 does not.
  int tag;
  TPoint p;
  bool hit;
};

// A pen of 10 reaches (10 + 4) / 2 = 7, so y = 17 hits a line at y = 10 and y = 18 misses. A pen
// of 40 would reach 22, but y = 30 is already outside a box 30 high.
class LineHitTestTest : public testing::TestWithParam<HitCase> {};

TEST_P(LineHitTestTest, Hit) {
  const HitCase& c = GetParam();
  LineShape line;
  // The far-off corner shows that the tested point is relative to the box: (50, 10) hits although
  // the box starts at (500, 500).
  line.Box = {500, 500, 100, 30};
  line.FromX = 10, line.FromY = 10, line.ToX = 90, line.ToY = 10;
  line.Pen = {c.color, c.penWidth, c.style, pmCopy};
  line.Tag = c.tag;
  EXPECT_EQ(LineHitTest(line, c.p), c.hit) << c.what;
}

// Half the hit width is (pen width + 4) / 2: 2.5 for a pen of width 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineHitTestTest,
    testing::Values(HitCase{"on the stroke", clBlack, psSolid, 1, 0, {50, 10}, true},
                    HitCase{"2 px off", clBlack, psSolid, 1, 0, {50, 12}, true},
                    HitCase{"3 px off passes through", clBlack, psSolid, 1, 0, {50, 13}, false},
                    HitCase{"3 px above passes through", clBlack, psSolid, 1, 0, {50, 7}, false},
                    HitCase{"round end", clBlack, psSolid, 1, 0, {8, 10}, true},
                    HitCase{"past the end", clBlack, psSolid, 1, 0, {7, 10}, false},
                    HitCase{"thick pen reaches 7", clBlack, psSolid, 10, 0, {50, 17}, true},
                    HitCase{"thick pen not 8", clBlack, psSolid, 10, 0, {50, 18}, false},
                    HitCase{"thick pen stops at the box", clBlack, psSolid, 40, 0, {50, 30}, false},
                    HitCase{"left of the box", clBlack, psSolid, 40, 0, {-1, 10}, false},
                    HitCase{"white line hits", clWhite, psSolid, 1, 0, {50, 11}, true},
                    HitCase{"white line misses off it", clWhite, psSolid, 1, 0, {50, 14}, false},
                    HitCase{"dashed pens hit as solid", clBlack, psDot, 1, 0, {50, 10}, true},
                    HitCase{"clear pen has no stroke", clBlack, psClear, 1, 0, {50, 10}, false},
                    HitCase{"marked: end square", clBlack, psSolid, 1, 1, {12, 7}, true},
                    HitCase{"unmarked: off the stroke", clBlack, psSolid, 1, 0, {12, 7}, false},
                    HitCase{"marked: beyond the end", clBlack, psSolid, 1, 1, {7, 10}, true},
                    HitCase{"marked: square excludes +3", clBlack, psSolid, 1, 1, {13, 13}, false},
                    HitCase{"marked: clear pen still has the squares", clBlack, psClear, 1, 1, {88, 12}, true}));

TEST(LineGeometry, HitTestOfAFixedKindUsesThePaintedSegment) {
  LineShape line;
  line.Box = {0, 0, 50, 20};
  line.Line = ltTop;
  // Stored ends that differ from the painted top edge: if the hit test used them, y = 15 would hit
  // and y = 0 would miss.
  line.FromX = 0, line.FromY = 15, line.ToX = 49, line.ToY = 15;
  EXPECT_TRUE(LineHitTest(line, {25, 0}));
  EXPECT_FALSE(LineHitTest(line, {25, 15}));
}

}  // namespace
