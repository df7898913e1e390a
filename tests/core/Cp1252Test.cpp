#include "core/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, MapsTheSpecialRangeAndReplacesWhatItCannotHold) {
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");    // euro sign
  EXPECT_EQ(Utf8ToCp1252("caf\xC3\xA9"), "caf\xE9");  // é is one byte
  EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");       // not in the code page
  EXPECT_EQ(Utf8ToCp1252("a\xFF\xC3"), "a??");        // broken sequences, one '?' per bad byte
}
