/*
 * Keeps a settings text as a list of lines and answers each query by scanning them from the top,
 * so there is no index to keep in step. The scans carry an inSection flag that each header line
 * sets or clears, which lets repeated copies of a section act as one. SectionOf and EntryOf decide
 * what a line is, and SetValue refuses names they could not read back. The Encode and Decode
 * functions stand apart from the document: they convert between typed values and the raw strings
 * that SetValue stores and Value returns.
 */
#include "platform/IniDocument.h"

#include "table/TableText.h"

#include <algorithm>

namespace {
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kDword = "dword:";
constexpr std::string_view kHex = "hex:";
constexpr std::string_view kText = "sz:";

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// substr clips to the length of s, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// "[name]" gives name; anything else is not a section header.
std::optional<std::string_view> SectionOf(std::string_view line) {
  const std::string_view t = Trim(line);
  // The length test must come first, because front and back need at least one character.
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return std::nullopt;
  return Trim(t.substr(1, t.size() - 2));
}

// Both views point into the line given to EntryOf and hold only while that line is unchanged.
struct Entry {
  std::string_view name;
  std::string_view value;
};

// Splits at the first '=', so "a=b=c" gives the name "a" and the value "b=c". Only the name is
// trimmed: trailing blanks may be part of a text value.
std::optional<Entry> EntryOf(std::string_view line) {
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';' || t.front() == '#' || t.front() == '[') return std::nullopt;
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  const std::string_view name = Trim(line.substr(0, eq));
  if (name.empty()) return std::nullopt;
  return Entry{name, line.substr(eq + 1)};
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Outer blanks are refused because SectionOf strips them, and the section would come back under
// another name.
bool StorableSection(std::string_view s) {
  return !s.empty() && Trim(s) == s && !HasLineBreak(s) && s.find(']') == std::string_view::npos;
}

// A leading '[', ';' or '#' is refused because EntryOf skips such lines, so the value could not be
// found again.
bool StorableName(std::string_view s) {
  return !s.empty() && Trim(s) == s && !HasLineBreak(s) && s.find('=') == std::string_view::npos && s.front() != '[' &&
         s.front() != ';' && s.front() != '#';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// 1 to maxDigits hex digits, nothing else.
std::optional<std::uint32_t> ParseHex(std::string_view s, size_t maxDigits) {
  // The length limit also prevents overflow: callers allow at most 8 digits, which fill 32 bits
  // exactly.
  if (s.empty() || s.size() > maxDigits) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : s) {
    const int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    v = v << 4 | static_cast<std::uint32_t>(d);
  }
  return v;
}

constexpr char kDigits[] = "0123456789abcdef";
}  // namespace

IniDocument IniDocument::Parse(std::string_view bytes) {
  IniDocument doc;
  // Lines end in CR LF, LF or CR alone, as in table files; values never hold
  // a raw CR (they are written as "\r").
  LineCursor lines(bytes, LineEnds::CrLfLfOrCr);
  for (std::string_view line; lines.Next(line);) doc.lines_.emplace_back(line);
  return doc;
}

// Each line gets an LF, the last one included, whatever ended it in the input.
std::string IniDocument::Serialize() const {
  std::string out;
  for (const std::string& line : lines_) {
    out += line;
    out += '\n';
  }
  return out;
}

// The first match wins, even when the section appears several times. The value is returned raw,
// with its type prefix and blanks.
std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view name) const {
  bool inSection = false;
  for (const std::string& line : lines_) {
    if (auto s = SectionOf(line)) {
      inSection = SameName(*s, section);
    } else if (inSection) {
      if (auto e = EntryOf(line); e && SameName(e->name, name)) return std::string(e->value);
    }
  }
  return std::nullopt;
}

bool IniDocument::SetValue(std::string_view section, std::string_view name, std::string_view value) {
  // Refusal comes before any change, so a false result leaves the document as it was.
  if (!StorableSection(section) || !StorableName(name) || HasLineBreak(value)) return false;
  std::string line = std::string(name) + '=' + std::string(value);
  // Replace the line that Value reads, wherever the section repeats.
  bool inSection = false;
  for (std::string& l : lines_) {
    if (auto s = SectionOf(l)) {
      inSection = SameName(*s, section);
    } else if (inSection) {
      if (auto e = EntryOf(l); e && SameName(e->name, name)) {
        // The new line is moved only on this path, which returns at once; the insertions below
        // still find it whole.
        l = std::move(line);
        return true;
      }
    }
  }
  // A new value goes after the last entry of the section's first copy.
  std::optional<size_t> insertAt;
  inSection = false;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (auto s = SectionOf(lines_[i])) {
      // The next header ends the first copy, even if it repeats the same section name.
      if (inSection) break;
      inSection = SameName(*s, section);
      // Starting just below the header covers a section without entries. With the header at index
      // 3, entries at 4 and 5 and a blank line at 6, insertAt ends as 6, ahead of the blank line.
      if (inSection) insertAt = i + 1;
    } else if (inSection && EntryOf(lines_[i])) {
      insertAt = i + 1;
    }
  }
  if (insertAt) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insertAt), std::move(line));
    return true;
  }
  // A blank line sets the new section off, unless the document is empty or already ends in one.
  if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
  lines_.push_back('[' + std::string(section) + ']');
  lines_.push_back(std::move(line));
  return true;
}

