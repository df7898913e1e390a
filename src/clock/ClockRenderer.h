#pragma once
// The clock face drawn from the event table: wedges, their divider lines, the
// circle and the ticks. The screen draws it with DrawClock; the printer and
// the export draw the same wedge loop through DrawClockWedges.
#include "core/Canvas.h"
#include "core/TimeScale.h"
#include "table/EventTable.h"

// What the clock-face control and the windows around it hold at the moment
// of a redraw.
struct ClockFaceInputs {
  int W = 0;  // control size, zoomed (always square in practice)
  int H = 0;
  TColor PenColor = clBlack;  // ClockColor; clNone draws neither circle nor ticks
  int PenWidth = 1;           // unzoomed outline width
  int TickLength = -10;       // unzoomed; sign gives the direction
  int SecondaryTick = -5;
  float ZoomFactor = 1.0f;
  float ScaleMultiplier = 1.0f;
  bool Is24Hour = false;         // the Format Clock dialog's 24-hour button
  TColor DividerColor = clNone;  // clNone: each wedge's own colour, 1 pixel
};

// The same face for a canvas with `scale` device pixels to each pixel of the
// control (a screen's device pixel ratio): the control's size and the zoom
// both grow, so lengths from the settings, pens and hatch cells come out as
// the renderer draws them at that zoom, with every edge on device pixels.
ClockFaceInputs ScaledClockFaceInputs(const ClockFaceInputs& in, double scale);

struct ClockFaceGeometry {
  int PWz;  // zoomed outline width
  int p;    // the tick length that decides the margin
  int R;    // the margin left for outward ticks
  int cx, cy;
  int rW;  // radius of the wedge end points and dividers
  TRect WedgeBox;
  TRect CircleBox;
};
ClockFaceGeometry ClockGeometry(const ClockFaceInputs& in);

// The row loop: for each drawn row a background wedge, a pattern wedge and the
// two divider lines, on radius `radius` about (cx, cy). A divider colour of
// clNone draws each row's edges in its foreground colour, one pixel wide.
// Returns the clock units the drawn rows cover, for the time totals.
std::int64_t DrawClockWedges(Canvas& canvas, const EventTable& table, float scaleMultiplier, const TRect& wedgeBox,
                             int cx, int cy, int radius, TColor dividerColor, int dividerWidth);

// A tick mark from radius r1 to r2 about (cx, cy) along each direction.
void DrawTicks(Canvas& canvas, const std::vector<CircleDirection>& directions, int r1, int r2, int cx, int cy);

// Paints the whole face onto a canvas the size of the control (white already)
// and returns the time totals the table window shows.
TimeTotals DrawClock(Canvas& canvas, const ClockFaceInputs& in, const EventTable& table);

// The same for a canvas that holds only `part` of the face (control
// coordinates; its (0, 0) is the part's top-left corner), so that a dial of
// any size costs the memory of the part alone. The pixels are those of the
// part of the whole picture.
TimeTotals DrawClockPart(Canvas& canvas, const ClockFaceInputs& in, const EventTable& table, const TRect& part);

// The part of the clock-face control that its window shows, in control
// coordinates: `control` is the control's box in window coordinates, the
// window runs from (0, 0) to (windowWidth, windowHeight). All zero when no
// part is on view.
TRect VisibleClockPart(const TRect& control, int windowWidth, int windowHeight);
