/*
 * Paints the grid from its geometry, rows and view state, and the colour dialog's pattern samples.
 * PaintGrid picks the cells that are on screen and meet the clip, and PaintGridCell hands each to
 * the painter for its kind. The grid lines and the empty space follow once the cells have shown
 * how far down the rows reach. The painters share the canvas's pen, brush and font, so what one
 * leaves behind matters to the next.
 */
#include "table/GridPainting.h"

#include <algorithm>
#include <string>

#include "core/Cp1252.h"

namespace {

constexpr const char* kTitles[GridGeometry::kColCount] = {"", "Start", "Stop", "Event", "Color/Pattern"};
constexpr TColor kFixedLineColor = clBlack;
constexpr TColor kCellLineColor = clSilver;

bool Meets(const TRect& a, const TRect& b) {
  // Right and bottom edges are exclusive, so boxes that only touch do not meet.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void Fill(Canvas& c, const TRect& r, TColor color) {
  c.Brush = {color, bsSolid};
  c.FillRect(r);
}

void PaintSwatch(Canvas& c, const EventRow& row, const TRect& r, bool inBlock, const GridPaintContext& ctx) {
  Fill(c, r, inBlock ? ctx.Highlight : clSilver);
  c.Pen = TPen{clWhite};
  c.MoveTo(r.left, r.bottom - 1);
  c.LineTo(r.left, r.top);
  c.LineTo(r.right - 2, r.top);
  c.Pen = TPen{clBlack};
  c.MoveTo(r.right - 1, r.top);
  c.LineTo(r.right - 1, r.bottom - 1);
  c.LineTo(r.left - 1, r.bottom - 1);
  c.Pen = TPen{clGray};
  c.MoveTo(r.left + 1, r.bottom - 2);
  c.LineTo(r.right - 2, r.bottom - 2);
  c.LineTo(r.right - 2, r.top);
  // PaintEventBrush sets no pen of its own; this one outlines its box.
  c.Pen = TPen{clBlack};
  PaintEventBrush(c, {r.left + 4, r.top + 4, r.right - 4, r.bottom - 4}, row.Foreground, row.Background.Color, {0, 0});
}

// Pushed in by one pixel: a flat frame, the sample and its hatch moved down
// and right.
void PaintPressedSwatch(Canvas& c, const EventRow& row, const TRect& r) {
  // Takes no block colour, so a held swatch looks the same inside and outside the selection.
  Fill(c, r, clSilver);
  c.Brush = {clGray, bsSolid};
  c.FrameRect(r);
  c.Pen = TPen{clBlack};
  // The box keeps its size: in a cell 90 wide it runs from 5 to 87 instead of 4 to 86. The origin
  // moves the hatch along with it.
  PaintEventBrush(c, {r.left + 5, r.top + 5, r.right - 3, r.bottom - 3}, row.Foreground, row.Background.Color, {1, 1});
}

void PaintTitle(Canvas& c, int col, const TRect& r) {
  Fill(c, r, clSilver);
  if (col == 0) return;
  // The font has to be set before the text is measured, or the title would be centred by the width
  // of another font.
  SetGridCellFont(c, true);
  const int w = c.TextExtent(kTitles[col]).cx;
  c.TextRect(r, r.left + (r.Width() - w) / 2, r.top + 3, kTitles[col]);
}

void PaintRowNumber(Canvas& c, int row, const TRect& r, bool isCurrent, const GridPaintContext& ctx) {
  Fill(c, r, clSilver);
  SetGridCellFont(c, true);
  const std::string number = std::to_string(row);
  const int w = c.TextExtent(number).cx;
  // The number ends 15 pixels from the right edge and the arrow starts 12 from it, so they never
  // overlap, however many digits there are.
  c.TextRect(r, r.right - 15 - w, r.top + 3, number);
  if (isCurrent && ctx.Arrow) c.Draw(r.right - 12, r.top + 5, *ctx.Arrow);
}

void PaintText(Canvas& c, const std::string& cp1252, const TRect& r, bool inBlock, const GridPaintContext& ctx) {
  Fill(c, r, inBlock ? ctx.Highlight : clWhite);
  // Only the colour is set here. Typeface, size and weight are those already on the canvas, so it
  // must hold the plain grid cell font.
  c.Font.Color = inBlock ? ctx.HighlightText : clBlack;
  if (!cp1252.empty()) c.TextRect(r, r.left + 3, r.top + 3, Cp1252ToUtf8(cp1252));
}

// Meant for columns 1 to 3, as any other number yields the event text. The reference points into
// the row and is good only as long as the row is.
const std::string& CellText(const EventRow& row, int col) {
  switch (col) {
    case 1: return row.Start.str();
    case 2: return row.Stop.str();
    default: return row.Event.str();
  }
}

void Line(Canvas& c, TColor color, int x0, int y0, int x1, int y1) {
  c.Pen = TPen{color};
  c.MoveTo(x0, y0);
  c.LineTo(x1, y1);
}

// A grid line cut to the part that lies in clip (grid lines run straight
// across or down).
void ClippedLine(Canvas& c, TColor color, int x0, int y0, int x1, int y1, const TRect& clip) {
  if (y0 == y1) {
    // The clip's bottom and right edges are exclusive, so a line lying exactly on them is dropped.
    if (y0 < clip.top || y0 >= clip.bottom) return;
    x0 = std::max(x0, clip.left);
    x1 = std::min(x1, clip.right);
    if (x0 < x1) Line(c, color, x0, y0, x1, y1);
  } else {
    if (x0 < clip.left || x0 >= clip.right) return;
    y0 = std::max(y0, clip.top);
    y1 = std::min(y1, clip.bottom);
    if (y0 < y1) Line(c, color, x0, y0, x1, y1);
  }
}

}  // namespace

