/*
 * Works out where the grid's cells lie from the column widths, the scroll position and the client
 * size, and finds the cell or column border under a point. ColLeft and RowTopOf place a cell and
 * CellRect adds the visibility checks, while CellAt walks the same layout the other way. The
 * scroll limits depend on widths and client size, so ClampScroll has to run again after either
 * changes.
 */
#include "table/GridGeometry.h"

#include <algorithm>

namespace {
constexpr int kPitch = GridGeometry::kRowHeight + GridGeometry::kLineWidth;
constexpr int kSizingGrip = 3;  // pixels either side of a border that grab it
}  // namespace

// A column scrolled out of view gets the left edge of the first scrolled one, so CellRect rules
// such columns out first.
int GridGeometry::ColLeft(int col) const {
  if (col == 0) return 0;
  int x = ColWidths[0] + kLineWidth;
  for (int c = LeftCol; c < col && c < kColCount; ++c) x += ColWidths[c] + kLineWidth;
  return x;
}

int GridGeometry::RowTopOf(int row) const { return row == 0 ? 0 : TitleHeight() + (row - TopRow) * kPitch; }

std::optional<TRect> GridGeometry::CellRect(int col, int row) const {
  if (col < 0 || col >= kColCount || row < 0 || row >= kRowCount) return std::nullopt;
  if ((col > 0 && col < LeftCol) || (row > 0 && row < TopRow)) return std::nullopt;
  const int x = ColLeft(col);
  const int y = RowTopOf(row);
  if (x >= ClientWidth || y >= ClientHeight) return std::nullopt;
  return TRect{x, y, x + ColWidths[col], y + kRowHeight};
}

GridCellRef GridGeometry::CellAt(int x, int y) const {
  GridCellRef ref;
  if (x >= 0) {
    if (x < ColWidths[0] + kLineWidth) {
      ref.Col = 0;
    } else {
      int right = ColWidths[0] + kLineWidth;
      for (int c = LeftCol; c < kColCount; ++c) {
        right += ColWidths[c] + kLineWidth;
        if (x < right) {
          ref.Col = c;
          break;
        }
      }
    }
  }
  if (y >= 0) {
    if (y < TitleHeight()) {
      ref.Row = 0;
    } else {
      // With TopRow 1, y = 80 gives 1 + 55 / 25 = row 3.
      const int row = TopRow + (y - TitleHeight()) / kPitch;
      if (row < kRowCount) ref.Row = row;
    }
  }
  return ref;
}

int GridGeometry::FullyVisibleRows() const {
  // The last row's grid line need not fit, hence the added pixel: a height of 124 gives 100 / 25 =
  // 4 rows, not 3.
  const int rows = (ClientHeight - TitleHeight() + kLineWidth) / kPitch;
  // TopRow must not exceed 180, or the upper bound falls below 1 and std::clamp is undefined.
  return std::clamp(rows, 1, kRowCount - TopRow);
}

int GridGeometry::LastFullyVisibleRow() const { return TopRow + FullyVisibleRows() - 1; }

int GridGeometry::MaxTopRow() const {
  // Counts the rows itself because FullyVisibleRows depends on the current TopRow. Four rows give
  // 181 - 4 = 177, which shows 177 to 180.
  const int rows = std::max(1, (ClientHeight - TitleHeight() + kLineWidth) / kPitch);
  return std::max(1, kRowCount - rows);
}

int GridGeometry::LastFullyVisibleCol() const {
  int right = ColWidths[0] + kLineWidth;
  int last = LeftCol;
  for (int c = LeftCol; c < kColCount; ++c) {
    right += ColWidths[c];
    if (right > ClientWidth) break;
    last = c;
    right += kLineWidth;
  }
  return last;
}

int GridGeometry::MaxLeftCol() const {
  // The largest LeftCol from which the last column still shows in full, and
  // no further than needed.
  int width = ColWidths[0] + kLineWidth;
  // Adds columns from the right while they fit. With default widths and a client width of 330,
  // columns 4 and 3 bring the width to 323, column 2 no longer fits, and the result is 3.
  int col = kColCount;
  while (col > 1 && width + ColWidths[col - 1] <= ClientWidth) width += ColWidths[--col] + kLineWidth;
  return std::clamp(col, 1, kColCount - 1);
}

int GridGeometry::TotalWidth() const {
  int w = 0;
  for (int c = 0; c < kColCount; ++c)
    if (c == 0 || c >= LeftCol) w += ColWidths[c] + kLineWidth;
  return w;
}

int GridGeometry::ColumnBorderAt(int x, int y) const {
  if (y < 0 || y >= TitleHeight()) return -1;
  // Searches from the right, so where two borders are within reach the right one wins and a column
  // of width 0 can still be grabbed.
  for (int c = kColCount - 1; c >= 0; --c) {
    if (c > 0 && c < LeftCol) continue;
    const int border = ColLeft(c) + ColWidths[c];
    if (x >= border - kSizingGrip && x <= border + kSizingGrip) return c;
  }
  return -1;
}

void GridGeometry::ClampScroll() {
  TopRow = std::clamp(TopRow, 1, MaxTopRow());
  LeftCol = std::clamp(LeftCol, 1, MaxLeftCol());
}
