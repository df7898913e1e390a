#pragma once
// Where the table grid's cells lie: five columns, 181 rows of 24 pixels, one
// pixel of grid line after every cell, the title row and the row-number column
// fixed while the rest scrolls by whole rows and columns.
#include <array>
#include <optional>

#include "core/GdiTypes.h"

struct GridCellRef {
  int Col = -1;
  int Row = -1;
  bool IsCell() const { return Col >= 0 && Row >= 0; }
  friend bool operator==(const GridCellRef&, const GridCellRef&) = default;
};

class GridGeometry {
 public:
  static constexpr int kColCount = 5;
  static constexpr int kRowCount = 181;  // row 0 holds the titles
  static constexpr int kRowHeight = 24;
  static constexpr int kLineWidth = 1;
  static constexpr int kSwatchCol = 4;
  static constexpr std::array<int, kColCount> kDefaultColWidths{40, 45, 45, 190, 90};

  std::array<int, kColCount> ColWidths = kDefaultColWidths;
  int TopRow = 1;   // first scrolled row shown under the title row
  int LeftCol = 1;  // first scrolled column shown right of the row numbers
  int ClientWidth = 0;
  int ClientHeight = 0;

  // The cell's box in client coordinates (grid line excluded); no value while
  // the cell is scrolled out of view or lies wholly beyond the client area.
  std::optional<TRect> CellRect(int col, int row) const;
  // The cell under a client point; a grid line belongs to the cell before it.
  // Col or Row is -1 where the point lies past the last cell.
  GridCellRef CellAt(int x, int y) const;
  // Left edge of a shown column, or of the first column past the shown ones.
  int ColLeft(int col) const;
  int RowTopOf(int row) const;

  int TitleHeight() const { return kRowHeight + kLineWidth; }
  // Scrolled rows shown in full (at least one, so the grid always moves on).
  int FullyVisibleRows() const;
  int LastFullyVisibleRow() const;
  // Bottom of the fully shown rows, title row included.
  int VisibleRowsBottom() const { return TitleHeight() + FullyVisibleRows() * (kRowHeight + kLineWidth); }
  int MaxTopRow() const;
  int MaxLeftCol() const;
  // The largest column that shows in full from LeftCol; LeftCol itself at least.
  int LastFullyVisibleCol() const;
  int TotalWidth() const;

  // The column whose right border lies under x (within a few pixels) in the
  // title row, or -1: the place to grab for resizing that column.
  int ColumnBorderAt(int x, int y) const;

  void ClampScroll();
};