void SetGridCellFont(Canvas& c, bool bold) {
  // Starts from a fresh font so that no style set earlier carries over.
  c.Font = TFont{};
  c.Font.Name = "Arial";
  c.Font.Height = 16;
  c.Font.Bold = bold;
  c.Font.Color = clBlack;
}

void PaintEventBrush(Canvas& c, const TRect& box, const TBrush& foreground, TColor background, TPoint origin) {
  c.BrushOrigin = origin;
  c.Brush = {background, bsSolid};
  c.Rectangle(box);
  // A solid foreground hides the background completely; a hatched one lets it show between the
  // lines.
  c.Brush = foreground;
  c.Rectangle(box);
  c.Brush = {background, bsSolid};
  // The origin goes back to zero so that later hatches are not shifted.
  c.BrushOrigin = {0, 0};
}

void PaintGridCell(Canvas& c, const EventTable& table, int col, int row, const TRect& cell, const GridCellLook& look,
                   const GridPaintContext& ctx) {
  // The title row is tested first, which sends the corner cell to PaintTitle and keeps row 0 away
  // from table.Row, where it would throw.
  if (row == 0) {
    PaintTitle(c, col, cell);
  } else if (col == 0) {
    PaintRowNumber(c, row, cell, look.IsCurrentRow, ctx);
  } else if (col == GridGeometry::kSwatchCol) {
    if (look.Pressed)
      PaintPressedSwatch(c, table.Row(row), cell);
    else
      PaintSwatch(c, table.Row(row), cell, look.InBlock, ctx);
  } else {
    PaintText(c, CellText(table.Row(row), col), cell, look.InBlock, ctx);
  }
  // PaintText changes the font colour and the fixed cells set bold, so the plain font is put back
  // for the next cell.
  SetGridCellFont(c);
  c.Brush = {clWhite, bsSolid};
}

void PaintFixedCellEdge(Canvas& c, const TRect& r) {
  Line(c, clWhite, r.left, r.bottom - 1, r.left, r.top);
  // Carries on from the point and pen the preceding Line left, so nothing may draw between the two
  // calls.
  c.LineTo(r.right, r.top);
  Line(c, clGray, r.right - 1, r.top + 1, r.right - 1, r.bottom - 1);
  c.LineTo(r.left, r.bottom - 1);
}

