/*
 * Puts a line record's plain values into a LineShape and has PaintLine work out the painted end
 * points.
 */
#include "output/LineSegment.h"

#include "objects/LineGeometry.h"

LineSegment PaintedLineSegment(std::uint8_t kind, int width, int height, TPoint from, TPoint to, int penWidth,
                               float zoomFactor) {
  LineShape shape;
  shape.Box = {0, 0, width, height};
  // An ordinal above the last kind, such as 9, counts as custom.
  shape.Line = kind <= ltDownDiagonal ? static_cast<TLineType>(kind) : ltCustom;
  shape.FromX = from.x;
  shape.FromY = from.y;
  shape.ToX = to.x;
  shape.ToY = to.y;
  shape.Pen.Width = penWidth;
  const PaintedLine painted = PaintLine(shape, zoomFactor);
  return {painted.From, painted.To};
}
