#pragma once
// The segment a line record paints, from the line geometry of the objects.
// Kept apart because the object code and the document records each name the
// line enumerations their own way; this header names neither.
#include <cstdint>

#include "core/GdiTypes.h"

struct LineSegment {
  TPoint From;  // in the line's own coordinates
  TPoint To;
};

// kind: the ordinal of the line's kind (0 custom ... 8 down diagonal).
LineSegment PaintedLineSegment(std::uint8_t kind, int width, int height, TPoint from, TPoint to, int penWidth,
                               float zoomFactor);
