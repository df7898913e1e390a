/*
 * Checks that a double survives a trip through the preference store as eight raw bytes, and that
 * reads of the wrong kind come back empty.
 */
#include "core/PreferenceStore.h"

#include <gtest/gtest.h>

TEST(PreferenceStore, DoublesAreEightByteBinaryValues) {
  MemoryPreferenceStore st;
  ASSERT_TRUE(WriteDouble(st, kUserPreferencesKey, "PageWidth", 8.27));
  EXPECT_EQ(ReadDouble(st, kUserPreferencesKey, "PageWidth"), 8.27);
  auto bytes = st.ReadBinary(kUserPreferencesKey, "PageWidth");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 8u);
  EXPECT_EQ((*bytes)[7], 0x40);  // little-endian: sign and exponent last
}

TEST(PreferenceStore, AValueOfAnotherTypeOrSizeReadsAsMissing) {
  MemoryPreferenceStore st;
  st.WriteInteger(kUserPreferencesKey, "PageWidth", 8);
  // Binary like a real double but four bytes instead of eight, so here only the length can make
  // the read fail.
  st.WriteBinary(kUserPreferencesKey, "PageHeight", PreferenceBytes(4, 0));
  st.WriteText(kUserPreferencesKey, "Center", "1");
  EXPECT_FALSE(ReadDouble(st, kUserPreferencesKey, "PageWidth"));
  EXPECT_FALSE(ReadDouble(st, kUserPreferencesKey, "PageHeight"));
  EXPECT_FALSE(ReadBool(st, kUserPreferencesKey, "Center"));
  EXPECT_FALSE(ReadDouble(st, kUserPreferencesKey, "Missing"));
}
