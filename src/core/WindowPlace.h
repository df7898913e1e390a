#pragma once
// Where a window stood when the program last ended: its client area's
// top-left corner and size, kept in the user's preferences as one binary value of
// four little-endian 32-bit integers, and put back only where it still fits
// a screen (a monitor may have gone or shrunk since).
#include <optional>
#include <string_view>
#include <vector>

#include "core/PreferenceStore.h"

struct WindowPlace {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

constexpr std::string_view kTableWindowValue = "TableWindow";

// Missing for a value of another type or size, or an empty size.
std::optional<WindowPlace> ReadWindowPlace(PreferenceStore& store, std::string_view name);
bool WriteWindowPlace(PreferenceStore& store, std::string_view name, const WindowPlace& place);

// True when the place lies wholly inside one of the screens' usable areas.
bool FitsAScreen(const WindowPlace& place, const std::vector<WindowPlace>& screens);
