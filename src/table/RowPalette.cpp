#include "table/RowPalette.h"

namespace {
constexpr std::string_view kDistinctRowColorsValue = "DistinctRowColors";

// What a row's wedge shows most: the foreground when solid, else the
// background between the hatch lines.
TColor ShownColor(const EventRow& row) {
  return row.Foreground.Style == bsSolid ? row.Foreground.Color : row.Background.Color;
}
}  // namespace

const std::array<TColor, 8> kDistinctRowColors = {
    0xFFFF00,  // Aqua
    0x00FFFF,  // Yellow
    0x00FF00,  // Lime
    0xFF00FF,  // Fuchsia
    0xC0C0C0,  // Silver
    0x0000FF,  // Red
    0x808000,  // Teal
    0x008080,  // Olive
};

void GiveDistinctColors(EventTable& table, int first, const std::vector<bool>& uncolored) {
  const int count = static_cast<int>(uncolored.size());
  std::size_t next = 0;
  for (int i = 0; i < count; ++i) {
    const int r = first + i;
    if (!uncolored[static_cast<std::size_t>(i)] || !EventTable::IsRowNumber(r)) continue;
    const bool hasAbove = EventTable::IsRowNumber(r - 1);
    const bool hasBelow = i == count - 1 && EventTable::IsRowNumber(r + 1);
    const TColor above = hasAbove ? ShownColor(table.Row(r - 1)) : clNone;
    const TColor below = hasBelow ? ShownColor(table.Row(r + 1)) : clNone;
    // Two neighbours rule out at most two of the eight colours.
    while (kDistinctRowColors[next % kDistinctRowColors.size()] == above ||
           kDistinctRowColors[next % kDistinctRowColors.size()] == below)
      ++next;
    EventRow& row = table.Row(r);
    row.Foreground = {kDistinctRowColors[next % kDistinctRowColors.size()], bsSolid};
    row.Background = {clWhite, bsSolid};
    ++next;
  }
}

bool ReadDistinctRowColors(PreferenceStore& store) {
  return store.ReadInteger(kUserPreferencesKey, kDistinctRowColorsValue).value_or(0) != 0;
}

void WriteDistinctRowColors(PreferenceStore& store, bool on) {
  store.WriteInteger(kUserPreferencesKey, kDistinctRowColorsValue, on ? 1 : 0);
}
