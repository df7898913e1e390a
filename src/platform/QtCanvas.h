#pragma once
// Canvas on a QPainter: a QImage, a printer, an SVG generator or a widget.
// Shapes are drawn aliased with the pixel rules of the Canvas interface. On a
// 32-bit QImage every fill, one-pixel line and pen mode is written to the
// pixels directly (QtCanvasFill), which is both exact and fast; other devices
// get the same figures as QPainter paths.
//
// Details beyond the Canvas interface:
// - Rectangle, Ellipse and Pie fill the inside of the outline the pen runs
//   along (the centres of the box's edge pixels); without a pen a rectangle
//   therefore ends a pixel sooner to the right and below. FillRect fills the
//   whole box.
// - The pen modes apply to lines and to Rectangle, Ellipse and Pie; FillRect,
//   FrameRect, text and pictures always copy. Devices without raster
//   operations (printers, SVG) draw every mode as copy.
// - Wide pens (width above 1) are solid with round ends; the dashed styles
//   are one-pixel patterns.
// - TextRect fills its whole clip box with the brush unless the brush is
//   clear.
// - Smooth (SetSmooth): every shape, line and picture is drawn antialiased
//   through QPainter instead of the exact pixels, and the hatches are lines
//   of their own instead of pixel cells; pen modes draw as copy.
//   For pictures meant to be looked at, not for the screen's own drawing.
#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <array>
#include <memory>
#include <vector>

#include "core/Canvas.h"
#include "platform/QtCanvasFill.h"

class QPainter;

// A picture for QtCanvas::Draw and StretchDraw.
class QtPicture : public CanvasPicture {
 public:
  QtPicture() = default;
  explicit QtPicture(QImage image) : image_(std::move(image)) {}
  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

class QtCanvas : public Canvas {
 public:
  // Draws through the caller's painter, which must stay active while the
  // canvas is used.
  explicit QtCanvas(QPainter& painter);
  // Opens its own painter on the image; painting ends with the canvas.
  explicit QtCanvas(QImage& image);
  ~QtCanvas() override;
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;

  QPainter& Painter() { return *painter_; }

  // Antialiased drawing from now on.
  void SetSmooth();

  void Rectangle(const TRect& r) override;
  void FillRect(const TRect& r) override;
  void FrameRect(const TRect& r) override;
  void Ellipse(const TRect& box) override;
  void Pie(const TRect& box, TPoint p1, TPoint p2) override;
  void PieOverBackground(const TRect& box, TPoint p1, TPoint p2, TColor background) override;
  void TextOut(int x, int y, std::string_view text) override;
  void TextRect(const TRect& clip, int x, int y, std::string_view text) override;
  TSize TextExtent(std::string_view text) override;
  TTextMetric TextMetrics() override;
  void Draw(int x, int y, const CanvasPicture& picture) override;
  void StretchDraw(const TRect& r, const CanvasPicture& picture) override;
  void StretchDrawPart(const TRect& r, const CanvasPicture& picture, const TRect& source) override;

  // The pixel size a font of the given cell height gets (ascent + descent as
  // close to the height as the face allows).
  static int PixelSizeForCellHeight(const QFont& face, int cellHeight);

 protected:
  void Line(TPoint from, TPoint to) override;

 private:
  struct HatchBrush {
    TBrushStyle Style;
    TColor Color;
    QBrush Brush;
  };

  void Init();
  bool PenVisible() const;
  static bool BrushVisible(const TBrush& brush);
  bool BrushVisible() const { return BrushVisible(Brush); }
  int PenPixels() const { return Pen.Width > 1 ? Pen.Width : 1; }
  QBrush FillBrush();
  QPen OutlinePen() const;
  const QFont& CurrentFont();
  QImage* DirectImage() const;
  bool UsesRasterOp() const { return Pen.Mode != pmCopy; }

  PixelInk BrushInk(const TBrush& brush, TPenMode mode);
  PixelInk BrushInk(TPenMode mode) { return BrushInk(Brush, mode); }
  const HatchRaster& RasterOf(TBrushStyle style);
  QPainterPath HatchArea(const QPainterPath& figure) const;
  // Whether the brush is drawn as the lines of its hatch rather than a
  // pattern of pixels: on vector devices, when smooth, and for cells of
  // another size.
  bool HatchAsLines() const;
  // The brush over a figure on a device without direct pixels.
  void FillPath(QPainter& p, const QPainterPath& figure);
  // Fill and outline of a closed shape; the outline path runs through pixel
  // centres.
  // outlineFigure, when given, stands for the outline on QImages.
  void Shape(const FillFigure& figure, const FillFigure* outlineFigure, const QPainterPath& outline,
             const QRect& bounds);
  static QPainterPath FigurePath(const FillFigure& figure);
  // The wedge of a normalised box, with the rows of its oval shared by
  // every pie on the box.
  FillFigure PieFigure(const TRect& r, TPoint p1, TPoint p2);
  const std::vector<PixelSpan>& SpansOf(const QImage& image, const FillFigure& figure);
  void FillDirect(QImage& image, const FillFigure& figure, const PixelInk& ink);
  // Runs draw (which paints in copy mode) under the pen mode.
  template <class F>
  void UnderPenMode(F&& draw);
  void ApplyMask(const QImage& mask, QPoint at);
  void PixelLine(TPoint from, TPoint to);
  void ThickLine(TPoint from, TPoint to);
  void Text(int x, int y, std::string_view text, const TRect* clip);

  std::unique_ptr<QPainter> own_;
  QPainter* painter_;
  bool vector_ = false;  // printer, PDF, SVG: no pixels to be exact about
  bool smooth_ = false;
  bool rasterOps_ = false;
  std::vector<HatchBrush> hatches_;
  struct RasterEntry {
    TBrushStyle Style;
    HatchCell Cell;
    std::unique_ptr<HatchRaster> Raster;
  };
  std::vector<RasterEntry> rasters_;
  TFont fontFor_;
  QFont font_;
  bool fontValid_ = false;
  QPainterPath outlinePath_;
  OvalRows ovalRows_;  // the clock draws every wedge on one oval
  struct SpanCacheEntry {
    FillFigure figure;
    QRect clip;
    std::vector<PixelSpan> spans;
    bool valid = false;
  };
  std::array<SpanCacheEntry, 4> spanCache_;
  size_t nextSpanEntry_ = 0;
};
