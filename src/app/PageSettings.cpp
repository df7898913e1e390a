/*
 * Loads and saves the preferred page size and orientation under the user preferences key; a value
 * missing from the store leaves the PageSettings default in place.
 */
#include "app/PageSettings.h"

PageSettings ReadPagePreferences(PreferenceStore& st) {
  PageSettings p;
  if (auto v = ReadDouble(st, kUserPreferencesKey, "PageWidth")) p.Width = static_cast<float>(*v);
  if (auto v = ReadDouble(st, kUserPreferencesKey, "PageHeight")) p.Height = static_cast<float>(*v);
  if (auto v = st.ReadInteger(kUserPreferencesKey, "PrintOrientation")) p.Orientation = *v;
  return p;
}

// The value names must match those in ReadPagePreferences.
void WritePagePreferences(PreferenceStore& st, const PageSettings& p) {
  WriteDouble(st, kUserPreferencesKey, "PageWidth", p.Width);
  WriteDouble(st, kUserPreferencesKey, "PageHeight", p.Height);
  st.WriteInteger(kUserPreferencesKey, "PrintOrientation", p.Orientation);
}
