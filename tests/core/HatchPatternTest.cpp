// The hatch cells: the classic patterns on screen, and the same looks at
// every other size.
#include "core/HatchPattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

const TBrushStyle kHatches[] = {bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross};

// The cell's pixels, row by row.
std::vector<std::vector<bool>> Pixels(TBrushStyle style, HatchCell cell) {
  std::vector<std::vector<bool>> px(cell.Size, std::vector<bool>(cell.Size));
  for (int y = 0; y < cell.Size; ++y) {
    const HatchRow row = HatchRowOf(style, cell, y);
    for (int i = 0; i < row.Count; ++i) {
      EXPECT_LE(0, row.Runs[i].From);
      EXPECT_LT(row.Runs[i].From, row.Runs[i].To);
      EXPECT_LE(row.Runs[i].To, cell.Size);
      for (int x = row.Runs[i].From; x < row.Runs[i].To; ++x) px[y][x] = true;
    }
  }
  return px;
}

double InkShare(TBrushStyle style, HatchCell cell) {
  int ink = 0;
  for (const auto& row : Pixels(style, cell))
    for (bool p : row) ink += p;
  return static_cast<double>(ink) / (cell.Size * cell.Size);
}

TEST(HatchPattern, TheScreenCellHoldsTheClassicPatterns) {
  const struct {
    TBrushStyle style;
    std::uint8_t rows[8];
  } cases[] = {
      {bsHorizontal, {0, 0, 0, 0, 0, 0, 0, 0xFF}},
      {bsVertical, {8, 8, 8, 8, 8, 8, 8, 8}},
      {bsFDiagonal, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}},
      {bsBDiagonal, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}},
      {bsCross, {8, 8, 8, 0xFF, 8, 8, 8, 8}},
      {bsDiagCross, {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}},
  };
  for (const auto& k : cases) {
    const std::uint8_t* bits = ScreenHatchBits(k.style);
    ASSERT_NE(bits, nullptr);
    for (int y = 0; y < 8; ++y) EXPECT_EQ(bits[y], k.rows[y]) << int(k.style) << " row " << y;
  }
  for (TBrushStyle none : {bsSolid, bsClear, static_cast<TBrushStyle>(8), static_cast<TBrushStyle>(200)})
    EXPECT_EQ(ScreenHatchBits(none), nullptr) << int(none);
}

TEST(HatchPattern, CellsGrowWithTheOutput) {
  const struct {
    double scale;
    HatchCell cell;
  } cases[] = {
      {1, {8, 1}},        // the screen at 100 %
      {0.5, {4, 1}},      // zoomed to 50 %
      {1.5, {12, 2}},     // 150 %
      {2.5, {20, 3}},     // an export at 250 %
      {6.25, {50, 6}},    // 600 dots per inch: 1/12 inch
      {12.5, {100, 13}},  // 1200 dots per inch
      {0.1, {4, 1}},      // never so small that the hatch turns solid
      {0, {4, 1}},           {-3, {4, 1}}, {std::numeric_limits<double>::quiet_NaN(), {4, 1}},
      {1e12, {32768, 4096}},  // a damaged zoom: bounded
  };
  for (const auto& k : cases) {
    const HatchCell got = HatchCellFor(k.scale);
    EXPECT_EQ(got.Size, k.cell.Size) << k.scale;
    EXPECT_EQ(got.Line, k.cell.Line) << k.scale;
  }
}

// At any size a hatch has the look of the screen's: lines of the cell's
// width running the same way, one a cell, covering about the same share.
TEST(HatchPattern, LargerCellsKeepTheWayTheShareAndOneLineACell) {
  for (double scale : {1.5, 2.5, 6.25, 12.5}) {
    const HatchCell cell = HatchCellFor(scale);
    // Whole pixels make a line up to half a pixel wider or narrower than the
    // scale asks, which tells most in small cells.
    for (TBrushStyle style : kHatches) {
      const double screen = InkShare(style, HatchCell{});
      EXPECT_NEAR(InkShare(style, cell), screen, 0.35 * screen) << int(style) << " at " << scale;
    }
    // Each row of a one-way hatch: one run of Line pixels that moves by one
    // pixel a row the way the line runs (diagonals), or stays (vertical).
    const struct {
      TBrushStyle style;
      int step;
    } ways[] = {{bsVertical, 0}, {bsFDiagonal, 1}, {bsBDiagonal, -1}};
    for (const auto& w : ways) {
      const auto px = Pixels(w.style, cell);
      for (int y = 0; y < cell.Size; ++y)
        for (int x = 0; x < cell.Size; ++x) {
          const int next = ((x + w.step) % cell.Size + cell.Size) % cell.Size;
          EXPECT_EQ(px[y][x], px[(y + 1) % cell.Size][next]) << int(w.style) << " " << x << "," << y;
        }
      int inRow0 = 0;
      for (bool p : px[0]) inRow0 += p;
      EXPECT_EQ(inRow0, cell.Line) << int(w.style) << " at " << scale;
    }
    int fullRows = 0;
    for (const auto& row : Pixels(bsHorizontal, cell)) fullRows += row[0];
    EXPECT_EQ(fullRows, cell.Line) << scale;
  }
}

}  // namespace
