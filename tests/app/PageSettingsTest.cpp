/*
 * Checks how page settings pass to and from a preference store, using one held in memory. Reading
 * takes each value by its type and replaces an unusable one with its default, 8.5 x 11 inches and
 * orientation 0, without disturbing the others.
 */
#include "document/PageSettings.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(PagePreferences, EachValueFallsBackOnItsOwn) {
  MemoryPreferenceStore st;
  EXPECT_EQ(ReadPagePreferences(st), PageSettings{});

  WriteDouble(st, kUserPreferencesKey, "PageHeight", 8.27);
  st.WriteInteger(kUserPreferencesKey, "PageWidth", 11);  // wrong type: default
  st.WriteInteger(kUserPreferencesKey, "PrintOrientation", 1);
  PageSettings p = ReadPagePreferences(st);
  EXPECT_EQ(p.Width, 8.5f);
  EXPECT_EQ(p.Height, 8.27f);
  EXPECT_EQ(p.Orientation, 1);

  // Text replaces the integer under the same name, so the orientation drops from 1 back to 0
  // although the digit is the same.
  st.WriteText(kUserPreferencesKey, "PrintOrientation", "1");
  EXPECT_EQ(ReadPagePreferences(st).Orientation, 0);
}

// A double that is no length a page could have reads as missing, on its own.
TEST(PagePreferences, NonFiniteOrFloatOverflowingSizesFallBack) {
  // The last two are finite doubles but lie beyond the float range of about 3.4e38, so narrowing
  // them would not give a usable width.
  const double cases[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e39};
  for (double bad : cases) {
    SCOPED_TRACE(bad);
    MemoryPreferenceStore st;
    WriteDouble(st, kUserPreferencesKey, "PageWidth", bad);
    WriteDouble(st, kUserPreferencesKey, "PageHeight", 3e38);  // still a float
    const PageSettings p = ReadPagePreferences(st);
    EXPECT_EQ(p.Width, 8.5f);
    EXPECT_EQ(p.Height, 3e38f);
  }
}

TEST(PagePreferences, WrittenAsTypedValues) {
  MemoryPreferenceStore st;
  WritePagePreferences(st, PageSettings{});
  EXPECT_EQ(st.WriteOrder, (std::vector<std::string>{"PageWidth", "PageHeight", "PrintOrientation"}));
  // Both defaults are exact in binary, so comparing for equality is sound.
  EXPECT_EQ(ReadDouble(st, kUserPreferencesKey, "PageWidth"), 8.5);
  EXPECT_EQ(ReadDouble(st, kUserPreferencesKey, "PageHeight"), 11.0);
  EXPECT_EQ(st.ReadInteger(kUserPreferencesKey, "PrintOrientation"), 0);
  st.FailWrites = true;
  WritePagePreferences(st, PageSettings{});  // not reported, nothing thrown
}
