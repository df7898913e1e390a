#pragma once
// Painting the table grid's cells and the colour dialog's pattern samples.
// Every cell leaves the canvas with the grid's cell font: Arial, 16 pixels,
// normal style.
#include "core/Canvas.h"
#include "table/EventTable.h"
#include "table/GridGeometry.h"
#include "table/GridNavigation.h"

struct GridCellLook {
  bool InBlock = false;  // the row lies in the selected row block
  bool Pressed = false;  // a mouse button is held on this swatch
  bool IsCurrentRow = false;
};

struct GridPaintContext {
  TColor Highlight = 0x6A240A;  // the system's selection colour
  TColor HighlightText = clWhite;
  const CanvasPicture* Arrow = nullptr;  // the current-row marker, 10 x 12
};

void SetGridCellFont(Canvas& c, bool bold = false);

// Two passes, as every event brush is painted: the box solid in the
// background colour, then the hatch lines over it with the gaps left open.
void PaintEventBrush(Canvas& c, const TRect& box, const TBrush& foreground, TColor background, TPoint origin);

void PaintGridCell(Canvas& c, const EventTable& table, int col, int row, const TRect& cell, const GridCellLook& look,
                   const GridPaintContext& ctx);

// Fixed cells get the stock raised inner edge after their own painting.
void PaintFixedCellEdge(Canvas& c, const TRect& cell);

// Every shown cell that meets clip, the grid lines and the empty space past
// the last column. pressedRow: the row whose swatch is held, or 0.
void PaintGrid(Canvas& c, const GridGeometry& g, const EventTable& table, const TableViewState& view, int pressedRow,
               const GridPaintContext& ctx, const TRect& clip);

// One item of the colour dialog's pattern list, in the chosen colours.
void PaintPatternSample(Canvas& c, const TRect& item, TColor foreground, TColor background, TBrushStyle pattern);
