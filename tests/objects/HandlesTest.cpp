// Where ShowHandles puts the handles and how each grab handle is confined.
#include <gtest/gtest.h>

#include "objects/Handles.h"

namespace {

// From and To matter only for lines, where they are offsets from the box's top left corner; boxes
// leave them at zero.
PageObject Object(ObjectKind kind, TBounds box, TPoint from = {}, TPoint to = {}) {
  PageObject o;
  o.Id = 20;
  o.Kind = kind;
  o.Box = box;
  o.From = from;
  o.To = to;
  return o;
}

using P = std::vector<HandlePlacement>;

// The vectors are compared whole, so the order counts too. Near sides sit 2 pixels before the edge
// and far sides 3 before the end: E has x = 50 + 100 - 3 = 147.
TEST(ShowHandles, LabelGetsSidesThenCorners) {
  EXPECT_EQ(ShowHandles(Object(ObjectKind::Label, {50, 30, 100, 40})), (P{{hdN, {98, 28}},
                                                                          {hdE, {147, 48}},
                                                                          {hdS, {98, 67}},
                                                                          {hdW, {48, 48}},
                                                                          {hdNW, {48, 28}},
                                                                          {hdNE, {147, 28}},
                                                                          {hdSE, {147, 67}},
                                                                          {hdSW, {48, 67}}}));
}

TEST(ShowHandles, PictureGetsOnlyTheSides) {
  EXPECT_EQ(ShowHandles(Object(ObjectKind::Picture, {0, 0, 50, 30})),
            (P{{hdN, {23, -2}}, {hdE, {47, 13}}, {hdS, {23, 27}}, {hdW, {-2, 13}}}));
}

TEST(ShowHandles, MiddlesRoundHalfToEven) {
  // W = 5: Round(2.5) = 2; W = 7: Round(3.5) = 4.
  EXPECT_EQ(ShowHandles(Object(ObjectKind::Picture, {0, 0, 5, 7}))[0].TopLeft, (TPoint{0, -2}));
  EXPECT_EQ(ShowHandles(Object(ObjectKind::Picture, {0, 0, 7, 5}))[0].TopLeft, (TPoint{2, -2}));
  // Entry 1 is hdE: x = 5 - 3 = 2, y = Round(3.5) - 2 = 2.
  EXPECT_EQ(ShowHandles(Object(ObjectKind::Picture, {0, 0, 5, 7}))[1].TopLeft, (TPoint{2, 2}));
}

TEST(ShowHandles, LineEndHandlesAreCentredOnTheEnds) {
  // Each handle starts 4 pixels before its end on both axes: 100 + 50 - 4 = 146, 100 + 30 - 4 =
  // 126.
  EXPECT_EQ(ShowHandles(Object(ObjectKind::Line, {100, 100, 60, 40}, {4, 4}, {50, 30})),
            (P{{hdLineA, {100, 100}}, {hdLineB, {146, 126}}}));
}

TEST(GrabHandleConfinement, OutwardToThePageWindowInwardToTheObject) {
  // Page window at (200, 100) on the screen, 800 x 600; a label at (50, 30),
  // 100 x 40, so O = (250, 130); press at (2, 3) inside the handle.
  const TPoint P{200, 100};
  const TSize window{800, 600};
  const TBounds box{50, 30, 100, 40};
  struct Case {
    THandle handle;
    // Left, top, right, bottom in screen pixels.
    TRect64 clip;
  };
  // The press point shifts the limits: hdE stops at 1000 - 3 = 997 outward and 250 + 2 = 252
  // inward. Corners are not symmetric: hdNW keeps the label's full bottom, 170, where hdNE has
  // 168, and hdSE keeps the left at 250.
  for (const Case& c :
       {Case{hdNW, {202, 103, 347, 170}}, Case{hdN, {250, 103, 350, 168}}, Case{hdNE, {250, 103, 997, 168}},
        Case{hdE, {252, 130, 997, 170}}, Case{hdSE, {250, 133, 997, 698}}, Case{hdS, {250, 133, 350, 698}},
        Case{hdSW, {202, 133, 347, 698}}, Case{hdW, {202, 130, 347, 170}}})
    EXPECT_EQ(GrabHandleConfinement(c.handle, P, window, box, {2, 3}), c.clip) << kHandleLooks[c.handle].Name;
}

}  // namespace
