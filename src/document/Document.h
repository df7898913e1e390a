#pragma once
// Everything one document holds, with no window in sight: what the file
// stores, what the windows show and edit, and what printing, export and the
// command line draw from.
#include <bit>
#include <cstdint>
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
  // The zoom is compared by its bits, so that a document equals its copy
  // whatever value its file gave the zoom.
  friend bool operator==(const Document& a, const Document& b) {
    return std::bit_cast<std::uint32_t>(a.ZoomFactor) == std::bit_cast<std::uint32_t>(b.ZoomFactor) &&
           a.Page == b.Page && a.Clock == b.Clock && a.Labels == b.Labels && a.Pictures == b.Pictures &&
           a.Lines == b.Lines && a.Table == b.Table;
  }
};
