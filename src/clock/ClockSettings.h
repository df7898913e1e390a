#pragma once
// The clock's settings as the Format Clock dialog holds them (its numeric
// fields are extended values), the colour list
// of its two selectors, and their per-user defaults.
#include <array>
#include <optional>

#include "core/Extended.h"
#include "core/GdiTypes.h"
#include "core/PreferenceStore.h"
#include "core/TimeScale.h"

struct ClockSettings {
  TimeScale Scale = tsMinSec;
  Extended Diameter = 4;  // inches
  bool Center = true;
  bool Custom = false;
  Extended Left = 0.1;  // inches from the page's left edge to the dial's square
  Extended Top = 0.1;
  int ClockColor = 1;  // index into ClockColorChoices
  int PieDivider = 0;
  Extended ClockLineWidth = 1;  // pixels at 100 %
  Extended TickLength = -10;    // pixels at 100 %; the sign gives the direction
  Extended SecondaryTick = -5;
  friend bool operator==(const ClockSettings&, const ClockSettings&) = default;
};

struct ClockColorChoice {
  const char* Name;
  TColor Color;  // clNone for "None"
};
extern const std::array<ClockColorChoice, 17> ClockColorChoices;

// The colour of a selector index; no value outside 0..16.
std::optional<TColor> ClockColorOf(int index);

// Each value read on its own, in the order the program has always read them;
// a missing or mistyped value keeps its default.
ClockSettings ReadClockDefaults(PreferenceStore& store);
void WriteClockDefaults(PreferenceStore& store, const ClockSettings& s);
