/*
 * Forces a text into five fixed columns, then gives empty for a blank time.
 */
#include "table/TimeText.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string NormalizeTableTime(std::string_view text) {
  std::string t(text.substr(0, 5));
  t.resize(5, ' ');
  if (!IsDigit(t[0])) t[0] = ' ';
  if (IsDigit(t[0]) && !IsDigit(t[1])) {
    t[1] = t[0];
    t[0] = ' ';
  }
  // Must follow the shift above, or "7 :30" would become "70:30".
  if (!IsDigit(t[1])) t[1] = '0';
  t[2] = ':';
  if (!IsDigit(t[3])) t[3] = ' ';
  if (!IsDigit(t[4])) t[4] = '0';
  if (t == " 0: 0" || t == "  :  ") return {};
  return t;
}
