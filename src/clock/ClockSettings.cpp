/*
 * Loads and stores the clock's per-user defaults field by field under one key, and maps selector
 * indexes to colours. Reading starts from a default-built ClockSettings, and the ReadInto
 * overloads overwrite a field only when the store yields a value, so a partly filled store still
 * gives complete settings. The scale travels as three flags, which writing derives from one enum
 * value and reading folds back into it.
 */
#include "clock/ClockSettings.h"

#include <cmath>

const std::array<ClockColorChoice, 17> ClockColorChoices = {{
    {"None", clNone},
    {"Black", RGBColor(0, 0, 0)},
    {"Maroon", RGBColor(128, 0, 0)},
    {"Green", RGBColor(0, 128, 0)},
    {"Olive", RGBColor(128, 128, 0)},
    {"Navy", RGBColor(0, 0, 128)},
    {"Purple", RGBColor(128, 0, 128)},
    {"Teal", RGBColor(0, 128, 128)},
    {"Gray", RGBColor(128, 128, 128)},
    {"Silver", RGBColor(192, 192, 192)},
    {"Red", RGBColor(255, 0, 0)},
    {"Lime", RGBColor(0, 255, 0)},
    {"Yellow", RGBColor(255, 255, 0)},
    {"Blue", RGBColor(0, 0, 255)},
    {"Fuchsia", RGBColor(255, 0, 255)},
    {"Aqua", RGBColor(0, 255, 255)},
    {"White", RGBColor(255, 255, 255)},
}};

std::optional<TColor> ClockColorOf(int index) {
  // Tested before the cast, which would turn -1 into a huge index. Index 16 is the last colour and
  // 17 gives no value; index 0 does give a value, clNone.
  if (index < 0 || index >= static_cast<int>(ClockColorChoices.size())) return std::nullopt;
  return ClockColorChoices[static_cast<size_t>(index)].Color;
}

namespace {
constexpr std::string_view K = kUserPreferencesKey;

// Not a number or infinite can only come from a damaged file: the default.
void ReadInto(PreferenceStore& st, std::string_view name, Extended& field) {
  if (auto v = ReadDouble(st, K, name); v && std::isfinite(*v)) field = *v;
}
void ReadInto(PreferenceStore& st, std::string_view name, bool& field) {
  if (auto v = ReadBool(st, K, name)) field = *v;
}
void ReadInto(PreferenceStore& st, std::string_view name, int& field) {
  if (auto v = st.ReadInteger(K, name)) field = *v;
}
}  // namespace

ClockSettings ReadClockDefaults(PreferenceStore& st) {
  ClockSettings s;
  ReadInto(st, "spnTop", s.Top);
  ReadInto(st, "spnLeft", s.Left);
  ReadInto(st, "Center", s.Center);
  ReadInto(st, "Custom", s.Custom);
  ReadInto(st, "TickLength", s.TickLength);
  ReadInto(st, "SecondaryTick", s.SecondaryTick);
  ReadInto(st, "Diameter", s.Diameter);
  // An index outside the list is kept as read; ClockColorOf answers it with no value.
  ReadInto(st, "ClockColor", s.ClockColor);
  ReadInto(st, "PieDivider", s.PieDivider);
  ReadInto(st, "ClockLineWidth", s.ClockLineWidth);
  // Three radio buttons, each stored on its own: checking one unchecks the
  // others, so the last one read as set wins.
  bool minSec = true, hourMin = false, hour24 = false;
  ReadInto(st, "MinSec", minSec);
  ReadInto(st, "HourMin", hourMin);
  ReadInto(st, "24Hour", hour24);
  // With HourMin and 24Hour both stored as set, 24Hour wins; with all three clear the scale is
  // still tsMinSec.
  s.Scale = hour24 ? ts24Hour : hourMin ? tsHourMin : tsMinSec;
  return s;
}

void WriteClockDefaults(PreferenceStore& st, const ClockSettings& s) {
  WriteBool(st, K, "Center", s.Center);
  WriteBool(st, K, "Custom", s.Custom);
  WriteDouble(st, K, "spnTop", s.Top);
  WriteDouble(st, K, "spnLeft", s.Left);
  WriteDouble(st, K, "TickLength", s.TickLength);
  WriteDouble(st, K, "SecondaryTick", s.SecondaryTick);
  WriteDouble(st, K, "Diameter", s.Diameter);
  st.WriteInteger(K, "ClockColor", s.ClockColor);
  st.WriteInteger(K, "PieDivider", s.PieDivider);
  WriteDouble(st, K, "ClockLineWidth", s.ClockLineWidth);
  // All three flags are written each time, so a flag left set by an earlier scale cannot win on
  // the next read.
  WriteBool(st, K, "MinSec", s.Scale == tsMinSec);
  WriteBool(st, K, "HourMin", s.Scale == tsHourMin);
  WriteBool(st, K, "24Hour", s.Scale == ts24Hour);
}
