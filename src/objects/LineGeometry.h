#pragma once
// A line's own geometry: its box, kind, slant and end points, and the rules
// every line-making path shares: the end-point setters that act only on
// custom lines, changing the kind, LayOutLineEnds, FitLine, the segment each
// kind paints and the hit test that lets points off the stroke fall through
// to what lies beneath. TLine (the window) shows a LineShape; the document
// record is copied into one and back.
#include <array>
#include <cstdint>
#include <optional>

#include "core/GdiTypes.h"
#include "document/LineTypes.h"
#include "objects/ObjectGeometry.h"

struct LineShape {
  TBounds Box{0, 0, 65, 65};
  TSlantType SlantType = slLeftToRight;
  TLineType Line = ltCustom;
  TPen Pen;  // Width in pixels at 100 % zoom
  TBrush Brush;
  int FromX = 0;
  int FromY = 0;
  int ToX = 35;
  int ToY = 35;
  int Tag = kTagPlain;

  // The end-point setters: they store only while the kind is ltCustom.
  void SetFromX(int v) {
    if (Line == ltCustom) FromX = v;
  }
  void SetFromY(int v) {
    if (Line == ltCustom) FromY = v;
  }
  void SetToX(int v) {
    if (Line == ltCustom) ToX = v;
  }
  void SetToY(int v) {
    if (Line == ltCustom) ToY = v;
  }
  void SetEnds(int fromX, int fromY, int toX, int toY) {
    SetFromX(fromX);
    SetFromY(fromY);
    SetToX(toX);
    SetToY(toY);
  }
  TPoint From() const { return {FromX, FromY}; }
  TPoint To() const { return {ToX, ToY}; }
  friend bool operator==(const LineShape&, const LineShape&) = default;
};

// Changes the kind; leaving ltHorizontal or ltVertical resizes the box.
void SetLineType(LineShape& line, TLineType kind);

// Round(pen width x zoom) as the pen is drawn, in 64 bits.
std::int64_t ZoomedPenWidth(int penWidth, float zoomFactor);

// The end margin: Max(Round(4 Z), Round(w Z) div 2).
std::int64_t LineEndMargin(int penWidth, float zoomFactor);

// Sets the end points from SlantType, the box size, the pen width and the
// zoom (through the setters: custom lines only).
void LayOutLineEnds(LineShape& line, float zoomFactor);

// Fits the line's box and slant to the two page-window points, (x0, y0) the
// fixed end and (x1, y1) the one placed last, and lays out its ends.
void FitLine(LineShape& line, TPoint p0, TPoint p1, float zoomFactor);

// What painting the line draws: the segment in the line's own coordinates,
// the pen width for the painter (clamped to kMaxDrawnPenWidth), and, for the
// horizontal and vertical kinds, the box size that painting sets afterwards.
struct PaintedLine {
  TPoint From;
  TPoint To;
  int PenWidth = 1;
  std::optional<int> NewWidth;
  std::optional<int> NewHeight;
};
PaintedLine PaintLine(const LineShape& line, float zoomFactor);

// Stores what painting leaves in the line: the end points it drew with and
// the box size of the horizontal and vertical kinds.
void ApplyPaint(LineShape& line, const PaintedLine& painted);

// Squares of the selection marks drawn at each end while Tag is 1, in the
// line's own coordinates: fill gray, frame white.
std::array<TRect, 2> LineEndMarks(const LineShape& line);

// Whether the point (in the line's own coordinates) belongs to the line: on
// its stroke widened to pen width + 4 (not zoomed) inside its box, or, while
// Tag is 1, within 3 pixels of an end point. White lines hit as any other;
// a clear pen has no stroke to hit.
bool LineHitTest(const LineShape& line, TPoint p);
