/*
 * Tests a point against a line by passing the record's shape to LineHitTest.
 */
#include "objects/ui/TLine.h"

#include "objects/PageObjects.h"

namespace TLine {

bool HitTest(const LineRecord& r, QPoint point) { return LineHitTest(LineShapeOf(r), {point.x(), point.y()}); }

}  // namespace TLine
