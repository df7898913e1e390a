/*
 * Keeps a list of drawing calls instead of painting them. Each drawing method has Record append an
 * entry with a copy of the current drawing state, then fills in the fields its operation uses.
 * Text measurements are computed from simple rules, without a real font, and leave no entry.
 */
#include "core/RecordingCanvas.h"

// The reference points into Calls and is good only until the next entry is appended, since growing
// the vector can move its elements.
CanvasCall& RecordingCanvas::Record(CanvasOp op) {
  CanvasCall call{};
  call.Op = op;
  call.Pen = Pen;
  call.Brush = Brush;
  call.Font = Font;
  call.BrushOrigin = BrushOrigin;
  call.Hatch = Hatch;
  Calls.push_back(std::move(call));
  return Calls.back();
}

std::vector<CanvasCall> RecordingCanvas::Only(CanvasOp op) const {
  std::vector<CanvasCall> out;
  for (const auto& c : Calls)
    if (c.Op == op) out.push_back(c);
  return out;
}

void RecordingCanvas::Rectangle(const TRect& r) { Record(CanvasOp::Rectangle).Box = r; }
void RecordingCanvas::FillRect(const TRect& r) { Record(CanvasOp::FillRect).Box = r; }
void RecordingCanvas::FrameRect(const TRect& r) { Record(CanvasOp::FrameRect).Box = r; }
void RecordingCanvas::Ellipse(const TRect& box) { Record(CanvasOp::Ellipse).Box = box; }

void RecordingCanvas::Pie(const TRect& box, TPoint p1, TPoint p2) {
  auto& c = Record(CanvasOp::Pie);
  c.Box = box;
  c.P1 = p1;
  c.P2 = p2;
}

void RecordingCanvas::Line(TPoint from, TPoint to) {
  auto& c = Record(CanvasOp::Line);
  c.P1 = from;
  c.P2 = to;
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
  auto& c = Record(CanvasOp::TextOut);
  c.P1 = {x, y};
  c.Text = std::string(text);
}

void RecordingCanvas::TextRect(const TRect& clip, int x, int y, std::string_view text) {
  auto& c = Record(CanvasOp::TextRect);
  c.Box = clip;
  c.P1 = {x, y};
  c.Text = std::string(text);
}

TSize RecordingCanvas::TextExtent(std::string_view text) {
  // Every byte counts as CharWidth wide, so widths are predictable whatever the font's name or
  // style.
  return {static_cast<int>(text.size()) * CharWidth, Font.Height};
}

TTextMetric RecordingCanvas::TextMetrics() {
  // A negative font height counts by its size. Height 16 gives an ascent of 16 * 4 / 5 = 12,
  // rounded down.
  const int h = Font.Height < 0 ? -Font.Height : Font.Height;
  return {h, h * 4 / 5, ExternalLeading};
}

void RecordingCanvas::Draw(int x, int y, const CanvasPicture& picture) {
  auto& c = Record(CanvasOp::Draw);
  c.P1 = {x, y};
  c.PictureSize = {picture.Width(), picture.Height()};
}

void RecordingCanvas::StretchDrawPart(const TRect& r, const CanvasPicture& picture, const TRect& source) {
  // Recorded as a StretchDraw, so Only(CanvasOp::StretchDraw) returns these calls too; the source
  // box is then added to the entry just appended.
  StretchDraw(r, picture);
  Calls.back().Source = source;
}

void RecordingCanvas::StretchDraw(const TRect& r, const CanvasPicture& picture) {
  auto& c = Record(CanvasOp::StretchDraw);
  c.Box = r;
  c.PictureSize = {picture.Width(), picture.Height()};
}
