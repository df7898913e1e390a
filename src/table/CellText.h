#pragma once
// What the grid's in-place editor shows and what a typed cell stores. A time
// cell is edited through a five-position mask: position 1 any character,
// positions 2, 4 and 5 a digit 0-9 (no other character that counts as a
// number), position 3 the fixed ":". Unfilled positions
// are shown as '_' and delivered as blanks.
#include <string>
#include <string_view>

constexpr char kMaskBlank = '_';
constexpr size_t kTimeTextLength = 5;
constexpr size_t kEventTextLength = 100;

// A Start or Stop cell stores its delivered text through NormalizeTableTime
// (table/TimeText.h).
// An Event cell stores its first 100 characters as they are.
std::string NormaliseEventText(std::string_view cp1252);

// A stored time as the masked editor is loaded with it: five positions with
// '_' wherever the mask would not take the stored character.
std::string TimeEditorText(std::string_view stored);
// The masked editor's display text as delivered: '_' read as a blank.
std::string DeliveredTimeText(std::string_view display);
// The text a drag out of the editor offers: nothing for an untouched time.
std::string EditorDragText(std::string_view display, bool timeCell);
