#pragma once
// The arithmetic of a zoom command for everything on the page window:
// positions and sizes through MulDiv (halves away from zero), label font
// sizes likewise, and line end points through Round (ties to even). Values
// from documents may be any 32-bit number; results that do not fit 32 bits
// saturate instead of turning into MulDiv's -1, which would throw a far-away
// object onto the page.
#include <cstdint>
#include <optional>

#include "objects/LineGeometry.h"
#include "objects/ObjectGeometry.h"

// The five zoom levels in percent.
constexpr int kZoomPercents[] = {50, 75, 100, 150, 200};

// D := Round(ZoomFactor x 100), the zoom in force in percent.
int ZoomPercent(float zoomFactor);

// Zoom In and Zoom Out: the next of the five levels above (or below) the
// zoom in force, which a document may have stored off the five; nothing
// beyond the last.
std::optional<int> NextZoomPercent(int percent, bool in);

// a x b / c in 64 bits, halves away from zero, saturated to 32 bits; a zero
// divisor leaves a unchanged.
int MulDivSaturated(int a, int b, int c);

// left' := MulDiv(left, p, D), width' := MulDiv(left + width, p, D) - left',
// and the same for top and height.
TBounds ZoomBounds(const TBounds& box, int newPercent, int oldPercent);

// A font size in points: MulDiv(size, p, D).
int ZoomFontSize(int points, int newPercent, int oldPercent);

// Documents store a label's font as Font.Height (negative: the character
// height in pixels); its size in points is -MulDiv(height, 72, ppi) and a
// size gives the height -MulDiv(size, ppi, 72).
int FontSizeFromHeight(int height, int pixelsPerInch);
int FontHeightFromSize(int points, int pixelsPerInch);
// The Font.Height a zoom gives a label: through its size in points.
int ZoomFontHeight(int height, int newPercent, int oldPercent, int pixelsPerInch);

// Each end coordinate := Round(v x (newZoom / oldZoom)), the quotient taken in
// floating point, through the setters (custom lines only).
void ZoomLineEnds(LineShape& line, float newZoom, float oldZoom);