bool IniDocument::RemoveValue(std::string_view section, std::string_view name) {
  bool inSection = false;
  const auto before = lines_.size();
  // Removes every match, not just the first; otherwise a later duplicate would become the one
  // Value reads. The predicate passes inSection from line to line, so it depends on visiting them
  // in file order.
  std::erase_if(lines_, [&](const std::string& line) {
    if (auto s = SectionOf(line)) {
      inSection = SameName(*s, section);
      return false;
    }
    if (!inSection) return false;
    auto e = EntryOf(line);
    return e && SameName(e->name, name);
  });
  return lines_.size() != before;
}

bool IniDocument::RemoveSection(std::string_view section) {
  bool inSection = false;
  const auto before = lines_.size();
  std::erase_if(lines_, [&](const std::string& line) {
    // The flag is updated before it is returned, so the header goes too, along with comments and
    // blank lines up to the next header of another name.
    if (auto s = SectionOf(line)) inSection = SameName(*s, section);
    return inSection;
  });
  return lines_.size() != before;
}

std::vector<std::string> IniDocument::Names(std::string_view section) const {
  std::vector<std::string> names;
  bool inSection = false;
  for (const std::string& line : lines_) {
    if (auto s = SectionOf(line)) {
      inSection = SameName(*s, section);
    } else if (inSection) {
      auto e = EntryOf(line);
      // Duplicates are found without regard to case, and the first spelling is the one kept.
      if (e && std::none_of(names.begin(), names.end(), [&](const std::string& n) { return SameName(n, e->name); }))
        names.emplace_back(e->name);
    }
  }
  return names;
}

std::string EncodeDwordValue(std::int32_t value) {
  std::string out(kDword);
  // Shifting the unsigned form gives negative numbers their two's complement digits: -1 becomes
  // "dword:ffffffff".
  const auto u = static_cast<std::uint32_t>(value);
  for (int shift = 28; shift >= 0; shift -= 4) out += kDigits[(u >> shift) & 0xF];
  return out;
}

std::optional<std::int32_t> DecodeDwordValue(std::string_view raw) {
  raw = Trim(raw);
  if (!StartsWith(raw, kDword)) return std::nullopt;
  auto v = ParseHex(Trim(raw.substr(kDword.size())), 8);
  if (!v) return std::nullopt;
  return static_cast<std::int32_t>(*v);
}

std::string EncodeBinaryValue(const std::vector<std::uint8_t>& bytes) {
  std::string out(kHex);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) out += ',';
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0xF];
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> DecodeBinaryValue(std::string_view raw) {
  raw = Trim(raw);
  if (!StartsWith(raw, kHex)) return std::nullopt;
  std::string_view body = Trim(raw.substr(kHex.size()));
  std::vector<std::uint8_t> bytes;
  // No bytes is a valid value, distinct from the nullopt of an ill-formed one.
  if (body.empty()) return bytes;
  while (true) {
    const auto comma = body.find(',');
    // Without a comma, substr takes the rest. A trailing comma leaves an empty piece, which
    // ParseHex refuses, so "hex:01," decodes as missing.
    auto b = ParseHex(Trim(body.substr(0, comma)), 2);
    if (!b) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(*b));
    if (comma == std::string_view::npos) return bytes;
    body.remove_prefix(comma + 1);
  }
}

std::string EncodeTextValue(std::string_view text) {
  std::string out(kText);
  for (char c : text) {
    // As a signed char, a byte from 0x80 up would be negative and pass for a control character
    // below 0x20.
    const auto u = static_cast<unsigned char>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (u < 0x20 || u == 0x7F) {
      out += "\\x";
      out += kDigits[u >> 4];
      out += kDigits[u & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

// For a value of blanks alone the search gives npos; min turns that into the length, so substr
// returns an empty view instead of throwing.
std::optional<std::string> DecodeTextValue(std::string_view raw) {
  // Leading blanks may come from hand editing ("Name = sz:..."); trailing
  // ones belong to the text.
  raw = raw.substr(std::min(raw.find_first_not_of(kBlanks), raw.size()));
  if (!StartsWith(raw, kText)) return std::nullopt;
  raw.remove_prefix(kText.size());
  std::string out;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\') {
      out += raw[i];
      continue;
    }
    // A backslash with nothing after it makes the whole value ill-formed.
    if (++i >= raw.size()) return std::nullopt;
    switch (raw[i]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 'x': {
        const std::string_view digits = raw.substr(i + 1, 2);
        // The size is tested because ParseHex would accept a single digit, as in a text cut off
        // after "\x4".
        auto v = digits.size() == 2 ? ParseHex(digits, 2) : std::nullopt;
        if (!v) return std::nullopt;
        out += static_cast<char>(*v);
        // Moves from the 'x' to its second digit; the loop's own step then goes past it.
        i += 2;
        break;
      }
      default: return std::nullopt;
    }
  }
  return out;
}
