/*
 * Checks the painting of the table's cells, the whole grid and the pattern sample by reading back
 * the calls made on a recording canvas. Most tests paint a single cell and pick out the calls of
 * one kind; their order matters where one call paints over another. The canvas state left after
 * painting is checked as well, since later drawing would inherit it.
 */
#include "table/GridPainting.h"

#include <gtest/gtest.h>

#include "core/RecordingCanvas.h"

namespace {

class FakePicture : public CanvasPicture {
 public:
  int Width() const override { return 10; }
  int Height() const override { return 12; }
};

// Holds what painting one cell needs. The context's first colour is the highlight, given a value
// the other cells do not use, so finding it in a fill shows that the cell was painted as selected.
struct Painted {
  RecordingCanvas canvas;
  EventTable table;
  TableViewState view;
  FakePicture arrow;
  GridPaintContext ctx{0x123456, clWhite, &arrow};

  void Cell(int col, int row, TRect r, GridCellLook look = {}) {
    // Drops the calls of the cell before, so indexes such as [0] refer to this cell only. The
    // canvas's font, pen and brush are not reset.
    canvas.Calls.clear();
    PaintGridCell(canvas, table, col, row, r, look, ctx);
  }
  std::vector<CanvasCall> Of(CanvasOp op) const { return canvas.Only(op); }
};

void ExpectLine(const CanvasCall& c, TColor color, TPoint from, TPoint to) {
  EXPECT_EQ(c.Pen.Color, color);
  EXPECT_EQ(c.P1, from);
  EXPECT_EQ(c.P2, to);
}

// Whatever bold or white text a cell needed, the canvas must be left with the plain cell font.
void ExpectCellFontLeftBehind(const Canvas& c) {
  EXPECT_EQ(c.Font.Name, "Arial");
  EXPECT_EQ(c.Font.Height, 16);
  EXPECT_FALSE(c.Font.Bold);
}

// The colour cell of row 2 in an unscrolled grid: rows are 25 pixels apart, so its top is 2 * 25 =
// 50.
const TRect kSwatch{324, 50, 414, 74};

TEST(GridPainting, SwatchHasABevelAndTwoPassBrush) {
  Painted p;
  p.table.Row(2).Foreground = {0x0000FF, bsBDiagonal};
  p.table.Row(2).Background = {0x00FFFF, bsSolid};
  p.Cell(4, 2, kSwatch);

  const auto fills = p.Of(CanvasOp::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].Box, kSwatch);
  EXPECT_EQ(fills[0].Brush.Color, clSilver);

  const auto lines = p.Of(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 6u);
  // The box leaves out its right and bottom edges, so the outer lines run on pixels 413 and 73,
  // not 414 and 74. White on the left and top, black on the right and bottom and grey just inside
  // them make the cell look raised.
  ExpectLine(lines[0], clWhite, {324, 73}, {324, 50});
  ExpectLine(lines[1], clWhite, {324, 50}, {412, 50});
  ExpectLine(lines[2], clBlack, {413, 50}, {413, 73});
  ExpectLine(lines[3], clBlack, {413, 73}, {323, 73});
  ExpectLine(lines[4], clGray, {325, 72}, {412, 72});
  ExpectLine(lines[5], clGray, {412, 72}, {412, 50});

  const auto rects = p.Of(CanvasOp::Rectangle);
  ASSERT_EQ(rects.size(), 2u);
  for (const auto& r : rects) {
    // The swatch is the cell drawn in by 4 pixels on each side: 324 + 4 = 328 and 414 - 4 = 410.
    EXPECT_EQ(r.Box, (TRect{328, 54, 410, 70}));
    EXPECT_EQ(r.Pen.Color, clBlack);
    EXPECT_EQ(r.BrushOrigin, (TPoint{0, 0}));
  }
  // The background goes down first as a solid fill and the row's pattern over it, so the
  // background shows between the hatch lines. In the other order the fill would hide the pattern.
  EXPECT_EQ(rects[0].Brush, (TBrush{0x00FFFF, bsSolid}));
  EXPECT_EQ(rects[1].Brush, (TBrush{0x0000FF, bsBDiagonal}));
  ExpectCellFontLeftBehind(p.canvas);
}

