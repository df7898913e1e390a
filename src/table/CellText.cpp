/*
 * Converts time text between its stored form and the editor's mask, cuts event text to its
 * capacity and picks what a drag carries.
 */
#include "table/CellText.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The mask's free position takes any visible character, not a blank or a control.
bool IsShownAnyChar(char c) { return static_cast<unsigned char>(c) > ' ' && c != 0x7F; }
}  // namespace

std::string NormaliseEventText(std::string_view cp1252) { return std::string(cp1252.substr(0, kEventTextLength)); }

std::string TimeEditorText(std::string_view stored) {
  std::string t(kTimeTextLength, kMaskBlank);
  t[2] = ':';
  for (size_t i = 0; i < kTimeTextLength && i < stored.size(); ++i) {
    const char c = stored[i];
    if (i == 2) continue;
    // A character that does not suit its position leaves the blank there, so " 9:30" shows as
    // "_9:30".
    if (i == 0 ? IsShownAnyChar(c) : IsDigit(c)) t[i] = c;
  }
  return t;
}

std::string DeliveredTimeText(std::string_view display) {
  std::string t(display);
  for (char& c : t)
    if (c == kMaskBlank) c = ' ';
  return t;
}

std::string EditorDragText(std::string_view display, bool timeCell) {
  // An untouched mask counts as empty; a partly filled one keeps its mask characters.
  if (timeCell && display == "__:__") return {};
  return std::string(display);
}
