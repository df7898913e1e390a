#pragma once
// Moving the table grid's cell cursor with Tab and Enter, and the row block a
// drag over the row numbers or Shift with the row keys selects.
#include <optional>

#include "table/GridGeometry.h"

// Forwards: Start, Stop, Event, then the Start of the next row; backwards the
// other way. No move past row 180 or before row 1.
std::optional<GridCellRef> TabTarget(GridCellRef from, bool backwards);

// How far Shift with a row key takes the moving end of a row block: one row,
// a page of fully shown rows, or the first or last table row.
enum class BlockStep { Up, Down, PageUp, PageDown, First, Last };
// The row that end reaches from row `from`, always a table row (1 to 180).
int BlockStepTarget(int from, BlockStep step, int pageRows);

// The table window's own view of the rows: the row with the arrow marker
// (the insertion point for Paste) and the selected block of whole rows, both
// 0 when none is selected. They are not part of the document.
struct TableViewState {
  int CurrentRow = 1;
  int SelectionTop = 0;
  int SelectionBottom = 0;
  bool HasSelection() const { return SelectionTop > 0; }
  void ClearSelection() { SelectionTop = SelectionBottom = 0; }
};

// The drag of a row block over the row numbers, as one state: none, being
// dragged, or being dragged with the rows scrolling at an edge. The anchor is
// where the press was, the drag row the row reached last.
struct RowBlockDrag {
  enum class Phase { None, Dragging, EdgeScrolling };
  Phase State = Phase::None;
  int EdgeDirection = 0;  // +1 down, -1 up while edge scrolling
  int Anchor = 0;
  int DragRow = 0;

  void Begin(int row) {
    State = Phase::Dragging;
    EdgeDirection = 0;
    Anchor = DragRow = row;
  }
  void End() {
    State = Phase::None;
    EdgeDirection = 0;
  }
  bool Active() const { return State != Phase::None; }
  bool EdgeScrolling() const { return State == Phase::EdgeScrolling; }
  void StartEdgeScroll(int direction) {
    if (!Active()) return;
    State = Phase::EdgeScrolling;
    EdgeDirection = direction;
  }
  void StopEdgeScroll() {
    if (State == Phase::EdgeScrolling) State = Phase::Dragging;
    EdgeDirection = 0;
  }
  // Forgets the rows (a cell was selected) without ending a drag.
  void ForgetRows() { Anchor = DragRow = 0; }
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
