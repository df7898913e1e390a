/*
 * Works out where a key press or a drag leads in the grid, as plain calculations that leave the
 * selecting, scrolling and repainting to the caller.
 */
#include "table/GridNavigation.h"

#include <algorithm>

// Columns 0 and 4 match no case, so Tab has no target from a row number or a swatch.
std::optional<GridCellRef> TabTarget(GridCellRef from, bool backwards) {
  constexpr int kLastRow = GridGeometry::kRowCount - 1;
  if (!backwards) {
    if (from.Col == 1 || from.Col == 2) return GridCellRef{from.Col + 1, from.Row};
    if (from.Col == 3 && from.Row < kLastRow) return GridCellRef{1, from.Row + 1};
  } else {
    if (from.Col == 2 || from.Col == 3) return GridCellRef{from.Col - 1, from.Row};
    if (from.Col == 1 && from.Row > 1) return GridCellRef{3, from.Row - 1};
  }
  return std::nullopt;
}

int BlockStepTarget(int from, BlockStep step, int pageRows) {
  constexpr int kLastRow = GridGeometry::kRowCount - 1;
  int to = from;
  switch (step) {
    case BlockStep::Up: to = from - 1; break;
    case BlockStep::Down: to = from + 1; break;
    case BlockStep::PageUp: to = from - pageRows; break;
    case BlockStep::PageDown: to = from + pageRows; break;
    case BlockStep::First: to = 1; break;
    case BlockStep::Last: to = kLastRow; break;
  }
  // A page of 10 from row 175 stops at 180 instead of reaching 185.
  return std::clamp(to, 1, kLastRow);
}

RowBlockDrag::RowRange RowBlockDrag::MoveTo(int row) {
  // Must be read before DragRow changes. Going from row 9 back to 7 returns 7 to 9, so the rows
  // that leave the block are covered too.
  const RowRange changed{std::min(DragRow, row), std::max(DragRow, row)};
  DragRow = row;
  return changed;
}

int EdgeScrollDirection(const GridGeometry& g, int y) {
  if (y >= g.VisibleRowsBottom() - 1 && g.LastFullyVisibleRow() < GridGeometry::kRowCount - 1) return 1;
  if (y <= g.TitleHeight() + 1 - GridGeometry::kLineWidth && g.TopRow > 1) return -1;
  return 0;
}
