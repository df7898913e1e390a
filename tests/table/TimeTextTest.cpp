#include "table/TimeText.h"

#include <gtest/gtest.h>

#include "core/TimeScale.h"

TEST(NormalizeTableTime, TypedAndImportedForms) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"12:30", "12:30"},
      {"99:99", "99:99"},
      {" 5: 7", " 5: 7"},
      {"7 :  ", " 7: 0"},  // a single digit typed into an empty cell: that hour
      {"7 :30", " 7:30"},  // 7:30 typed: the colon skips the second place
      {"0 :30", " 0:30"},
      {"9 : 5", " 9: 5"},
      {"a7:30", " 7:30"},
      {"07:0 ", "07:00"},
      {"12:3", "12:30"},  // cut short by a line end
      {"1", " 1: 0"},
      {"  :  ", ""},
      {" 0: 0", ""},
      {"", ""},
      {"x5:y6", " 5: 6"},
      {"12;30", "12:30"},  // position 3 is always the separator
      {"12:30:45", "12:30"},
      {"  :3 ", " 0:30"},
      {"\xE9\x01:\xFF", ""},
      {"1\x01:\x7F"
       "3",
       " 1: 3"},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeTableTime(c.in), c.out) << '"' << c.in << '"';
}

TEST(NormalizeTableTime, EveryResultIsEmptyOrReadableByTheClock) {
  // All five positions drawn from digits, a blank, a letter and a colon.
  const char alphabet[] = {'0', '9', ' ', 'a', ':'};
  std::string t(5, ' ');
  for (int code = 0; code < 5 * 5 * 5 * 5 * 5; ++code) {
    int v = code;
    for (char& ch : t) {
      ch = alphabet[v % 5];
      v /= 5;
    }
    const std::string out = NormalizeTableTime(t);
    if (!out.empty()) EXPECT_TRUE(ParseClockTime(out).has_value()) << '"' << t << "\" -> \"" << out << '"';
  }
}
