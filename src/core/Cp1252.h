#pragma once
// Table texts, documents and text files hold single-byte Windows-1252
// characters; the screen, the clipboard and Canvas text use Unicode.
#include <cstddef>
#include <string>
#include <string_view>

// Every byte maps to one character; the five bytes 1252 leaves undefined map
// to the C1 control of the same number, so the round trip loses nothing.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters 1252 cannot hold become '?'. Malformed UTF-8 sequences count as
// one unmappable character per bad byte, never read past the end. A letter
// followed by a combining accent that 1252 holds precomposed ("e" U+0301)
// becomes that one letter ("\xE9"), as text from decomposing sources shows.
// When replaced is given, it grows by the number of '?' put in: the one
// count of what was lost, for the messages that tell the user.
std::string Utf8ToCp1252(std::string_view utf8, std::size_t* replaced = nullptr);

// The first character of the UTF-8 text that 1252 cannot hold (as UTF-8),
// or an empty string when every character can be stored.
std::string FirstUnstorableCharacter(std::string_view utf8);

// True when the bytes are well-formed UTF-8: shortest forms only, no
// surrogates, nothing past U+10FFFF, no sequence cut short.
bool IsWellFormedUtf8(std::string_view bytes);

// One code point to its 1252 byte, or -1.
int CodePointToCp1252(char32_t cp);
char32_t Cp1252ToCodePoint(unsigned char byte);
