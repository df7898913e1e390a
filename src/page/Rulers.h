#pragma once
// The inch rulers above and left of the page: ticks at inches and their
// halves down to a few pixels apart, with the inch numbers at the major
// ticks. Both measure from the page's top-left corner.
#include <string>
#include <vector>

#include "core/Canvas.h"

enum class RulerOrientation { Horizontal, Vertical };

// The button-face colour of the classic desktop, for callers without a
// palette of their own.
constexpr TColor clBtnFace = 0xC0C0C0;

struct Ruler {
  RulerOrientation Orientation = RulerOrientation::Horizontal;
  int Length = 0;  // along the ruler
  int Thickness = 25;
  int PixelsPerInch = 96;
  float Scale = 1.0f;  // the zoom
  int PenWidth = 1;
};

struct RulerTick {
  int Position = 0;   // pixels from the origin along the ruler
  int Start = 0;      // across the ruler: the tick runs from Start to Thickness
  std::string Label;  // empty for unlabelled ticks
  friend bool operator==(const RulerTick&, const RulerTick&) = default;
};

// Inches between labelled ticks: 2 at 50 %, 1 at the larger zooms.
int RulerUnit(int pixelsPerInch, float scale);
// Every tick in drawing order: the origin, then each major tick followed by
// the subdivision of the interval before it.
std::vector<RulerTick> RulerTicks(const Ruler& r);

struct RulerStyle {
  TColor Face = clBtnFace;
  // The horizontal ruler labels in bold "Arial"; the vertical one in the
  // main window's font family.
  std::string VerticalFontName = "System";
};

// The font height of a label on the vertical ruler: `height` (the 15-pixel
// cell), or smaller where the label (two digits and the inch sign in the
// window's font) would run into the ticks beside it; never below
// kSmallestVerticalLabel.
constexpr int kSmallestVerticalLabel = 8;
int VerticalLabelHeight(Canvas& c, const std::vector<RulerTick>& ticks, const RulerTick& label, int height);

// The whole ruler picture of r.Length x r.Thickness (or its transpose).
void DrawRuler(Canvas& c, const Ruler& r, const RulerStyle& style = {});
