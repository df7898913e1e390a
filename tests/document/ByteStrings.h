/*
 * Spells out the length bytes, value tags and terminators of a document, for tests to compare with
 * the encoder's output.
 */
#pragma once
// Building expected document bytes by hand, independently of the encoder.
#include <cstdint>
#include <string>
#include <string_view>

#include "document/Extended80.h"

namespace bytes {

// One byte holds the length, so s may have at most 255 characters.
inline std::string Short(std::string_view s) { return std::string(1, static_cast<char>(s.size())) + std::string(s); }

// Low byte first; -1 gives four FF bytes.
inline std::string Le32(std::int64_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF));
  return out;
}

inline std::string Ext(const ExtendedBytes& b) {
  return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}
inline std::string Ext(long double v) { return Ext(ExtendedToBytes(v)); }

// An entry: its name and the value bytes that follow.
inline std::string Entry(std::string_view name, std::string_view value) { return Short(name) + std::string(value); }
inline std::string Int8(int v) { return std::string{'\x02', static_cast<char>(v)}; }
inline std::string Ident(std::string_view s) { return "\x07" + Short(s); }
inline std::string Str(std::string_view s) { return "\x06" + Short(s); }

inline std::string Record(std::string_view className, std::string_view entries) {
  // The first zero is an empty component name; the last two close the entries and the child
  // records. A plain literal would end at its zero.
  return "TPF0" + Short(className) + std::string(1, '\0') + std::string(entries) + std::string(2, '\0');
}

}  // namespace bytes
