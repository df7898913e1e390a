/*
 * Derives from a document and the screen's pixels per inch what the clock renderer needs.
 * ClockFaceInputsOf places the face through ClockFaceOf, with the scroll left at zero, takes size,
 * pen and ticks from the placed control, and adds zoom and scale from the document.
 */
#include "document/DocumentClock.h"

#include "core/TimeScale.h"

ClockPlacementContext ClockPlacementContextOf(const Document& doc, int ppi, int sx, int sy) {
  ClockPlacementContext ctx;
  ctx.PixelsPerInch = ppi;
  ctx.ZoomFactor = doc.ZoomFactor;
  ctx.PageWidth = doc.Page.Width;
  ctx.PageHeight = doc.Page.Height;
  ctx.ScrollX = sx;
  ctx.ScrollY = sy;
  return ctx;
}

// Placement starts from a fresh default control on every call, so nothing carries over from an
// earlier one.
ClockPlacement ClockFaceOf(const Document& doc, int ppi) {
  return PlaceClockFace(ClockFaceControl{}, doc.Clock, ClockPlacementContextOf(doc, ppi));
}

ClockFaceInputs ClockFaceInputsOf(const Document& doc, int ppi) {
  const ClockFaceControl face = ClockFaceOf(doc, ppi).Control;
  ClockFaceInputs in;
  in.W = face.Width;
  in.H = face.Height;
  in.PenColor = face.PenColor;
  in.PenWidth = face.PenWidth;
  in.TickLength = face.TickLength;
  in.SecondaryTick = face.SecondaryTick;
  in.ZoomFactor = doc.ZoomFactor;
  in.ScaleMultiplier = ScaleMultiplierOf(doc.Clock.Scale);
  in.Is24Hour = doc.Clock.Scale == ts24Hour;
  // An index outside the list leaves the pen in the clock's colour.
  in.DividerColor = ClockColorOf(doc.Clock.PieDivider).value_or(face.PenColor);
  return in;
}
