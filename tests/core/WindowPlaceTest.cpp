/*
 * Checks that a window's position survives a trip through the preference store, and that a
 * position is accepted only when a single screen holds all of it.
 */
#include "core/WindowPlace.h"

#include <gtest/gtest.h>

TEST(WindowPlace, KeptAsOneBinaryValueThatReadsBackOrAsMissing) {
  MemoryPreferenceStore store;
  EXPECT_FALSE(ReadWindowPlace(store, kTableWindowValue));
  const WindowPlace place{-20, 300, 440, 360};
  ASSERT_TRUE(WriteWindowPlace(store, kTableWindowValue, place));
  EXPECT_EQ(ReadWindowPlace(store, kTableWindowValue), place);

  // Four 32-bit fields make sixteen bytes, so 15 and 17 miss by one either way. The last value has
  // the right size, but bytes 8 to 11, the width, are zero while the height is 40.
  const PreferenceBytes wrong[] = {PreferenceBytes(15, 1), PreferenceBytes(17, 1),
                                   PreferenceBytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0}};  // no width
  for (const PreferenceBytes& bytes : wrong) {
    store.WriteBinary(kUserPreferencesKey, kTableWindowValue, bytes);
    EXPECT_FALSE(ReadWindowPlace(store, kTableWindowValue)) << bytes.size();
  }
  store.WriteInteger(kUserPreferencesKey, kTableWindowValue, 5);
  EXPECT_FALSE(ReadWindowPlace(store, kTableWindowValue));
}

TEST(WindowPlace, FitsOnlyWhollyInsideOneScreen) {
  // The second screen starts at x 1280, where the first ends. A window at 1100 with width 440 ends
  // at 1540 and is refused, although the two screens together cover it.
  const std::vector<WindowPlace> screens = {{0, 0, 1280, 1000}, {1280, 0, 1920, 1050}};
  struct Case {
    WindowPlace Place;
    bool Fits;
  } const cases[] = {
      {{100, 100, 440, 360}, true},       {{0, 0, 1280, 1000}, true},  // the whole first screen
      {{1500, 600, 440, 360}, true},                                   // on the second
      {{1100, 100, 440, 360}, false},                                  // across both
      {{-10, 100, 440, 360}, false},                                   // partly off to the left
      {{100, 800, 440, 360}, false},                                   // below the first screen's bottom
      {{3300, 100, 440, 360}, false},                                  // where a third screen used to be
      {{2147483000, 0, 2000, 10}, false},                              // a corner near the integer limit
  };
  for (const Case& c : cases) EXPECT_EQ(FitsAScreen(c.Place, screens), c.Fits) << c.Place.Left << "," << c.Place.Top;
  // With no screens nothing can fit.
  EXPECT_FALSE(FitsAScreen({0, 0, 10, 10}, {}));
}
