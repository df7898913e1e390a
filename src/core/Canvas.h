#pragma once
// A GDI-style drawing surface. Every renderer (screen clock, rulers, grid
// cells, printer, export) draws through it, so that one algorithm serves all
// outputs and tests can record the exact calls.
//
// Conventions, kept by every implementation:
// - a box excludes its right and bottom edges;
// - a line runs from its first point up to, not including, its last point;
// - Pie sweeps counter-clockwise (as seen on a y-down screen) from the radial
//   through p1 to the radial through p2; equal radials give the whole ellipse;
// - a hatch brush paints only its lines; the gaps stay transparent; its
//   cells start at BrushOrigin and have the size Hatch gives;
// - text is UTF-8; TextOut fills the text's box with the brush unless the
//   brush is bsClear.
#include <string_view>

#include "core/GdiTypes.h"
#include "core/HatchPattern.h"

// A picture a canvas can draw; each canvas implementation knows its own kind.
class CanvasPicture {
 public:
  virtual ~CanvasPicture() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Drawing state, read by each call.
  TPen Pen;
  TBrush Brush;
  TFont Font;
  TPoint BrushOrigin;
  HatchCell Hatch;  // the screen's cell unless the output is scaled

  virtual void Rectangle(const TRect& r) = 0;  // outline with the pen, fill with the brush
  virtual void FillRect(const TRect& r) = 0;   // brush only
  virtual void FrameRect(const TRect& r) = 0;  // one-pixel frame in the brush colour
  virtual void Ellipse(const TRect& box) = 0;
  virtual void Pie(const TRect& box, TPoint p1, TPoint p2) = 0;
  // The pie filled solid in the background colour and then again with the
  // brush, as two Pie calls; a canvas may paint both in one go.
  virtual void PieOverBackground(const TRect& box, TPoint p1, TPoint p2, TColor background) {
    const TBrush brush = Brush;
    Brush = {background, bsSolid};
    Pie(box, p1, p2);
    Brush = brush;
    Pie(box, p1, p2);
  }

  void MoveTo(TPoint p) { PenPos = p; }
  void MoveTo(int x, int y) { MoveTo(TPoint{x, y}); }
  void LineTo(TPoint p) {
    Line(PenPos, p);
    PenPos = p;
  }
  void LineTo(int x, int y) { LineTo(TPoint{x, y}); }
  TPoint PenPosition() const { return PenPos; }

  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // Text at (x, y) clipped to clip.
  virtual void TextRect(const TRect& clip, int x, int y, std::string_view text) = 0;
  virtual TSize TextExtent(std::string_view text) = 0;
  virtual TTextMetric TextMetrics() = 0;

  virtual void Draw(int x, int y, const CanvasPicture& picture) = 0;
  virtual void StretchDraw(const TRect& r, const CanvasPicture& picture) = 0;
  // The part `source` of the picture (its pixels, right and bottom edges
  // excluded) stretched to fill r.
  virtual void StretchDrawPart(const TRect& r, const CanvasPicture& picture, const TRect& source) = 0;

 protected:
  virtual void Line(TPoint from, TPoint to) = 0;

 private:
  TPoint PenPos;
};
