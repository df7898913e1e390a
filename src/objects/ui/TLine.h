#pragma once
// A line on the page: drawn from its record on the page window's surface as
// its kind paints it (pen zoomed, end marks while its Tag is 1), and asked
// by the page whether a point belongs to it. Points off the stroke fall
// through to what lies beneath.
#include <QPoint>

#include "document/ObjectRecords.h"

class QPainter;
class QRect;

namespace TLine {
void Paint(QPainter& p, const LineRecord& record, float zoomFactor, QPoint offset, const QRect& view);
// point: in the line's own coordinates.
bool HitTest(const LineRecord& record, QPoint point);
}  // namespace TLine
