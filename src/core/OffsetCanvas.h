#pragma once
// A view of a large drawing through a small canvas: every call is passed on
// to the target canvas moved by -Origin, so that the target shows the part of
// the drawing whose top-left corner is Origin. Hatch brushes stay aligned
// with the whole drawing, as if it had been drawn in one piece.
#include "core/Canvas.h"

class OffsetCanvas : public Canvas {
 public:
  OffsetCanvas(Canvas& target, TPoint origin) : target_(target), origin_(origin) {}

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

 protected:
  void Line(TPoint from, TPoint to) override;

 private:
  // The target takes this canvas's pen, brush and font before each call.
  Canvas& Target();
  int X(int x) const;
  int Y(int y) const;
  TPoint Moved(TPoint p) const { return {X(p.x), Y(p.y)}; }
  TRect Moved(const TRect& r) const { return {X(r.left), Y(r.top), X(r.right), Y(r.bottom)}; }

  Canvas& target_;
  TPoint origin_;
};
