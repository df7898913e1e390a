#pragma once
// A line on the page, drawn by the page's one drawing of lines
// (RenderLine), and asked by the page whether a point belongs to it. Points
// off the stroke fall through to what lies beneath.
#include <QPoint>

#include "document/ObjectRecords.h"

namespace TLine {
// point: in the line's own coordinates.
bool HitTest(const LineRecord& record, QPoint point);
}  // namespace TLine
