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

// What the conversion makes of text, and how many characters it says became
// '?': the count that every import reports.
TEST(Cp1252, CountsWhatBecameAQuestionMark) {
  struct Case {
    const char* Name;
    std::string Utf8;
    std::string Bytes;
    std::size_t Replaced;
  };
  const Case cases[] = {
      {"ASCII", "Lunch at 12:30?", "Lunch at 12:30?", 0},
      {"1252 letters and signs", "caf\xC3\xA9 \xE2\x82\xAC\xC5\xA0\xE2\x80\x94", "caf\xE9 \x80\x8A\x97", 0},
      {"outside 1252", "\xE4\xB8\xAD\xCE\xB1.", "??.", 2},
      {"an emoji (a surrogate pair in UTF-16) is one character", "a\xF0\x9F\x98\x80z", "a?z", 1},
      {"an emoji with a skin tone is two", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "??", 2},
      {"a surrogate pair spelt out as two UTF-8 sequences", "\xED\xA0\xBD\xED\xB8\x80", "??", 2},
      {"decomposed letters 1252 holds whole", "e\xCC\x81 A\xCC\x8A s\xCC\x8C Y\xCC\x88 n\xCC\x83",
       "\xE9 \xC5 \x9A \x9F \xF1", 0},
      {"a mark 1252 cannot put on its letter", "q\xCC\x81", "q?", 1},
      {"a mark with no letter before it",
       "\xCC\x81"
       "a",
       "?a", 1},
      {"a second mark on a composed letter", "e\xCC\x81\xCC\x81", "\xE9?", 1},
      {"a mark after a replaced character", "\xE4\xB8\xAD\xCC\x81", "??", 2},
      {"broken sequences, one per bad byte", "a\xFF\xC3", "a??", 2},
  };
  for (const Case& c : cases) {
    std::size_t replaced = 5;  // the count adds to what it is given
    EXPECT_EQ(Utf8ToCp1252(c.Utf8, &replaced), c.Bytes) << c.Name;
    EXPECT_EQ(replaced, 5 + c.Replaced) << c.Name;
    EXPECT_EQ(FirstUnstorableCharacter(c.Utf8).empty(), c.Replaced == 0) << c.Name;
  }
  EXPECT_EQ(FirstUnstorableCharacter("ok\xE2\x82\xAC q\xCC\x81 \xF0\x9F\x98\x80"), "\xCC\x81");
  EXPECT_EQ(FirstUnstorableCharacter("e\xCC\x81 \xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
}