TEST(GridPainting, SwatchInTheBlockIsHighlightedAndPressedOneIsPushedIn) {
  Painted p;
  p.table.Row(2).Foreground = {0x008000, bsCross};
  p.Cell(4, 2, kSwatch, {.InBlock = true});
  EXPECT_EQ(p.Of(CanvasOp::FillRect)[0].Brush.Color, 0x123456u);

  p.Cell(4, 2, kSwatch, {.InBlock = true, .Pressed = true});
  const auto fills = p.Of(CanvasOp::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  // Pressed wins over the block: the cell is silver, not highlighted, and a grey frame replaces
  // the bevel lines.
  EXPECT_EQ(fills[0].Brush.Color, clSilver);
  const auto frames = p.Of(CanvasOp::FrameRect);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].Box, kSwatch);
  EXPECT_EQ(frames[0].Brush.Color, clGray);
  EXPECT_TRUE(p.Of(CanvasOp::Line).empty());
  const auto rects = p.Of(CanvasOp::Rectangle);
  ASSERT_EQ(rects.size(), 2u);
  for (const auto& r : rects) {
    EXPECT_EQ(r.Box, (TRect{329, 55, 411, 71}));
    // A pressed swatch moves one pixel right and down, and the brush origin moves with it, so the
    // hatch shifts along with the box.
    EXPECT_EQ(r.BrushOrigin, (TPoint{1, 1}));
  }
  EXPECT_EQ(rects[0].Brush, (TBrush{clWhite, bsSolid}));
  EXPECT_EQ(rects[1].Brush, (TBrush{0x008000, bsCross}));
  // The origin has to go back to zero, or hatches painted later would be shifted too.
  EXPECT_EQ(p.canvas.BrushOrigin, (TPoint{0, 0}));
}

TEST(GridPainting, TextCellsShowTheStoredTextAtThreeThree) {
  Painted p;
  p.table.Row(3).Start = "12:30";
  p.table.Row(3).Event = "Caf\xE9";  // 1252 bytes become UTF-8 on the canvas
  const TRect start{41, 75, 86, 99}, event{133, 75, 323, 99};

  p.Cell(1, 3, start);
  auto texts = p.Of(CanvasOp::TextRect);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "12:30");
  EXPECT_EQ(texts[0].Box, start);
  // Text starts 3 pixels in from the cell's left and top: 41 + 3 = 44 and 75 + 3 = 78.
  EXPECT_EQ(texts[0].P1, (TPoint{44, 78}));
  EXPECT_EQ(texts[0].Font.Color, clBlack);
  EXPECT_EQ(p.Of(CanvasOp::FillRect)[0].Brush.Color, clWhite);

  p.Cell(3, 3, event, {.InBlock = true});
  texts = p.Of(CanvasOp::TextRect);
  EXPECT_EQ(texts[0].Text, "Caf\xC3\xA9");
  EXPECT_EQ(texts[0].Font.Color, clWhite);
  EXPECT_EQ(texts[0].Font.Height, 16);
  EXPECT_EQ(p.Of(CanvasOp::FillRect)[0].Brush.Color, 0x123456u);
  ExpectCellFontLeftBehind(p.canvas);
}

TEST(GridPainting, TitlesAreCentredAndRowNumbersEndFifteenLeftOfTheEdge) {
  Painted p;  // RecordingCanvas: 7 pixels a character
  p.Cell(3, 0, {133, 0, 323, 24});
  auto texts = p.Of(CanvasOp::TextRect);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "Event");
  // Five letters of 7 pixels are 35 wide; (190 - 35) / 2 is 77 in whole numbers, so the title
  // starts at 210.
  EXPECT_EQ(texts[0].P1, (TPoint{133 + (190 - 35) / 2, 3}));
  EXPECT_TRUE(texts[0].Font.Bold);
  EXPECT_EQ(p.Of(CanvasOp::FillRect)[0].Brush.Color, clSilver);

  p.Cell(0, 0, {0, 0, 40, 24});
  EXPECT_TRUE(p.Of(CanvasOp::TextRect).empty());

  p.view.CurrentRow = 5;
  p.Cell(0, 12, {0, 300, 40, 324}, {.IsCurrentRow = false});
  texts = p.Of(CanvasOp::TextRect);
  EXPECT_EQ(texts[0].Text, "12");
  // "12" is 14 pixels wide and ends 15 before the cell's right edge, which puts its start at 40 -
  // 15 - 14 = 11.
  EXPECT_EQ(texts[0].P1, (TPoint{40 - 15 - 14, 303}));
  EXPECT_TRUE(texts[0].Font.Bold);
  EXPECT_TRUE(p.Of(CanvasOp::Draw).empty());

  p.Cell(0, 5, {0, 125, 40, 149}, {.IsCurrentRow = true});
  const auto draws = p.Of(CanvasOp::Draw);
  ASSERT_EQ(draws.size(), 1u);
  // The arrow is 10 wide, so from 28 it ends at 38, in the room the number leaves free on its
  // right.
  EXPECT_EQ(draws[0].P1, (TPoint{28, 130}));
  EXPECT_EQ(draws[0].PictureSize, (TSize{10, 12}));
  ExpectCellFontLeftBehind(p.canvas);
}

