#include "document/PageSettings.h"

#include <cmath>
#include <limits>

namespace {
// An inch value that a 4-byte float can hold; infinities, NaNs and doubles
// beyond the float range (whose conversion is undefined) count as unreadable.
std::optional<float> ReadInches(PreferenceStore& st, std::string_view name) {
  const std::optional<double> v = ReadDouble(st, kUserPreferencesKey, name);
  if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*v);
}
}  // namespace

PageSettings ReadPagePreferences(PreferenceStore& st) {
  PageSettings p;
  if (auto v = ReadInches(st, "PageWidth")) p.Width = *v;
  if (auto v = ReadInches(st, "PageHeight")) p.Height = *v;
  if (auto v = st.ReadInteger(kUserPreferencesKey, "PrintOrientation")) p.Orientation = *v;
  return p;
}
void WritePagePreferences(PreferenceStore& st, const PageSettings& p) {
  WriteDouble(st, kUserPreferencesKey, "PageWidth", p.Width);
  WriteDouble(st, kUserPreferencesKey, "PageHeight", p.Height);
  st.WriteInteger(kUserPreferencesKey, "PrintOrientation", p.Orientation);
}
