#pragma once
// The hatch brushes at any output size. On the screen at 100 % a hatch is a
// cell of 8 by 8 pixels crossed by lines one pixel wide; a zoomed page, an
// export at another scale and a printer grow the cell and its lines with the
// output, so that a printout shows what the screen shows (cells of 1/12 inch
// at any resolution) and an export at any scale is the screen enlarged.
//
// The lines are stripes of the plane, measured in device pixels from the
// hatch origin: vector outputs draw the stripes themselves, and a pixel is
// ink when its centre lies on a stripe, which at the screen's cell gives the
// classic 8 x 8 patterns.
#include <array>
#include <cstdint>

#include "core/GdiTypes.h"

struct HatchCell {
  int Size = 8;  // the edge of the cell, device pixels
  int Line = 1;  // the width of a line along a row or a column
  bool operator==(const HatchCell&) const = default;
};

// The cell of an output that draws `scale` device pixels for each screen
// pixel at 100 % (the zoom on screen, dots per inch / 96 on paper). Cells
// stay at least 4 pixels wide, so that a hatch never turns solid.
HatchCell HatchCellFor(double scale);

// One family of parallel lines: the points whose measure (y across, x down,
// x - y falling, x + y rising) lies in [Start, Start + Width) modulo the
// cell size.
struct HatchStripe {
  enum Way { Across, Down, Falling, Rising };
  Way Along = Across;
  double Start = 0;
  double Width = 0;
};

struct HatchStripes {
  int Count = 0;  // none for bsSolid, bsClear and unknown styles
  std::array<HatchStripe, 2> Stripe{};
};
HatchStripes HatchStripesOf(TBrushStyle style, HatchCell cell);

// The ink of one pixel row of the cell, row in [0, Size): runs of columns
// [From, To) inside [0, Size), in no particular order.
struct HatchRow {
  struct Run {
    int From = 0, To = 0;
  };
  int Count = 0;
  std::array<Run, 4> Runs{};
};
HatchRow HatchRowOf(TBrushStyle style, HatchCell cell, int row);

// The screen's cell as 8 rows of 8 bits, the leftmost pixel in the high bit;
// null for the styles that are not hatches.
const std::uint8_t* ScreenHatchBits(TBrushStyle style);
