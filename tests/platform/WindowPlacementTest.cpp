/*
 * A table of askers and window sizes goes through PlaceBeside on one fixed screen. Each result
 * must equal an exact client rectangle and, with the frame added, lie wholly on the screen.
 */
#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>

TEST(PlaceBeside, TheWholeFrameBesideTheAskerAndOnScreen) {
  const QRect screen(0, 0, 1280, 1024);
  const QMargins frame(1, 22, 1, 4);  // a title bar above the client area
  // The asker includes its frame, the result does not: 300 + 400 + 1 gives x = 701, and 200 + 22
  // gives y = 222. On the left it is 700 - 560 - 1 = 139, and the tallest client is 1024 - 22 - 4
  // = 998.
  struct Case {
    const char* what;
    QRect asker;
    QSize size;
    QRect want;  // the client rectangle
  } cases[] = {
      {"right of a small dialog", {300, 200, 400, 300}, {560, 600}, {701, 222, 560, 600}},
      {"left where the right has no room", {700, 100, 400, 300}, {560, 600}, {139, 122, 560, 600}},
      {"no room either side: against the right edge", {100, 50, 1000, 300}, {560, 600}, {719, 72, 560, 600}},
      {"an asker near the top: the title bar stays on screen", {300, -40, 400, 300}, {560, 600}, {701, 22, 560, 600}},
      {"an asker low on screen: moved up", {300, 900, 400, 100}, {560, 600}, {701, 420, 560, 600}},
      {"taller than the screen: made smaller", {0, 0, 300, 300}, {560, 2000}, {301, 22, 560, 998}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QRect got = PlaceBeside(c.asker, c.size, frame, screen);
    EXPECT_EQ(got, c.want);
    EXPECT_TRUE(screen.contains(got.marginsAdded(frame)));
  }
}
