/*
 * Converts text between Windows-1252 bytes and UTF-8. Decoding goes byte by byte through a code
 * point and has a result for every byte. Encoding runs through WalkUtf8, whose callback decides
 * what an unstorable character means: Utf8ToCp1252 counts it and goes on, FirstUnstorableCharacter
 * notes it and stops. IsWellFormedUtf8 is a separate check that the converters do not call.
 */
#include "core/Cp1252.h"

namespace {
// 0x80..0x9F; 0 where 1252 defines nothing (kept as the C1 control).
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // The euro sign, 0x20AC, splits into 2, 0x02 and 0x2C and comes out as E2 82 AC.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}
}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
  // An undefined byte such as 0x81 falls through and becomes U+0081, which CodePointToCp1252 turns
  // back into 0x81.
  if (byte >= 0x80 && byte <= 0x9F && kHigh[byte - 0x80] != 0) return kHigh[byte - 0x80];
  return byte;
}

int CodePointToCp1252(char32_t cp) {
  // Code points 0x80 to 0x9F are left to the table, since most of those bytes mean something else:
  // U+0080 gives -1, because byte 0x80 is the euro sign.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == 0 && cp == static_cast<char32_t>(0x80 + i)) return 0x80 + i;
    if (kHigh[i] != 0 && kHigh[i] == cp) return 0x80 + i;
  }
  return -1;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) AppendUtf8(out, Cp1252ToCodePoint(b));
  return out;
}

