// The page's objects from the keyboard: Tab's order, the arrow keys' steps
// at the page's edges, and the place of an object made from the menu.
#include <gtest/gtest.h>

#include "objects/ObjectKeys.h"

namespace {

PageObject Object(ObjectId id, int left, int top, bool visible = true) {
  PageObject o;
  o.Id = id;
  o.Box = {left, top, 40, 20};
  o.Visible = visible;
  return o;
}

TEST(KeyboardOrder, ReadingOrderOfTheVisibleObjects) {
  // The ids say 0, 1, 2, 3, 4; the page reads 3, 1, 4, 0 (2 is
  // deleted, and 4 ties with 0 on its top edge but lies further left).
  const PageObject objects[] = {Object(0, 300, 200), Object(1, 50, 100), Object(2, 0, 0, false), Object(3, 400, 10),
                                Object(4, 10, 200)};
  EXPECT_EQ(KeyboardOrder(objects), (std::vector<ObjectId>{3, 1, 4, 0}));
  // Objects on the same place go in the order of their ids.
  const PageObject stacked[] = {Object(7, 5, 5), Object(2, 5, 5)};
  EXPECT_EQ(KeyboardOrder(stacked), (std::vector<ObjectId>{2, 7}));
}

TEST(KeyboardOrder, TabAndShiftTabWrapRound) {
  const PageObject objects[] = {Object(0, 300, 200), Object(1, 50, 100), Object(2, 400, 10)};
  struct Case {
    int current;
    bool backwards;
    int next;
  };
  for (const Case& c : {
           Case{-1, false, 2},  // nothing selected: the first, or the last backwards
           Case{-1, true, 0}, Case{2, false, 1}, Case{1, false, 0},
           Case{0, false, 2},                    // past the last: the first again
           Case{2, true, 0}, Case{9, false, 2},  // a selection that is no longer on the page
       })
    EXPECT_EQ(NextInKeyboardOrder(objects, c.current, c.backwards), c.next) << c.current << " " << c.backwards;
  const PageObject deleted[] = {Object(0, 0, 0, false)};
  EXPECT_EQ(NextInKeyboardOrder(deleted, -1, false), std::nullopt);
}

TEST(ScrollToShow, TheViewMovesAsLittleAsItCanToShowTheObject) {
  const TRect view{100, 200, 500, 600};  // 400 x 400 at (100, 200)
  const TPoint max{1000, 1000};
  struct Case {
    TBounds box;
    TPoint expected;
  } const cases[] = {
      {{150, 250, 50, 50}, {100, 200}},     // inside: stays
      {{20, 250, 50, 50}, {20, 200}},       // left of the view: its left edge at the view's
      {{550, 250, 60, 50}, {210, 200}},     // right of it: its right edge at the view's
      {{150, 900, 50, 80}, {100, 580}},     // below
      {{0, 0, 900, 900}, {0, 0}},           // larger than the view: its top left
      {{-50, -50, 10, 10}, {0, 0}},         // off the page's origin: held at 0
      {{1500, 1500, 10, 10}, {1000, 1000}}  // past the scroll range: held at the maximum
  };
  for (const Case& c : cases) {
    const TPoint got = ScrollToShow(c.box, view, max);
    EXPECT_EQ(got, c.expected) << c.box.Left << "," << c.box.Top;
  }
}

TEST(ArrowKeys, OnePixelOrTenWithShiftHeldAtThePageEdges) {
  EXPECT_EQ(NudgeStep(ArrowKey::Left, false), (TPoint{-1, 0}));
  EXPECT_EQ(NudgeStep(ArrowKey::Down, true), (TPoint{0, 10}));
  const TSize page{800, 1000};
  struct Case {
    const char* name;
    std::vector<TBounds> boxes;
    TPoint step;
    TPoint moved;
  };
  for (const Case& c : {
           Case{"free", {{100, 100, 50, 50}}, {10, 0}, {10, 0}},
           Case{"short of the left edge", {{4, 100, 50, 50}}, {-10, 0}, {-4, 0}},
           Case{"at the right edge", {{750, 100, 50, 50}}, {1, 0}, {0, 0}},
           Case{"the union meets the bottom", {{100, 100, 10, 10}, {300, 940, 10, 55}}, {0, 10}, {0, 5}},
           Case{"beyond the top edge, moving further out", {{100, -30, 10, 10}}, {0, -1}, {0, 0}},
           Case{"beyond the top edge, moving in", {{100, -30, 10, 10}}, {0, 10}, {0, 10}},
           Case{"wider than the page", {{-5, 0, 900, 10}}, {10, 0}, {0, 0}},
       })
    EXPECT_EQ(ClampNudge(c.boxes, page, c.step), c.moved) << c.name;
}

TEST(PlaceNewObject, CentredOnTheVisiblePageInsideThePage) {
  const TSize page{816, 1056};
  const TSize size{50, 24};
  struct Case {
    const char* name;
    TRect view;
    TBounds placed;
  };
  for (const Case& c : {
           Case{"the view shows the page's top", {0, 0, 600, 400}, {275, 188, 50, 24}},
           Case{"scrolled down", {100, 500, 700, 900}, {375, 688, 50, 24}},
           Case{"the view reaches past the page", {600, 900, 1400, 1300}, {683, 966, 50, 24}},
           Case{"no page in view", {2000, 2000, 2400, 2400}, {383, 516, 50, 24}},
       })
    EXPECT_EQ(PlaceNewObject(size, c.view, page, {}, 10), c.placed) << c.name;
  // Larger than the page: at its top-left corner.
  EXPECT_EQ(PlaceNewObject({1000, 2000}, {0, 0, 600, 400}, page, {}, 10), (TBounds{0, 0, 1000, 2000}));
}

TEST(PlaceNewObject, RepeatedInsertionsStepAsideTillThePageEnds) {
  const TSize page{400, 300};
  const TRect view{0, 0, 400, 300};
  const std::vector<TBounds> existing = {{175, 138, 50, 24}, {185, 148, 10, 10}, {195, 158, 90, 9}};
  EXPECT_EQ(PlaceNewObject({50, 24}, view, page, existing, 10), (TBounds{205, 168, 50, 24}));
  // No room to step aside: the place stays as it is.
  const std::vector<TBounds> corner = {{350, 276, 50, 24}};
  EXPECT_EQ(PlaceNewObject({50, 24}, {350, 276, 400, 300}, page, corner, 10), (TBounds{350, 276, 50, 24}));
}

}  // namespace
