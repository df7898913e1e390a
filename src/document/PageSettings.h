#pragma once
// Paper size and orientation, and their per-user defaults.
#include <cstdint>

#include "core/PreferenceStore.h"

struct PageSettings {
  float Width = 8.5f;  // inches
  float Height = 11.0f;
  std::int32_t Orientation = 0;  // 0 portrait, 1 landscape
  friend bool operator==(const PageSettings&, const PageSettings&) = default;
};

// "PageWidth" and "PageHeight" as 8-byte doubles, "PrintOrientation" as a
// 32-bit integer; each falls back to its default on its own.
PageSettings ReadPagePreferences(PreferenceStore& store);
// Failures are not reported; whatever could be written is.
void WritePagePreferences(PreferenceStore& store, const PageSettings& page);