void PaintGrid(Canvas& c, const GridGeometry& g, const EventTable& table, const TableViewState& view, int pressedRow,
               const GridPaintContext& ctx, const TRect& clip) {
  constexpr int kLine = GridGeometry::kLineWidth;
  // Rows and columns on screen, fixed ones first.
  const int lastRow = std::min(GridGeometry::kRowCount - 1,
                               g.TopRow + (g.ClientHeight - g.TitleHeight()) / (GridGeometry::kRowHeight + kLine));
  int rowsBottom = g.TitleHeight();
  // Fixed cells first, then the others: runs of bold and of plain text keep
  // the canvas from switching fonts cell by cell.
  for (const bool fixedPass : {true, false}) {
    // Goes from the title row straight to TopRow, skipping the rows scrolled away; the column
    // loops do the same with LeftCol.
    for (int row = 0; row <= lastRow; row = row == 0 ? g.TopRow : row + 1) {
      const bool inBlock = view.HasSelection() && row >= view.SelectionTop && row <= view.SelectionBottom;
      for (int col = 0; col < GridGeometry::kColCount; col = col == 0 ? g.LeftCol : col + 1) {
        const bool fixed = row == 0 || col == 0;
        if (fixed != fixedPass) continue;
        const auto cell = g.CellRect(col, row);
        // lastRow can lie just below the client area: a height of 125 with TopRow 1 gives row 5,
        // whose top is 125, and CellRect returns nothing for it.
        if (!cell) continue;
        // Measured before the clip test, so that a small clip does not make the rows seem to end
        // early and put the lines and the empty space in the wrong place.
        if (row > 0) rowsBottom = std::max(rowsBottom, cell->bottom + kLine);
        if (!Meets(*cell, clip)) continue;
        GridCellLook look;
        // Row numbers keep their normal look inside a selected block.
        look.InBlock = inBlock && col > 0;
        // pressedRow is 0 when no swatch is held, which would match the title row without the last
        // test.
        look.Pressed = col == GridGeometry::kSwatchCol && row == pressedRow && row > 0;
        look.IsCurrentRow = row == view.CurrentRow;
        PaintGridCell(c, table, col, row, *cell, look, ctx);
        if (fixed) PaintFixedCellEdge(c, *cell);
      }
    }
  }

  // Grid lines: black between fixed cells, silver between the others.
  const int width = std::min(g.TotalWidth(), g.ClientWidth);
  const int fixedRight = g.ColWidths[0] + kLine;
  for (int col = 0; col < GridGeometry::kColCount; col = col == 0 ? g.LeftCol : col + 1) {
    const int x = g.ColLeft(col) + g.ColWidths[col];
    // The borders move to the right from column to column, so the first one outside ends the loop.
    if (x >= g.ClientWidth) break;
    if (col == 0) {
      ClippedLine(c, kFixedLineColor, x, 0, x, rowsBottom, clip);
    } else {
      ClippedLine(c, kFixedLineColor, x, 0, x, g.TitleHeight(), clip);
      ClippedLine(c, kCellLineColor, x, g.TitleHeight(), x, rowsBottom, clip);
    }
  }
  for (int row = 0; row <= lastRow; row = row == 0 ? g.TopRow : row + 1) {
    const int y = g.RowTopOf(row) + GridGeometry::kRowHeight;
    if (row == 0) {
      ClippedLine(c, kFixedLineColor, 0, y, width, y, clip);
    } else {
      // The line under a row changes colour at fixedRight, black below the row number and silver
      // below the cells.
      ClippedLine(c, kFixedLineColor, 0, y, fixedRight, y, clip);
      ClippedLine(c, kCellLineColor, fixedRight, y, width, y, clip);
    }
  }

  // The grid's own colour past the last column and below row 180.
  if (width < g.ClientWidth && clip.right > width) Fill(c, {width, 0, g.ClientWidth, g.ClientHeight}, clWhite);
  // Stops at width because the strip to the right is filled over its full height above.
  if (rowsBottom < g.ClientHeight && clip.bottom > rowsBottom && lastRow == GridGeometry::kRowCount - 1)
    Fill(c, {0, rowsBottom, width, g.ClientHeight}, clWhite);
  c.Brush = {clWhite, bsSolid};
}

void PaintPatternSample(Canvas& c, const TRect& item, TColor foreground, TColor background, TBrushStyle pattern) {
  Fill(c, item, clWhite);
  const TRect box{item.left + 2, item.top + 2, item.right - 2, item.bottom - 2};
  Fill(c, box, background);
  c.Pen = TPen{clBlack};
  c.Brush = {foreground, pattern};
  c.Rectangle(box);
  // FrameRect draws with the brush, not the pen, so the hatch brush has to be replaced before the
  // frame.
  c.Brush = {clBlack, bsSolid};
  c.FrameRect(box);
}