TEST(GridPainting, WholeGridPaintsEveryShownCellOnce) {
  Painted p;
  GridGeometry g;
  g.ClientWidth = 431;
  g.ClientHeight = 209;
  p.view.SelectionTop = 2;
  p.view.SelectionBottom = 3;
  PaintGrid(p.canvas, g, p.table, p.view, 0, p.ctx, {0, 0, g.ClientWidth, g.ClientHeight});
  // 9 rows (title, 7 full, 1 in part) of 5 cells each.
  int cellFills = 0, highlighted = 0;
  for (const auto& f : p.Of(CanvasOp::FillRect)) {
    // Fills are told apart by height, so a fill of another height, not belonging to a cell, does
    // not disturb the count.
    if (f.Box.Height() == GridGeometry::kRowHeight) ++cellFills;
    if (f.Brush.Color == 0x123456u) ++highlighted;
  }
  EXPECT_EQ(cellFills, 9 * 5);
  EXPECT_EQ(highlighted, 2 * 4);  // rows 2 and 3, columns 1 to 4
  EXPECT_EQ(p.Of(CanvasOp::Draw).size(), 1u);

  // A clip over one swatch paints that cell and no other.
  p.canvas.Calls.clear();
  // The argument after the view is the row whose swatch is pressed; 0 in the other calls means
  // none.
  PaintGrid(p.canvas, g, p.table, p.view, 2, p.ctx, {330, 60, 340, 70});
  const auto frames = p.Of(CanvasOp::FrameRect);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].Box, kSwatch);  // row 2 pressed
  EXPECT_TRUE(p.Of(CanvasOp::TextRect).empty());
  EXPECT_TRUE(p.Of(CanvasOp::Line).empty());  // no grid line crosses the clip

  // Grid lines are cut to the clip: the one below row 2 across the Event cell.
  p.canvas.Calls.clear();
  PaintGrid(p.canvas, g, p.table, p.view, 0, p.ctx, {200, 70, 260, 80});
  // Without this flag the test would pass when no such line was painted at all, as the checks in
  // the loop would not run.
  bool found = false;
  for (const auto& l : p.Of(CanvasOp::Line))
    if (l.P1.y == 74 && l.P2.y == 74) {
      EXPECT_EQ(l.P1.x, 200);
      EXPECT_EQ(l.P2.x, 260);
      EXPECT_EQ(l.Pen.Color, clSilver);
      found = true;
    }
  EXPECT_TRUE(found);
}

TEST(GridPainting, PatternSampleInTheChosenColours) {
  RecordingCanvas c;
  PaintPatternSample(c, {0, 24, 193, 48}, 0x0000FF, 0x00FF00, bsDiagCross);
  // The four calls lie over one another: a white margin, the background inset by 2 pixels, the
  // pattern, and a black frame. The frame comes last and takes the same box as the background, so
  // it keeps the edge clear.
  ASSERT_EQ(c.Calls.size(), 4u);
  EXPECT_EQ(c.Calls[0].Op, CanvasOp::FillRect);
  EXPECT_EQ(c.Calls[0].Box, (TRect{0, 24, 193, 48}));
  EXPECT_EQ(c.Calls[0].Brush.Color, clWhite);
  EXPECT_EQ(c.Calls[1].Op, CanvasOp::FillRect);
  EXPECT_EQ(c.Calls[1].Box, (TRect{2, 26, 191, 46}));
  EXPECT_EQ(c.Calls[1].Brush, (TBrush{0x00FF00, bsSolid}));
  EXPECT_EQ(c.Calls[2].Op, CanvasOp::Rectangle);
  EXPECT_EQ(c.Calls[2].Brush, (TBrush{0x0000FF, bsDiagCross}));
  EXPECT_EQ(c.Calls[2].Pen, TPen{clBlack});
  EXPECT_EQ(c.Calls[3].Op, CanvasOp::FrameRect);
  EXPECT_EQ(c.Calls[3].Box, (TRect{2, 26, 191, 46}));
  EXPECT_EQ(c.Calls[3].Brush, (TBrush{clBlack, bsSolid}));
}

}  // namespace