namespace {
// The letters 1252 holds precomposed, by the combining accent that makes
// them from an ASCII letter: grave, acute, circumflex, tilde, diaeresis,
// ring, cedilla, caron.
struct Composition {
  char Base;
  char16_t Mark;
  unsigned char Byte;
};
constexpr Composition kCompositions[] = {
    {'A', 0x300, 0xC0}, {'A', 0x301, 0xC1}, {'A', 0x302, 0xC2}, {'A', 0x303, 0xC3}, {'A', 0x308, 0xC4},
    {'A', 0x30A, 0xC5}, {'C', 0x327, 0xC7}, {'E', 0x300, 0xC8}, {'E', 0x301, 0xC9}, {'E', 0x302, 0xCA},
    {'E', 0x308, 0xCB}, {'I', 0x300, 0xCC}, {'I', 0x301, 0xCD}, {'I', 0x302, 0xCE}, {'I', 0x308, 0xCF},
    {'N', 0x303, 0xD1}, {'O', 0x300, 0xD2}, {'O', 0x301, 0xD3}, {'O', 0x302, 0xD4}, {'O', 0x303, 0xD5},
    {'O', 0x308, 0xD6}, {'U', 0x300, 0xD9}, {'U', 0x301, 0xDA}, {'U', 0x302, 0xDB}, {'U', 0x308, 0xDC},
    {'Y', 0x301, 0xDD}, {'a', 0x300, 0xE0}, {'a', 0x301, 0xE1}, {'a', 0x302, 0xE2}, {'a', 0x303, 0xE3},
    {'a', 0x308, 0xE4}, {'a', 0x30A, 0xE5}, {'c', 0x327, 0xE7}, {'e', 0x300, 0xE8}, {'e', 0x301, 0xE9},
    {'e', 0x302, 0xEA}, {'e', 0x308, 0xEB}, {'i', 0x300, 0xEC}, {'i', 0x301, 0xED}, {'i', 0x302, 0xEE},
    {'i', 0x308, 0xEF}, {'n', 0x303, 0xF1}, {'o', 0x300, 0xF2}, {'o', 0x301, 0xF3}, {'o', 0x302, 0xF4},
    {'o', 0x303, 0xF5}, {'o', 0x308, 0xF6}, {'u', 0x300, 0xF9}, {'u', 0x301, 0xFA}, {'u', 0x302, 0xFB},
    {'u', 0x308, 0xFC}, {'y', 0x301, 0xFD}, {'y', 0x308, 0xFF}, {'S', 0x30C, 0x8A}, {'Z', 0x30C, 0x8E},
    {'s', 0x30C, 0x9A}, {'z', 0x30C, 0x9E}, {'Y', 0x308, 0x9F}};

// Returns the 1252 byte for an ASCII letter followed by a combining mark, or -1 when the table has
// no such pair. Case counts, as each case has its own byte.
int Composed(char base, char32_t mark) {
  for (const Composition& c : kCompositions)
    if (c.Base == base && c.Mark == mark) return c.Byte;
  return -1;
}

// The one walk over UTF-8 text: every character 1252 holds goes into out,
// and each one it cannot hold becomes '?' after unstorable(at, length) has
// seen its bytes; unstorable returns false to stop the walk there.
template <typename Unstorable>
void WalkUtf8(std::string_view s, std::string& out, Unstorable&& unstorable) {
  out.reserve(s.size());
  bool composable = false;  // out's last byte is an ASCII letter read as such
  size_t i = 0;
  while (i < s.size()) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    char32_t cp;
    size_t len;
    if (b < 0x80) {
      cp = b;
      len = 1;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F;
      len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F;
      len = 3;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07;
      len = 4;
    } else {
      // A stray continuation byte, or one from 0xF8 up, starts no sequence. The length 0 fails the
      // test below and is then made 1, so the walk still moves on.
      cp = 0;
      len = 0;
    }
    bool ok = len > 0 && i + len <= s.size();
    for (size_t k = 1; ok && k < len; ++k) {
      unsigned char c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80)
        ok = false;
      else
        cp = (cp << 6) | (c & 0x3F);
    }
    // The bytes after it are read afresh: 0xC3 followed by 'A' gives '?' and then 'A', so the
    // letter is not swallowed.
    if (!ok) len = 1;  // a bad byte stands for itself
    int mapped = ok ? CodePointToCp1252(cp) : -1;
    if (mapped < 0 && composable) {
      // The letter is already in out, so its byte is replaced: 'e' followed by U+0301 becomes the
      // single byte 0xE9.
      const int letter = Composed(out.back(), cp);
      if (letter >= 0) {
        out.back() = static_cast<char>(letter);
        // A letter takes one accent only. A second U+0301 after that 'e' finds nothing to join and
        // is reported as unstorable.
        composable = false;
        i += len;
        continue;
      }
    }
    if (mapped < 0) {
      // When the callback stops the walk, out holds only the text before this character, without a
      // '?'.
      if (!unstorable(i, len)) return;
      out += '?';
      composable = false;
    } else {
      out += static_cast<char>(mapped);
      composable = (mapped >= 'A' && mapped <= 'Z') || (mapped >= 'a' && mapped <= 'z');
    }
    i += len;
  }
}
}  // namespace

std::string Utf8ToCp1252(std::string_view s, std::size_t* replaced) {
  std::string out;
  std::size_t n = 0;
  WalkUtf8(s, out, [&n](size_t, size_t) { return ++n, true; });
  // The count is added to the caller's, so one counter can total several strings; it must be
  // initialised beforehand. An accent joined to its letter does not count.
  if (replaced) *replaced += n;
  return out;
}

// Empty when everything can be stored. A malformed sequence yields its first byte alone, and an
// accent that cannot join its letter comes back without the letter.
std::string FirstUnstorableCharacter(std::string_view s) {
  std::string out, first;
  WalkUtf8(s, out, [&](size_t at, size_t len) {
    first = s.substr(at, len);
    return false;
  });
  return first;
}

bool IsWellFormedUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    std::size_t len;
    char32_t cp, least;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      // Lead bytes C0 and C1 are left out because they could only begin overlong forms of ASCII.
      // least is the smallest code point that needs this length.
      len = 2, cp = b & 0x1F, least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3, cp = b & 0x0F, least = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      len = 4, cp = b & 0x07, least = 0x10000;
    } else {
      return false;
    }
    // i is below the size here, so the subtraction cannot wrap.
    if (s.size() - i < len) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const unsigned char c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = cp << 6 | (c & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past Unicode's end: E0 80 80 decodes to 0,
    // below 0x800, and F4 90 80 80 to 0x110000.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}
