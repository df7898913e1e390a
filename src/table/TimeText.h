#pragma once
// The one rule that turns a time text from the cell editor, the clipboard or
// a table file into what a row stores, so that every stored time is either
// empty or one the clock can read.
#include <string>
#include <string_view>

// Takes the first 5 characters, padded with blanks when shorter; positions 1
// and 4 keep a digit or become a blank, positions 2 and 5 keep a digit or
// become "0", position 3 becomes ":". " 0: 0" and "  :  " (what an untouched
// editor yields) give the empty text.
std::string NormalizeTableTime(std::string_view text);
