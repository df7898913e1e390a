#pragma once
// Scanline fills of QtCanvas's figures straight into 32-bit QImage pixels: a
// pixel belongs to a figure when its centre lies inside (left and top edges
// in, right and bottom edges out). Writing the spans directly is much faster
// than handing hundreds of small figures to QPainter, and it gives the pen
// modes exact pixels.
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <vector>

#include "core/GdiTypes.h"

struct FillFigure {
  enum Kind { Box, Oval, Wedge, Capsule };
  Kind kind = Box;
  // Bounding box in pixel-edge coordinates.
  double left = 0, top = 0, right = 0, bottom = 0;
  // Oval and Wedge: centre and half-axes.
  double cx = 0, cy = 0, a = 0, b = 0;
  // Wedge: directions of the two radials; the wedge runs counter-clockwise
  // on screen from the first to the second. Convex when it spans 180 degrees
  // or less.
  double d1x = 0, d1y = 0, d2x = 0, d2y = 0;
  double k1 = 0, k2 = 0;  // d1x / d1y and d2x / d2y
  bool convex = true;
  // Capsule (a wide line with round ends): the two end centres and radius,
  // and the four sides of its straight part.
  double ax = 0, ay = 0, bx = 0, by = 0, r = 0;
  struct Side {
    double y0, y1;  // y0 < y1
    double x0;      // x at y0
    double slope;   // dx / dy
  };
  Side sides[4] = {};
  int sideCount = 0;

  // Oval and Wedge: the half-width of the oval on each pixel row, from
  // OvalRows, shared by every wedge of one oval.
  const double* halfWidths = nullptr;
  int firstRow = 0, rowCount = 0;
};

// Half-widths of the oval of box on each pixel row it covers.
struct OvalRows {
  TRect box{};
  int firstRow = 0;
  std::vector<double> halfWidths;
  // Recomputes only when the box changes.
  void Prepare(const TRect& box);
  void Attach(FillFigure& f) const;
};

FillFigure BoxFigure(const TRect& r);
FillFigure OvalFigure(const TRect& box);
// Pie slice of the oval in box between the radials through the centres of
// pixels p1 and p2; equal radials give the whole oval.
FillFigure WedgeFigure(const TRect& box, TPoint p1, TPoint p2);
// A line of the given width between the centres of two pixels.
FillFigure CapsuleFigure(TPoint from, TPoint to, int width);

// How the figure's pixels are written.
struct PixelInk {
  QRgb color = 0;
  const std::uint8_t* hatch = nullptr;  // 8 rows of 8 bits, or solid
  int originX = 0, originY = 0;         // where the hatch cell starts
  TPenMode mode = pmCopy;
};

// One run of pixels of a figure: row y, columns x0 up to x1 (excluded).
struct PixelSpan {
  int y, x0, x1;
};
// The figure's pixels inside clip, row by row.
void FigureSpans(const FillFigure& figure, const QRect& clip, std::vector<PixelSpan>& out);
// Writes spans into image (RGB32 or ARGB32 formats); shift moves figure
// coordinates to image coordinates, and the spans must land inside.
void PaintSpans(QImage& image, QPoint shift, const std::vector<PixelSpan>& spans, const PixelInk& ink);
// Both steps; pixels outside the image are skipped.
void FillPixels(QImage& image, QPoint shift, const FillFigure& figure, const PixelInk& ink);
// Same geometry: the spans of one serve the other.
bool SameFigure(const FillFigure& a, const FillFigure& b);

// dest combined with src under the pen mode; the alpha of dest is kept.
inline QRgb CombinePixel(TPenMode mode, QRgb dest, QRgb src) {
  QRgb v;
  switch (mode) {
    case pmNot: v = ~dest; break;
    case pmXor: v = dest ^ src; break;
    case pmNotXor: v = ~(dest ^ src); break;
    default: v = src; break;
  }
  return (dest & 0xFF000000u) | (v & 0x00FFFFFFu);
}
