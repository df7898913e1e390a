// Values a document may hold that no page could: huge pens and boxes,
// positions far off the page, and a zoom applied to them. Nothing overflows
// (run under -fsanitize=undefined to see it), results saturate, and what is
// handed out for drawing stays in a range a painter can take.
#include <gtest/gtest.h>

#include "objects/Handles.h"
#include "objects/LineGeometry.h"
#include "objects/PageDrag.h"
#include "objects/ZoomArithmetic.h"

namespace {

constexpr int kMax = INT32_MAX;
constexpr int kMin = INT32_MIN;

// Both ends of int with their neighbours, plus values that fit but overflow once doubled:
// 2000000000 * 2 is 4000000000, past 2147483647.
const int kValues[] = {kMin, kMin + 1, -2000000000, -1, 0, 1, 2000000000, kMax - 1, kMax};

LineShape HugeLine(int v) {
  LineShape line;
  line.Box = {v, v, v, v};
  line.Pen.Width = v;
  line.FromX = v, line.FromY = -v - 1, line.ToX = v, line.ToY = v;
  return line;
}

// Only the painted pen width is asserted. The other calls drop their results and run so that the
// sanitizer can catch an overflow inside them.
TEST(BadInput, LineGeometryOnExtremeValues) {
  for (float zoom : {0.5f, 0.75f, 1.0f, 1.5f, 2.0f}) {
    for (int v : kValues) {
      for (TLineType kind : {ltCustom, ltHorizontal, ltVertical, ltRight, ltDownDiagonal}) {
        LineShape line = HugeLine(v);
        line.Line = kind;
        const PaintedLine p = PaintLine(line, zoom);
        EXPECT_GE(p.PenWidth, 0);
        EXPECT_LE(p.PenWidth, kMaxDrawnPenWidth);
        LineHitTest(line, {0, 0});
        LineHitTest(line, {kMax - 1, kMax - 1});
        LineEndMarks(line);
        LayOutLineEnds(line, zoom);
        for (TLineType to : {ltHorizontal, ltVertical, ltLeft, ltTop}) SetLineType(line, to);
        // Starts again from the raw extremes, so FitLine doesn't work on whatever the SetLineType
        // calls left. Line is back at its default here, no longer kind.
        line = HugeLine(v);
        FitLine(line, {v, v}, {-v - 1, 0}, zoom);
        ZoomLineEnds(line, 2.0f, zoom);
        ZoomLineEnds(line, zoom, 0.5f);
      }
    }
  }
}

TEST(BadInput, PenWidthOfTwoBillion) {
  LineShape line;
  line.Pen.Width = 2000000000;
  FitLine(line, {10, 10}, {20, 20}, 2.0f);
  // Margin and box saturate rather than wrap into negative sizes.
  EXPECT_EQ(line.Box.Width, kMax);
  // The pen's full width is the margin: 10 - 2000000000 = -1999999990 still fits an int, so Left
  // is exact. The same margin on both sides makes the width about 4000000000, which doesn't fit
  // and stops at kMax.
  EXPECT_EQ(line.Box.Left, 10 - 2000000000);
  EXPECT_EQ(PaintLine(line, 2.0f).PenWidth, kMaxDrawnPenWidth);
  EXPECT_TRUE(LineHitTest(line, {line.FromX, line.FromY}));
}

TEST(BadInput, ZoomSaturatesInsteadOfJumpingOntoThePage) {
  // The new percent comes before the old one, so 200, 100 doubles and 50, 100 halves.
  EXPECT_EQ(ZoomBounds({kMax, kMax, kMax, kMax}, 200, 100), (TBounds{kMax, kMax, kMax, kMax}));
  EXPECT_EQ(ZoomBounds({kMin, 0, kMax, 0}, 200, 100), (TBounds{kMin, 0, kMax, 0}));
  // Half of 2147483647 is 1073741823.5: the position goes up to 1073741824, the size down to
  // 1073741823.
  EXPECT_EQ(ZoomBounds({kMax, 0, kMax, 0}, 50, 100), (TBounds{1073741824, 0, 1073741823, 0}));
  // An old percent of zero gives no ratio to scale by, so the bounds come back unchanged.
  EXPECT_EQ(ZoomBounds({5, 5, 5, 5}, 200, 0), (TBounds{5, 5, 5, 5}));
  EXPECT_EQ(ZoomFontSize(kMax, 200, 100), kMax);
  // The result stops at -kMax, not kMin, so its magnitude still fits an int.
  EXPECT_EQ(ZoomFontHeight(kMin, 200, 100, 96), -kMax);
  LineShape line;
  line.FromX = kMax, line.FromY = kMin, line.ToX = kMax - 1, line.ToY = -kMax;
  // Doubling pushes each coordinate past its limit, so two ends that were one unit apart land on
  // the same point.
  ZoomLineEnds(line, 2.0f, 1.0f);
  EXPECT_EQ(line.From(), (TPoint{kMax, kMin}));
  EXPECT_EQ(line.To(), (TPoint{kMax, kMin}));
  for (int a : kValues)
    for (int b : kValues)
      for (int p : kZoomPercents) {
        ZoomBounds({a, b, b, a}, p, 75);
        ZoomFontHeight(a, p, 150, 96);
      }
}

TEST(BadInput, HandlesOfHugeObjectsStayWhereWidgetsCanGo) {
  for (int v : kValues) {
    for (ObjectKind kind : {ObjectKind::Label, ObjectKind::Picture, ObjectKind::Line}) {
      PageObject o;
      o.Kind = kind;
      o.Box = {v, -v - 1, v, v};
      o.From = {v, v};
      o.To = {-v - 1, v};
      for (const HandlePlacement& h : ShowHandles(o)) {
        EXPECT_LE(std::abs(h.TopLeft.x), kMaxWidgetCoord);
        EXPECT_LE(std::abs(h.TopLeft.y), kMaxWidgetCoord);
      }
      // Walks the handles by number, which relies on hdNW to hdW being consecutive in THandle.
      for (int h = hdNW; h <= hdW; ++h) {
        GrabHandleConfinement(THandle(h), {kMax, kMin}, {kMax, kMax}, o.Box, {4, 4});
        ResizedBounds(ResizeRectangle(THandle(h), kind, {kMax, kMax}, o.Box, {v, v}), {kMin, kMax});
      }
    }
  }
}

TEST(BadInput, DragsOverHugeObjectsDrawOnlyNearTheWindow) {
  PageFrame f;
  // The origin lies 10 short of kMax, so adding the client width of 400 to it would already
  // overflow.
  f.ClientOrigin = {kMax - 10, kMin + 10};
  f.Client = {400, 300};
  f.Page = {kMax, kMax};
  f.HorzScrollPos = kMax;
  f.VertScrollMax = kMax;
  const TRect near{-kMaxWidgetCoord, -kMaxWidgetCoord, kMaxWidgetCoord, kMaxWidgetCoord};
  auto inside = [&](TPoint p) {
    return p.x >= near.left && p.x <= near.right && p.y >= near.top && p.y <= near.bottom;
  };
  for (int v : kValues) {
    std::vector<PageObject> objects;
    for (ObjectKind kind : {ObjectKind::Label, ObjectKind::Picture, ObjectKind::Line}) {
      PageObject o;
      // Ids equal the index in objects, so the list 0, 1, 2 below selects all three.
      o.Id = static_cast<int>(objects.size());
      o.Kind = kind;
      o.Box = {v, v, kMax, kMax};
      o.From = {v, -v - 1};
      o.To = {kMax, kMax};
      objects.push_back(o);
    }
    const std::vector<int> all{0, 1, 2};
    for (TPoint to : {TPoint{kMin, kMin}, TPoint{kMax, kMax}, TPoint{0, 0}}) {
      // One PageDrag serves every gesture in turn; each Finish ends one before the next Start.
      PageDrag drag;
      drag.StartMove(f, {0, 0}, 0, objects, all);
      for (const MoveOutline& o : drag.Update(to).Outlines) {
        EXPECT_TRUE(inside({o.Rect.left, o.Rect.top}) && inside({o.Rect.right, o.Rect.bottom}));
        EXPECT_TRUE(inside(o.A) && inside(o.B));
      }
      drag.Finish(to, objects);

      drag.StartBand(f, to, BandTool::Label, kMax);
      const DragView band = drag.Update({-to.x - 1, -to.y - 1});
      // Stops the test here if no band is shown, since the next line dereferences it.
      ASSERT_TRUE(band.Band);
      EXPECT_TRUE(inside({band.Band->left, band.Band->top}) && inside({band.Band->right, band.Band->bottom}));
      drag.Finish(to, objects);

      // Index 1 is the picture, with its origin at v and its size at kMax, so its far edge passes
      // int for any positive v.
      drag.StartResize(f, hdSE, objects[1], to, {2, 2});
      const DragView resize = drag.Update({-to.x - 1, to.y});
      EXPECT_TRUE(inside({resize.ResizeRect->left, resize.ResizeRect->top}));
      drag.Finish(to, objects);

      LineShape line = HugeLine(v);
      // Id 2 is the line's in objects, but the shape dragged is HugeLine's, with a pen as wide as
      // v.
      drag.StartLineEnd(f, hdLineA, 2, line, to, {3, 3});
      const DragView end = drag.Update({0, -to.y - 1});
      // Update may hand out no line, and the width bound applies only when it does.
      if (end.Line) EXPECT_LE(end.Line->Width, kMaxDrawnPenWidth);
      drag.Finish(to, objects);

      drag.StartRubberLine(f, to, line.Pen);
      drag.Update({to.y, to.x});
      drag.Finish({-to.x - 1, 0}, objects);
    }
  }
}

}  // namespace
