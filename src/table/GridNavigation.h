#pragma once
// Moving the table grid's cell cursor with Tab and Enter, and the row block a
// drag over the row numbers selects.
#include <optional>

#include "table/GridGeometry.h"

// Forwards: Start, Stop, Event, then the Start of the next row; backwards the
// other way. No move past row 180 or before row 1.
std::optional<GridCellRef> TabTarget(GridCellRef from, bool backwards);

// A row block being dragged over the row numbers: the anchor where the press
// was, the row reached last.
struct RowBlockDrag {
  int Anchor = 0;
  int DragRow = 0;

  void Begin(int row) { Anchor = DragRow = row; }
  int Top() const { return Anchor < DragRow ? Anchor : DragRow; }
  int Bottom() const { return Anchor < DragRow ? DragRow : Anchor; }
  // Moves the reached row; returns the rows between the old and new reached
  // rows (both included), which change their look.
  struct RowRange {
    int First;
    int Last;
  };
  RowRange MoveTo(int row);
};

// Which way a drag at client height y scrolls the rows: +1 down at the bottom
// of the shown rows while rows remain below them, -1 up just under the title
// row while rows lie above, else 0.
int EdgeScrollDirection(const GridGeometry& g, int y);
