#pragma once
// The clock face as the document describes it, for any output: where and how
// large the clock-face control is, and everything DrawClock reads.
#include "clock/ClockPlacement.h"
#include "clock/ClockRenderer.h"
#include "document/Document.h"

// The page, the zoom and the screen the clock is placed for; positions are
// page coordinates less the scroll positions sx, sy.
ClockPlacementContext ClockPlacementContextOf(const Document& doc, int ppi, int sx = 0, int sy = 0);

// The clock-face control for the document's clock settings, from the
// control a page window starts with. Not Ok when a value does not fit the
// control's 32-bit fields; the steps before it are applied.
ClockPlacement ClockFaceOf(const Document& doc, int ppi);

// Everything DrawClock reads: the placed control's size, pen and ticks, the
// zoom, the scale and the divider colour. `ppi` is the screen's logical
// pixels per inch.
ClockFaceInputs ClockFaceInputsOf(const Document& doc, int ppi);
