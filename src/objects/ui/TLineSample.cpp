/*
 * Paints a fixed horizontal sample line, using PaintLine for its end points and zoomed width;
 * SetPen stores a new colour and width and asks for a repaint.
 */
#include "objects/ui/TLineSample.h"

#include <QPainter>

#include "objects/LineGeometry.h"
#include "platform/QtCanvas.h"

TLineSample::TLineSample(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  // The sample line of both dialogs: 146 x 36, from (0, 18) to (145, 18).
  setGeometry(0, 8, 146, 36);
}

void TLineSample::SetPen(TColor color, int width) {
  Pen.Color = color;
  Pen.Width = width;
  update();
}

void TLineSample::paintEvent(QPaintEvent*) {
  LineShape shape;
  shape.Box = {x(), y(), width(), height()};
  shape.SlantType = slLeftToRight;
  shape.Line = ltCustom;
  shape.Pen = Pen;
  shape.FromX = 0;
  shape.FromY = 18;
  shape.ToX = 145;
  shape.ToY = 18;
  const PaintedLine painted = PaintLine(shape, ZoomFactor);
  QPainter painter(this);
  QtCanvas canvas(painter);
  canvas.Pen = Pen;
  // Only the canvas's pen gets the scaled width; Pen keeps its 100 % width, so repeated paints do
  // not compound the zoom.
  canvas.Pen.Width = painted.PenWidth;
  canvas.MoveTo(painted.From);
  canvas.LineTo(painted.To);
}
