/*
 * Builds a filled-in event row in one call, with a solid white background unless another is given.
 */
#pragma once
#include "table/EventTable.h"

inline EventRow MakeRow(const char* start, const char* stop, const char* event, TBrush foreground,
                        TBrush background = {clWhite, bsSolid}) {
  EventRow r;
  r.Start = start;
  r.Stop = stop;
  r.Event = event;
  r.Foreground = foreground;
  r.Background = background;
  return r;
}
