/*
 * Checks the grid's arithmetic between pixels and cells: cell rectangles, hit testing, scroll
 * limits, column borders and scrolling at the edges. The tests share one standard client size and
 * change the scroll position or width from there. Rectangles leave out their right and bottom
 * edges, where the one-pixel grid line lies.
 */
#include "table/GridGeometry.h"

#include <gtest/gtest.h>

#include "table/GridNavigation.h"

namespace {

// The grid as the table window lays it out: 7 rows in full, the 8th in part.
GridGeometry Standard() {
  GridGeometry g;
  g.ClientWidth = 431;
  g.ClientHeight = 209;
  return g;
}

TEST(GridGeometry, CellsFollowWidthsWithOneLineBetween) {
  const auto g = Standard();
  EXPECT_EQ(g.CellRect(0, 0), (TRect{0, 0, 40, 24}));
  // Column 0 is 40 wide and its line takes pixel 40, so column 1 begins at 41; rows are 24 high
  // plus a line, so row 1 begins at 25.
  EXPECT_EQ(g.CellRect(1, 1), (TRect{41, 25, 86, 49}));
  EXPECT_EQ(g.CellRect(3, 2), (TRect{133, 50, 323, 74}));
  EXPECT_EQ(g.CellRect(4, 8), (TRect{324, 200, 414, 224}));  // the part-shown row
  EXPECT_EQ(g.CellRect(4, 9), std::nullopt);
  EXPECT_EQ(g.FullyVisibleRows(), 7);
  EXPECT_EQ(g.VisibleRowsBottom(), 200);
  // With 7 full rows, a top row of 174 shows 174 to 180, the last row.
  EXPECT_EQ(g.MaxTopRow(), 174);
  EXPECT_EQ(g.MaxLeftCol(), 1);
}

TEST(GridGeometry, HitTestingCountsALineWithTheCellBeforeIt) {
  auto g = Standard();
  EXPECT_EQ(g.CellAt(0, 0), (GridCellRef{0, 0}));
  EXPECT_EQ(g.CellAt(40, 24), (GridCellRef{0, 0}));
  EXPECT_EQ(g.CellAt(41, 25), (GridCellRef{1, 1}));
  EXPECT_EQ(g.CellAt(413, 199), (GridCellRef{4, 7}));
  EXPECT_EQ(g.CellAt(420, 30).Col, -1);  // past the last column
  g.TopRow = 174;
  EXPECT_EQ(g.CellAt(50, 26).Row, 174);
  EXPECT_EQ(g.CellAt(50, 199).Row, 180);
  EXPECT_EQ(g.CellAt(50, 205).Row, -1);  // below row 180
}

TEST(GridGeometry, ScrolledRowsAndColumnsKeepTheFixedOnes) {
  auto g = Standard();
  g.ClientWidth = 200;
  g.TopRow = 20;
  g.LeftCol = 3;
  EXPECT_EQ(g.CellRect(0, 20), (TRect{0, 25, 40, 49}));
  EXPECT_EQ(g.CellRect(3, 0), (TRect{41, 0, 231, 24}));
  EXPECT_EQ(g.CellRect(1, 20), std::nullopt);
  EXPECT_EQ(g.CellRect(2, 19), std::nullopt);
  EXPECT_EQ(g.CellAt(45, 30), (GridCellRef{3, 20}));
  // At 200 pixels wide, columns 3 and 4 do not fit together beside the fixed column, so scrolling
  // may go on until only column 4 follows it.
  EXPECT_EQ(g.MaxLeftCol(), 4);
  g.LeftCol = 9;
  g.TopRow = 500;
  g.ClampScroll();
  EXPECT_EQ(g.LeftCol, 4);
  EXPECT_EQ(g.TopRow, 174);
}

TEST(GridGeometry, ColumnBordersAreGrabbedInTheTitleRowOnly) {
  const auto g = Standard();
  EXPECT_EQ(g.ColumnBorderAt(40, 10), 0);
  // The line after column 1 is at pixel 86; one pixel beside it still grabs the border.
  EXPECT_EQ(g.ColumnBorderAt(87, 10), 1);
  EXPECT_EQ(g.ColumnBorderAt(60, 10), -1);
  EXPECT_EQ(g.ColumnBorderAt(86, 30), -1);
}

TEST(GridGeometry, EdgeScrollingAtTheBottomAndTopOfTheShownRows) {
  auto g = Standard();
  EXPECT_EQ(EdgeScrollDirection(g, 198), 0);
  // The shown full rows end at 200, so pixel 199 is the last one inside and the first to scroll
  // down.
  EXPECT_EQ(EdgeScrollDirection(g, 199), 1);
  EXPECT_EQ(EdgeScrollDirection(g, 25), 0);  // nothing above row 1
  g.TopRow = 10;
  EXPECT_EQ(EdgeScrollDirection(g, 25), -1);
  EXPECT_EQ(EdgeScrollDirection(g, 26), 0);
  g.TopRow = g.MaxTopRow();
  EXPECT_EQ(EdgeScrollDirection(g, 200), 0);  // row 180 in full
}

}  // namespace
