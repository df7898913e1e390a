#pragma once
// Everything one document holds, with no window in sight: what the file
// stores, what the windows show and edit, and what printing, export and the
// command line draw from.
#include "app/PageSettings.h"
#include "clock/ClockSettings.h"
#include "table/EventTable.h"

struct Document {
  float ZoomFactor = 1.0f;
  PageSettings Page;
  // As the Format Clock fields hold them: the numeric fields keep the exact
  // extended value they were given.
  ClockSettings Clock;
  EventTable Table;
};
