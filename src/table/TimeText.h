#pragma once
// The one rule that turns a time text from the cell editor, the clipboard or
// a table file into what a row stores, so that every stored time is either
// empty or one the clock can read.
#include <string>
#include <string_view>

// Takes the first 5 characters, padded with blanks when shorter; positions 1
// and 4 keep a digit or become a blank, position 3 becomes ":". A digit in
// position 1 with no digit after it is a one-digit hour ("7 :30", what typing
// 7:30 into the masked editor delivers, gives " 7:30"); otherwise position 2
// keeps a digit or becomes "0", and so does position 5 (12:3 gives 12:30).
// " 0: 0" and "  :  " (what an untouched editor yields) give the empty text.
std::string NormalizeTableTime(std::string_view text);
