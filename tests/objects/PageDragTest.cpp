// Mouse-event sequences fed to the page drag state: the rubber shapes drawn
// after each move and the edit the release returns.
#include <gtest/gtest.h>

#include "objects/PageDrag.h"

namespace {

// The page window's client area at (100, 200) on the screen.
constexpr TPoint kP{100, 200};
// The drag takes mouse positions in screen pixels but answers with shapes in page-window pixels.
// This turns the second into the first: (50, 50) in the window is (150, 250) on the screen.
TPoint Screen(int x, int y) { return {kP.x + x, kP.y + y}; }

// The page is exactly as large as the window, so no scroll range is set and a drag beyond the edge
// can only be held there.
PageFrame WholePage() {
  PageFrame f;
  f.ClientOrigin = kP;
  f.Client = {400, 300};
  f.Page = {400, 300};
  return f;
}

// A page larger than the window, scrolled to (sx, sy).
PageFrame ScrolledPage(int sx, int sy) {
  // The scroll maxima are the page less the window: 1000 - 400 = 600 across and 800 - 300 = 500
  // down.
  PageFrame f = WholePage();
  f.Page = {1000, 800};
  f.HorzScrollMax = 600;
  f.VertScrollMax = 500;
  f.HorzScrollPos = sx;
  f.VertScrollPos = sy;
  return f;
}

// The index becomes the object's Id, which is what selections and edits report. From and To matter
// for lines only and count from the box's top-left corner.
PageObject Obj(int index, ObjectKind kind, TBounds box, bool visible = true, TPoint from = {}, TPoint to = {}) {
  PageObject o;
  o.Id = index;
  o.Kind = kind;
  o.Box = box;
  o.Visible = visible;
  o.From = from;
  o.To = to;
  return o;
}

// The ids start at 11 so that a result holding positions in this list instead of ids would fail.
const std::vector<PageObject> kObjects = {
    Obj(11, ObjectKind::Label, {60, 60, 20, 20}),
    Obj(12, ObjectKind::Picture, {140, 90, 20, 20}),  // sticks out of the band below
    Obj(13, ObjectKind::Label, {70, 70, 10, 10}, false),
    Obj(14, ObjectKind::Line, {50, 50, 100, 50}, true, {4, 4}, {96, 46}),  // exactly the band
};

// ---- rubber band ----

struct BandCase {
  const char* what;
  TPoint press;  // page-window pixels
  // May be empty, for a press and release without any move between them.
  std::vector<TPoint> moves;
  // The band after the last move, with its corners sorted whichever way the mouse went.
  TRect band;
  std::vector<int> selected;
};

class BandDrag : public testing::TestWithParam<BandCase> {};

TEST_P(BandDrag, ShapeAndSelection) {
  const BandCase& c = GetParam();
  PageDrag drag;
  DragView v = drag.StartBand(WholePage(), Screen(c.press.x, c.press.y), BandTool::Select, 0);
  // The band starts with no extent at the press point. The cursor clip, unlike the band, is in
  // screen pixels: the window's origin (100, 200) plus its 400 by 300.
  EXPECT_EQ(v.Band, (TRect{c.press.x, c.press.y, c.press.x, c.press.y}));
  EXPECT_EQ(v.CursorClip, (TRect{100, 200, 500, 500}));
  for (TPoint m : c.moves) v = drag.Update(Screen(m.x, m.y));
  EXPECT_EQ(v.Band, c.band) << c.what;
  // The release point does not move the band.
  DragEdit edit = drag.Finish(Screen(399, 299), kObjects);
  // std::get throws if the release returned another kind of edit, so this line also checks that a
  // band drag ends in a BandEdit. Had the release at (399, 299) stretched the band, the picture
  // would be selected in cases where it must not be.
  const BandEdit& e = std::get<BandEdit>(edit);
  EXPECT_EQ(e.Band, c.band) << c.what;
  EXPECT_EQ(e.Selected, c.selected) << c.what;
  EXPECT_FALSE(e.NewLabel);
  EXPECT_FALSE(e.NewLine);
  // Finishing ends the drag, so the state is back at None.
  EXPECT_EQ(drag.Kind(), DragKind::None);
}

// The picture's far corner is (140 + 20, 90 + 20) = (160, 110). A band ending right there selects
// it and one ending at 159 does not. At the far side of a 400 by 300 page the cursor stops on the
// last pixel, (399, 299).
INSTANTIATE_TEST_SUITE_P(
    Cases, BandDrag,
    testing::Values(
        // Wholly inside (11) and exactly on the band (14) are selected; the
        // picture only partly covered and the hidden label are not.
        BandCase{"down right", {50, 50}, {{100, 70}, {150, 100}}, {50, 50, 150, 100}, {11, 14}},
        BandCase{"up left", {150, 100}, {{50, 50}}, {50, 50, 150, 100}, {11, 14}},
        BandCase{"covers the picture too", {50, 50}, {{160, 110}}, {50, 50, 160, 110}, {11, 12, 14}},
        BandCase{"one short of the picture", {50, 50}, {{159, 110}}, {50, 50, 159, 110}, {11, 14}},
        BandCase{"a click selects nothing", {50, 50}, {}, {50, 50, 50, 50}, {}},
        // Beyond the page the cursor is held at its edge.
        BandCase{"held at the page", {50, 50}, {{-300, -300}}, {0, 0, 50, 50}, {}},
        BandCase{"held at the far edge", {50, 50}, {{900, 900}}, {50, 50, 399, 299}, {11, 12, 14}}));

// Each move beyond the right edge scrolls by one pixel however far out the mouse is. The anchor
// belongs to the page, so it slides left in the window by the same pixel, from 380 to 377 after
// three moves.
TEST(BandDrag, ScrollsOnePixelPerMoveAtTheEdgeKeepingTheAnchor) {
  PageDrag drag;
  // Press at page-window (380, 150); the page is scrolled to (0, 0).
  drag.StartBand(ScrolledPage(0, 0), Screen(380, 150), BandTool::Select, 0);
  for (int step = 1; step <= 3; ++step) {
    const DragView v = drag.Update(Screen(420, 150));  // right of the window
    EXPECT_EQ(v.Scroll, (ScrollStep{1, 0}));
    EXPECT_EQ(v.PutCursorAt, Screen(400, 150));
    // The drag advances the scroll position in its own copy of the frame, and the next move
    // reckons from there.
    EXPECT_EQ(drag.Frame().HorzScrollPos, step);
    EXPECT_EQ(v.Band, (TRect{380 - step, 150, 400, 150}));
  }
  // Inside the window again: no scroll, the band follows the mouse.
  const DragView v = drag.Update(Screen(300, 250));
  EXPECT_EQ(v.Scroll, (ScrollStep{}));
  EXPECT_FALSE(v.PutCursorAt);
  // The mouse is now left of the anchor, so the anchor at 377 has become the band's right side.
  EXPECT_EQ(v.Band, (TRect{300, 150, 377, 250}));
}

// Starting at (1, 2), the first move scrolls both ways and takes the anchor from (10, 20) to (11,
// 21). Then the horizontal position is 0 and only the vertical one still moves, giving (11, 22);
// the third move finds nothing left to scroll.
TEST(BandDrag, ScrollsUpAndLeftTowardsTheOrigin) {
  PageDrag drag;
  drag.StartBand(ScrolledPage(1, 2), Screen(10, 20), BandTool::Select, 0);
  DragView v = drag.Update(Screen(0, 0));
  EXPECT_EQ(v.Scroll, (ScrollStep{-1, -1}));
  EXPECT_EQ(v.Band, (TRect{0, 0, 11, 21}));
  v = drag.Update(Screen(0, 0));
  EXPECT_EQ(v.Scroll, (ScrollStep{0, -1}));
  EXPECT_EQ(v.Band, (TRect{0, 0, 11, 22}));
  v = drag.Update(Screen(0, 0));
  EXPECT_EQ(v.Scroll, (ScrollStep{}));
  EXPECT_EQ(drag.Frame().HorzScrollPos, 0);
  EXPECT_EQ(drag.Frame().VertScrollPos, 0);
}

TEST(BandDrag, ClampedToTheWindowWhenTheScrollBarIsAtItsEnd) {
  PageDrag drag;
  // One pixel of horizontal scrolling is left, 599 of 600, and none vertically, 500 of 500. The
  // first move uses it up and shifts the anchor from 300 to 299.
  drag.StartBand(ScrolledPage(599, 500), Screen(300, 100), BandTool::Select, 0);
  DragView v = drag.Update(Screen(700, 100));  // reaches the horizontal maximum
  EXPECT_EQ(v.Scroll, (ScrollStep{1, 0}));
  EXPECT_EQ(v.Band, (TRect{299, 100, 400, 100}));
  // No more scrolling: the band's right edge, at 900, is clamped to the
  // window; so is its bottom (the vertical bar is at its end).
  v = drag.Update(Screen(900, 700));
  EXPECT_EQ(v.Scroll, (ScrollStep{}));
  // The limits here are the window's full size, 400 and 300, and not the last pixel, 399 and 299,
  // as in the cases where the page just fills the window.
  EXPECT_EQ(v.Band, (TRect{299, 100, 400, 300}));
}

// ---- label and line tools ----

TEST(LabelTool, BandOutlinesTheLabelWithMinima) {
  // The minimum width and height apply separately: dragging 200 by 10 at zoom 1 keeps the width of
  // 200 but raises the height to 18 + 8 = 26. At zoom 2 a drag of 10 by 10 falls short on both
  // sides and gives 100 by 36 + 16 = 52.
  struct Case {
    float zoom;
    int textHeight;
    TPoint press;
    std::vector<TPoint> moves;
    TBounds label;
  };
  for (const Case& c : {Case{1.0f, 18, {50, 40}, {}, {50, 40, 50, 26}},  // a click: Round(50 Z) by h + Round(8 Z)
                        Case{1.0f, 18, {50, 40}, {{250, 50}}, {50, 40, 200, 26}},
                        Case{1.0f, 18, {50, 40}, {{250, 140}}, {50, 40, 200, 100}},
                        Case{2.0f, 36, {50, 40}, {{60, 50}}, {50, 40, 100, 52}},
                        Case{0.75f, 14, {50, 40}, {}, {50, 40, 38, 20}}}) {  // Round(37.5) = 38, Round(6) = 6
    PageFrame f = WholePage();
    f.ZoomFactor = c.zoom;
    PageDrag drag;
    drag.StartBand(f, Screen(c.press.x, c.press.y), BandTool::Label, c.textHeight);
    for (TPoint m : c.moves) drag.Update(Screen(m.x, m.y));
    // The release at (0, 0) is far from the band and has no effect on the label, whose size comes
    // from the press and the moves.
    const BandEdit e = std::get<BandEdit>(drag.Finish(Screen(0, 0), {}));
    EXPECT_EQ(e.NewLabel, c.label) << c.zoom;
  }
}

// The label tool runs the same selection as the select tool. The band (40, 40)-(200, 200) encloses
// all of the objects, but the hidden 13 is left out.
TEST(LabelTool, BandAlsoSelectsWhatItEncloses) {
  PageDrag drag;
  drag.StartBand(WholePage(), Screen(40, 40), BandTool::Label, 18);
  drag.Update(Screen(200, 200));
  const BandEdit e = std::get<BandEdit>(drag.Finish(Screen(200, 200), kObjects));
  EXPECT_EQ(e.Selected, (std::vector<int>{11, 12, 14}));
  EXPECT_EQ(e.NewLabel, (TBounds{40, 40, 160, 160}));
}

TEST(LineTool, RubberLineThenTheFittedLine) {
  PageFrame f = WholePage();
  f.ZoomFactor = 2.0f;
  PageDrag drag;
  // The pen width is unzoomed. At zoom 2 the rubber line is drawn 3 x 2 = 6 pixels wide, while the
  // finished line keeps a width of 3.
  const TPen pen{RGBColor(0, 0, 255), 3, psSolid, pmCopy};
  DragView v = drag.StartRubberLine(f, Screen(100, 50), pen);
  EXPECT_EQ(v.Kind, DragKind::RubberLine);
  EXPECT_FALSE(v.Band);
  v = drag.Update(Screen(40, 70));
  EXPECT_EQ(v.Line, (RubberLine{{100, 50}, {40, 70}, RGBColor(0, 0, 255), 6}));
  v = drag.Update(Screen(20, 80));
  EXPECT_EQ(v.Line->B, (TPoint{20, 80}));
  // The line ends where the button was released.
  const BandEdit e = std::get<BandEdit>(drag.Finish(Screen(20, 90), kObjects));
  ASSERT_TRUE(e.NewLine);
  LineShape expected;
  expected.Pen.Width = 3;
  expected.Pen.Color = RGBColor(0, 0, 255);
  // The expected shape is built with FitLine at the same zoom, so the checks after it state the
  // slant and both ends outright.
  FitLine(expected, {100, 50}, {20, 90}, 2.0f);
  EXPECT_EQ(*e.NewLine, expected);
  // Bottom-left to top-right: From on (20, 90), To on (100, 50).
  EXPECT_EQ(e.NewLine->SlantType, slRightToLeft);
  // An end is stored relative to the box, so the box's corner is added to get the page-window
  // point. From lies on the release point here, not on the press.
  EXPECT_EQ((TPoint{e.NewLine->Box.Left + e.NewLine->FromX, e.NewLine->Box.Top + e.NewLine->FromY}), (TPoint{20, 90}));
  EXPECT_EQ((TPoint{e.NewLine->Box.Left + e.NewLine->ToX, e.NewLine->Box.Top + e.NewLine->ToY}), (TPoint{100, 50}));
  // The line tool's release still drops the multi-selection and selects nothing.
  EXPECT_TRUE(e.Selected.empty());
  EXPECT_FALSE(e.NewLabel);
}

TEST(LineTool, ClickMakesAZeroLengthHorizontalLine) {
  PageDrag drag;
  drag.StartRubberLine(WholePage(), Screen(30, 40), TPen{});
  const BandEdit e = std::get<BandEdit>(drag.Finish(Screen(30, 40), {}));
  // The box leaves 4 pixels round the ends: (30 - 4, 40 - 4), and 4 + 0 + 4 = 8 for each side.
  EXPECT_EQ(e.NewLine->Box, (TBounds{26, 36, 8, 8}));
  EXPECT_EQ(e.NewLine->SlantType, slHorizontal);
}

// ---- moving objects ----

const std::vector<PageObject> kMovable = {
    Obj(1, ObjectKind::Label, {50, 60, 100, 40}),
    Obj(2, ObjectKind::Picture, {200, 100, 50, 30}),
    Obj(3, ObjectKind::Line, {10, 10, 65, 65}, true, {4, 4}, {61, 61}),
};

TEST(MoveDrag, PlainClickOnAnObjectGivesItTheHandles) {
  PageDrag drag;
  const PageDrag::MoveStart s = drag.StartMove(WholePage(), Screen(60, 70), 1, kMovable, {});
  EXPECT_EQ(s.SelectionList, (std::vector<int>{1}));
  EXPECT_TRUE(s.Unmarked.empty());
  // A press alone draws no outline; the first one comes with an Update.
  EXPECT_TRUE(s.View.Outlines.empty());
  const MoveEdit e = std::get<MoveEdit>(drag.Finish(Screen(60, 70), kMovable));
  // The edit lists the object even though it has not moved, at its old place (50, 60), and
  // SetsModified is true all the same.
  EXPECT_EQ(e.Moves, (std::vector<MoveEdit::Moved>{{1, 50, 60}}));
  EXPECT_TRUE(e.SingleObject);
  EXPECT_EQ(e.Pressed, 1);
  EXPECT_TRUE(e.SetsModified);
}

TEST(MoveDrag, OneObjectShowsItsOutlineAndMoves) {
  PageDrag drag;
  drag.StartMove(WholePage(), Screen(60, 70), 1, kMovable, {});
  DragView v = drag.Update(Screen(70, 80));
  // The outline is the box shifted by the way from the press, here (10, 10): the left goes from 50
  // to 60 and the right from 150 to 160.
  EXPECT_EQ(v.Outlines, (std::vector<MoveOutline>{{false, {60, 70, 160, 110}, {}, {}}}));
  v = drag.Update(Screen(80, 90));
  EXPECT_EQ(v.Outlines[0].Rect, (TRect{70, 80, 170, 120}));
  const MoveEdit e = std::get<MoveEdit>(drag.Finish(Screen(85, 95), kMovable));
  // The release counts as a last move: (85, 95) is 25 pixels from the press both ways, so 50 and
  // 60 become 75 and 85, past the last outline drawn.
  EXPECT_EQ(e.Moves, (std::vector<MoveEdit::Moved>{{1, 75, 85}}));
}

TEST(MoveDrag, PressOnAMemberMovesTheWholeSelection) {
  PageDrag drag;
  const std::vector<int> selection{2, 3};
  const PageDrag::MoveStart s = drag.StartMove(WholePage(), Screen(210, 110), 2, kMovable, selection);
  EXPECT_EQ(s.SelectionList, selection);
  EXPECT_TRUE(s.Unmarked.empty());
  const DragView v = drag.Update(Screen(215, 115));
  // Outlines come in the order of the selection, shifted by (5, 5). A line has an empty rectangle
  // and two end points instead: 10 + 4 + 5 = 19 and 10 + 61 + 5 = 76.
  EXPECT_EQ(v.Outlines,
            (std::vector<MoveOutline>{{false, {205, 105, 255, 135}, {}, {}}, {true, {}, {19, 19}, {76, 76}}}));
  const MoveEdit e = std::get<MoveEdit>(drag.Finish(Screen(215, 115), kMovable));
  EXPECT_EQ(e.Moves, (std::vector<MoveEdit::Moved>{{2, 205, 105}, {3, 15, 15}}));
  EXPECT_FALSE(e.SingleObject);
}

TEST(MoveDrag, PressOutsideTheSelectionDropsIt) {
  PageDrag drag;
  const PageDrag::MoveStart s = drag.StartMove(WholePage(), Screen(60, 70), 1, kMovable, std::vector<int>{2, 3});
  // Pressing an unselected object replaces the selection. The former members are handed back in
  // Unmarked, and the new list holds the pressed object alone.
  EXPECT_EQ(s.Unmarked, (std::vector<int>{2, 3}));
  EXPECT_EQ(s.SelectionList, (std::vector<int>{1}));
}

TEST(MoveDrag, TheSelectionStaysOnThePage) {
  // Objects 1 and 2 span (50, 60)-(250, 130) in page-window pixels.
  struct Case {
    const char* what;
    PageFrame frame;
    TPoint to;  // screen
    int dx, dy;
  };
  const std::vector<int> selection{1, 2};
  // The limit is set by the rectangle round the whole selection, so the objects keep their
  // distance from each other. On the unscrolled page that allows 400 - 250 = 150 right and 300 -
  // 130 = 170 down. Scrolled by (30, 20), the page begins 30 pixels left of the window, so -50 -
  // 30 = -80, and its far edge allows 1000 - 30 - 250 = 720.
  for (const Case& c : {Case{"to the right and bottom edges", WholePage(), {5000, 5000}, 150, 170},
                        Case{"to the left and top edges", WholePage(), {-5000, -5000}, -50, -60},
                        Case{"scrolled: page edge off the window", ScrolledPage(30, 20), {-5000, -5000}, -80, -80},
                        Case{"scrolled: far edges", ScrolledPage(30, 20), {5000, 5000}, 720, 650}}) {
    PageDrag drag;
    drag.StartMove(c.frame, Screen(100, 100), 1, kMovable, selection);
    drag.Update(c.to);
    const MoveEdit e = std::get<MoveEdit>(drag.Finish(c.to, kMovable));
    EXPECT_EQ(e.Moves, (std::vector<MoveEdit::Moved>{{1, 50 + c.dx, 60 + c.dy}, {2, 200 + c.dx, 100 + c.dy}}))
        << c.what;
  }
}

// ---- resizing ----

struct ResizeCase {
  const char* what;
  ObjectKind kind;
  TBounds box;
  THandle handle;
  std::vector<TPoint> moves;  // displacements from the press
  TRect rect;                 // the last resize rectangle, page-window pixels
  // The box the release returns, as left, top, width and height, while rect above holds corners.
  TBounds result;
};

class ResizeDrag : public testing::TestWithParam<ResizeCase> {};

TEST_P(ResizeDrag, RectangleAndBox) {
  const ResizeCase& c = GetParam();
  PageObject o = Obj(7, c.kind, c.box);
  // Looks up where the handle is shown for this box. A handle that is not shown would give (0, 0)
  // and a press in the wrong place.
  const TPoint h = [&] {
    for (const HandlePlacement& p : ShowHandles(o))
      if (p.Handle == c.handle) return p.TopLeft;
    return TPoint{};
  }();
  // The press is 2 pixels inside the handle, and the same offset goes to StartResize; the two must
  // agree.
  const TPoint press = Screen(h.x + 2, h.y + 2);
  PageDrag drag;
  DragView v = drag.StartResize(WholePage(), c.handle, o, press, {2, 2});
  EXPECT_EQ(v.ResizeRect, (TRect{c.box.Left, c.box.Top, c.box.Left + c.box.Width, c.box.Top + c.box.Height}));
  // Displacements count from the press, not from the move before.
  for (TPoint d : c.moves) v = drag.Update({press.x + d.x, press.y + d.y});
  EXPECT_EQ(v.ResizeRect, c.rect) << c.what;
  // The release point is ignored; the box comes from the last Update. A release at (0, 0) would
  // otherwise ruin every expected box.
  const ResizeEdit e = std::get<ResizeEdit>(drag.Finish({0, 0}, {}));
  EXPECT_EQ(e.Id, 7);
  EXPECT_EQ(e.Box, c.result) << c.what;
}

// A mouse move of 20 through E takes the right edge from 200 to 222, so the width becomes 122. A
// picture then gets the height 122 x 50 / 100 = 61, and through N the height 62 gives the width
// 124. A label's other side stays, and the 7 pixels down do nothing through E. When shrunk, the
// rectangle drawn is 3 by 5 but the returned box is held at 10 by 10.
INSTANTIATE_TEST_SUITE_P(Cases, ResizeDrag,
                         testing::Values(ResizeCase{"picture keeps its aspect through E",
                                                    ObjectKind::Picture,
                                                    {100, 100, 100, 50},
                                                    hdE,
                                                    {{20, 0}},
                                                    {100, 100, 222, 161},
                                                    {100, 100, 122, 61}},
                                         ResizeCase{"picture keeps its aspect through N",
                                                    ObjectKind::Picture,
                                                    {100, 100, 100, 50},
                                                    hdN,
                                                    {{0, -10}},
                                                    {100, 88, 224, 150},
                                                    {100, 88, 124, 62}},
                                         ResizeCase{"picture through W",
                                                    ObjectKind::Picture,
                                                    {100, 100, 100, 50},
                                                    hdW,
                                                    {{-8, 3}},
                                                    {90, 100, 200, 155},
                                                    {90, 100, 110, 55}},
                                         ResizeCase{"picture through S",
                                                    ObjectKind::Picture,
                                                    {100, 100, 100, 50},
                                                    hdS,
                                                    {{4, 8}},
                                                    {100, 100, 220, 160},
                                                    {100, 100, 120, 60}},
                                         ResizeCase{"label changes freely",
                                                    ObjectKind::Label,
                                                    {100, 100, 100, 50},
                                                    hdE,
                                                    {{20, 7}},
                                                    {100, 100, 222, 150},
                                                    {100, 100, 122, 50}},
                                         ResizeCase{"label through NW",
                                                    ObjectKind::Label,
                                                    {100, 100, 100, 50},
                                                    hdNW,
                                                    {{-5, -5}},
                                                    {93, 93, 200, 150},
                                                    {93, 93, 107, 57}},
                                         ResizeCase{"label through SE",
                                                    ObjectKind::Label,
                                                    {100, 100, 100, 50},
                                                    hdSE,
                                                    {{10, 20}},
                                                    {100, 100, 212, 172},
                                                    {100, 100, 112, 72}},
                                         ResizeCase{"shrunk to almost nothing",
                                                    ObjectKind::Label,
                                                    {100, 100, 100, 50},
                                                    hdSE,
                                                    {{-500, -500}},
                                                    {100, 100, 103, 105},
                                                    {100, 100, 10, 10}},
                                         ResizeCase{"held at the page window",
                                                    ObjectKind::Label,
                                                    {100, 100, 100, 50},
                                                    hdE,
                                                    {{5000, 0}},
                                                    {100, 100, 399, 150},
                                                    {100, 100, 299, 50}},
                                         ResizeCase{"press and release",
                                                    ObjectKind::Label,
                                                    {100, 100, 100, 50},
                                                    hdSE,
                                                    {},
                                                    {100, 100, 200, 150},
                                                    {100, 100, 100, 50}}));

// ---- line ends ----

LineShape ShortLine() {
  LineShape line;
  FitLine(line, {100, 50}, {200, 50}, 1.0f);  // box (96, 46, 108, 8), ends (4, 4) and (104, 4)
  // The line is marked as multi-selected so that the test below can see the finished drag set the
  // tag back to plain.
  line.Tag = kTagMultiSelected;
  return line;
}

TEST(LineEndDrag, RubberLineFromTheOtherEndThenRefit) {
  const LineShape line = ShortLine();
  PageDrag drag;
  // pnlLineB is at (196, 46); press at (3, 3) inside it.
  DragView v = drag.StartLineEnd(WholePage(), hdLineB, 9, line, Screen(199, 49), {3, 3});
  EXPECT_EQ(v.Line, (RubberLine{{100, 50}, {200, 50}, clBlack, 1}));
  EXPECT_EQ(v.HiddenLine, 9);
  EXPECT_EQ(v.HiddenHandle, hdLineB);
  v = drag.Update(Screen(150, 120));
  // Once the mouse moves, the end sits on the mouse itself. Shifting the old end by the mouse's
  // way, (-49, 71), would give (151, 121).
  EXPECT_EQ(v.Line->B, (TPoint{150, 120}));
  // Here the release does not count, unlike for a new line: the end stays at the last Update,
  // (150, 120), although the button is released at (0, 0).
  const LineEndEdit e = std::get<LineEndEdit>(drag.Finish(Screen(0, 0), {}));
  LineShape expected = line;
  expected.Tag = kTagPlain;
  FitLine(expected, {100, 50}, {150, 120}, 1.0f);
  EXPECT_EQ(e.Id, 9);
  EXPECT_EQ(e.Line, expected);
  EXPECT_EQ(e.Line.SlantType, slLeftToRight);
}

TEST(LineEndDrag, OntoTheOtherEndGivesAZeroLengthHorizontalLine) {
  PageDrag drag;
  drag.StartLineEnd(WholePage(), hdLineB, 9, ShortLine(), Screen(200, 50), {4, 4});
  drag.Update(Screen(100, 50));
  const LineEndEdit e = std::get<LineEndEdit>(drag.Finish(Screen(100, 50), {}));
  // Both ends lie on (100, 50), so the box shrinks to the 4 pixels on each side of that point.
  EXPECT_EQ(e.Line.Box, (TBounds{96, 46, 8, 8}));
  EXPECT_EQ(e.Line.SlantType, slHorizontal);
  EXPECT_EQ(e.Line.From(), e.Line.To());
}

TEST(LineEndDrag, TheEndStaysOnThePage) {
  // Both frames are tried with the mouse far beyond opposite corners, dragging end A while the
  // other end stays where it was.
  for (PageFrame f : {WholePage(), ScrolledPage(30, 20)}) {
    for (TPoint to : {TPoint{-5000, -5000}, TPoint{5000, 5000}}) {
      PageDrag drag;
      drag.StartLineEnd(f, hdLineA, 9, ShortLine(), Screen(97, 47), {1, 1});
      drag.Update(to);
      // The edit is a temporary, so the line is copied out of it before the loop below uses it.
      const LineShape line = std::get<LineEndEdit>(drag.Finish(to, {})).Line;
      // Both ends on the page: page-window point plus the scroll position.
      for (TPoint end : {line.From(), line.To()}) {
        const int px = line.Box.Left + end.x + f.HorzScrollPos, py = line.Box.Top + end.y + f.VertScrollPos;
        EXPECT_GE(px, 0);
        EXPECT_GE(py, 0);
        // The comparison is strict because the page's last pixel is its size less one: 399 across
        // for the whole page, 999 for the scrolled one.
        EXPECT_LT(px, f.Page.cx);
        EXPECT_LT(py, f.Page.cy);
      }
    }
  }
}

}  // namespace
