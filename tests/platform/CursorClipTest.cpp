/*
 * Pins how a cursor is held inside a rectangle: Confine sets it, Clamp and the position calls obey
 * it, and Release lifts it again.
 */
#include "platform/CursorClip.h"

#include <gtest/gtest.h>

#include <QCursor>

TEST(CursorClip, ClampKeepsPointsInsideTheConfinement) {
  QtCursorClip clip;
  EXPECT_EQ(clip.Clamp({-5, 900}), QPoint(-5, 900));  // no confinement
  clip.Confine(QRect(10, 20, 100, 50));               // x 10..109, y 20..69
  const struct {
    QPoint in, out;
  } cases[] = {
      {{50, 30}, {50, 30}}, {{10, 20}, {10, 20}},   {{109, 69}, {109, 69}}, {{110, 70}, {109, 69}},
      {{0, 0}, {10, 20}},   {{500, 30}, {109, 30}}, {{50, -7}, {50, 20}},   {{-1, 1000}, {10, 69}},
  };
  for (const auto& c : cases) EXPECT_EQ(clip.Clamp(c.in), c.out) << c.in.x() << "," << c.in.y();
  clip.Confine(QRect(5, 6, 0, 0));  // empty: held at the corner
  EXPECT_EQ(clip.Clamp({100, 100}), QPoint(5, 6));
  clip.Release();
  EXPECT_FALSE(clip.Confinement());
  EXPECT_EQ(clip.Clamp({100, 100}), QPoint(100, 100));
}

TEST(CursorClip, PositionAndSetPositionStayInside) {
  QtCursorClip clip;
  QCursor::setPos(300, 300);
  clip.Confine(QRect(0, 0, 200, 100));
  // The cursor was put at 300, 300, outside the rectangle, so the nearest inside point is
  // reported: QRect's last column is 0 + 200 - 1 = 199, its last row 99.
  EXPECT_EQ(clip.Position(), QPoint(199, 99));
  clip.SetPosition({-10, 50});
  EXPECT_EQ(clip.Position(), QPoint(0, 50));
  clip.Release();
  QCursor::setPos(300, 300);
  EXPECT_EQ(clip.Position(), QCursor::pos());
}
