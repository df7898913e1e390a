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
#include "core/HatchPattern.h"

struct FillFigure {
  enum Kind { Box, Oval, Wedge, Capsule, Ring };
  Kind kind = Box;
  // Bounding box in pixel-edge coordinates.
  double left = 0, top = 0, right = 0, bottom = 0;
  // Oval, Wedge and Ring: centre and half-axes; Ring: those of its hole.
  double cx = 0, cy = 0, a = 0, b = 0;
  double innerA = 0, innerB = 0;
  // Wedge: directions of the two radials; the wedge runs counter-clockwise
  // on screen from the first to the second. Convex when it spans 180 degrees
  // or less.
  double d1x = 0, d1y = 0, d2x = 0, d2y = 0;
  double k1 = 0, k2 = 0;  // d1x / d1y and d2x / d2y
  bool convex = true;
  // Capsule (a wide line with round ends): the two end centres and radius,
  // the unit direction, its normal and the length between the centres.
  double ax = 0, ay = 0, bx = 0, by = 0, r = 0;
  double ux = 0, uy = 0, nx = 0, ny = 0, length = 0;
  // Rows from midTop up to midBottom: x from midLeft0 + midSlope * y to
  // midRight0 + midSlope * y (in either order).
  double midTop = 0, midBottom = 0, midSlope = 0, midLeft0 = 0, midRight0 = 0;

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
// The insides of the outlines the pen draws along the centres of a box's edge
// pixels: a shape without a pen therefore covers one pixel less to the right
// and below than the same shape with a one-pixel pen, and the outline always
// covers the fill's edge.
FillFigure InteriorBoxFigure(const TRect& r);
FillFigure OvalFigure(const TRect& box);
// Pie slice of the oval of box between the radials through the centres of
// pixels p1 and p2; equal radials give the whole oval.
FillFigure WedgeFigure(const TRect& box, TPoint p1, TPoint p2);
// The band of the given width centred on the oval through the centres of
// box's edge pixels (or, for an inside-frame pen, on the oval of centreBox):
// the outline of an ellipse.
FillFigure RingFigure(double left, double top, double right, double bottom, double width);
// A line of the given width between the centres of two pixels.
FillFigure CapsuleFigure(TPoint from, TPoint to, int width);

// A hatch cell of another size than the screen's 8 pixels, as the ink runs
// of each of its rows.
struct HatchRaster {
  int size = 8;
  std::vector<HatchRow> rows;
};
HatchRaster HatchRasterOf(TBrushStyle style, HatchCell cell);

// How the figure's pixels are written.
struct PixelInk {
  QRgb color = 0;
  const std::uint8_t* hatch = nullptr;  // 8 rows of 8 bits, or solid
  int originX = 0, originY = 0;         // where the hatch cell starts
  TPenMode mode = pmCopy;
  const HatchRaster* cell = nullptr;  // a hatch of another size (hatch is then null)
  bool Solid() const { return !hatch && !cell; }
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
// The pixels of PaintSpans with background and then with ink, in one pass.
void PaintSpansOverBackground(QImage& image, QPoint shift, const std::vector<PixelSpan>& spans,
                              const PixelInk& background, const PixelInk& ink);
// The same pixels as the figure's spans inside the image painted over
// background, found and written row by row with no list of spans between.
void FillOverBackground(QImage& image, const FillFigure& figure, const PixelInk& background, const PixelInk& ink);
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
