#pragma once
// A Canvas that draws nothing and remembers every call with the drawing state
// it was made in, so tests can check coordinates, pens and brushes exactly.
#include <string>
#include <vector>

#include "core/Canvas.h"

enum class CanvasOp { Rectangle, FillRect, FrameRect, Ellipse, Pie, Line, TextOut, TextRect, Draw, StretchDraw };

struct CanvasCall {
  CanvasOp Op;
  TRect Box;          // shapes, clip of TextRect, target of StretchDraw
  TPoint P1, P2;      // Pie radials; Line from and to; text and Draw position in P1
  std::string Text;   // TextOut, TextRect
  TSize PictureSize;  // Draw, StretchDraw
  TRect Source;       // StretchDraw of a part: the part; else empty
  TPen Pen;
  TBrush Brush;
  TFont Font;
  TPoint BrushOrigin;
  HatchCell Hatch;
};

class RecordingCanvas : public Canvas {
 public:
  std::vector<CanvasCall> Calls;

  // Text metrics are made up but stable: each character is CharWidth pixels
  // wide and a line is the font height tall.
  int CharWidth = 7;
  // The external leading TextMetrics reports.
  int ExternalLeading = 0;

  std::vector<CanvasCall> Only(CanvasOp op) const;

  void Rectangle(const TRect& r) override;
  void FillRect(const TRect& r) override;
  void FrameRect(const TRect& r) override;
  void Ellipse(const TRect& box) override;
  void Pie(const TRect& box, TPoint p1, TPoint p2) override;
  void TextOut(int x, int y, std::string_view text) override;
  void TextRect(const TRect& clip, int x, int y, std::string_view text) override;
  TSize TextExtent(std::string_view text) override;
  TTextMetric TextMetrics() override;
  void Draw(int x, int y, const CanvasPicture& picture) override;
  void StretchDraw(const TRect& r, const CanvasPicture& picture) override;
  void StretchDrawPart(const TRect& r, const CanvasPicture& picture, const TRect& source) override;

 protected:
  void Line(TPoint from, TPoint to) override;

 private:
  CanvasCall& Record(CanvasOp op);
};
