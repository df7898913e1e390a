#pragma once
// What the user is told about characters the document cannot hold: it keeps
// its text in Windows-1252. Typing and pasting into the table or a label
// refuses such a character and names it; an import keeps going and says how
// many became "?".
#include <QString>
#include <cstddef>

// The first character of text that the document cannot hold, or an empty
// string when all of it can be stored.
QString FirstUnstorableCharacter(const QString& text);

// "“😀” cannot be stored: the document keeps Windows-1252 text". A mark
// that combines is shown on a dotted circle, and a character that shows
// nothing by its code (U+200D).
QString UnstorableCharacterText(const QString& character);

// "3 characters became “?”: the document keeps Windows-1252 text", or an
// empty string for none.
QString ReplacedCharactersText(std::size_t replaced);
