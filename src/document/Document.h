#pragma once
// Everything one document holds, with no window in sight: what the file
// stores, what the windows show and edit, and what printing, export and the
// command line draw from.
#include <vector>

#include "clock/ClockSettings.h"
#include "document/ObjectRecords.h"
#include "document/PageSettings.h"
#include "table/EventTable.h"

struct Document {
  float ZoomFactor = 1.0f;
  PageSettings Page;
  // As the Format Clock fields hold them: the numeric fields keep the exact
  // extended value they were given.
  ClockSettings Clock;
  // The objects on the page, each kind in the page window's order; hidden
  // (deleted) ones included.
  std::vector<LabelRecord> Labels;
  std::vector<PictureRecord> Pictures;
  std::vector<LineRecord> Lines;
  EventTable Table;
};
