#pragma once
// The text of the settings file, kept line by line: changing one value
// rewrites only its own line, so comments, lines we cannot read and the order
// of everything else survive a write. Sections are registry key paths
// ("Software\Sektorix\User Preferences"); section and value names compare
// without regard to ASCII case, as registry names do.
//
// Values carry their type in front: "dword:0000002a" (a 32-bit integer in
// 8 hex digits), "hex:00,00,21,40" (bytes), "sz:text" (text, with \\, \n, \r
// and \xHH escapes so that a value is always one line). A value of another
// type or an ill-formed one decodes as missing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniDocument {
 public:
  // Never fails: lines that are neither a section header nor "name=value" are
  // kept as they are and otherwise ignored.
  static IniDocument Parse(std::string_view bytes);
  std::string Serialize() const;

  std::optional<std::string> Value(std::string_view section, std::string_view name) const;
  // False when the section, the name or the value cannot be stored as one
  // line (empty, line breaks, '=' in a name, ']' in a section...).
  bool SetValue(std::string_view section, std::string_view name, std::string_view value);
  // True when something was removed.
  bool RemoveValue(std::string_view section, std::string_view name);
  bool RemoveSection(std::string_view section);
  // The value names of a section in file order, each name once.
  std::vector<std::string> Names(std::string_view section) const;

 private:
  std::vector<std::string> lines_;
};

std::string EncodeDwordValue(std::int32_t value);
std::optional<std::int32_t> DecodeDwordValue(std::string_view raw);
std::string EncodeBinaryValue(const std::vector<std::uint8_t>& bytes);
std::optional<std::vector<std::uint8_t>> DecodeBinaryValue(std::string_view raw);
std::string EncodeTextValue(std::string_view text);
std::optional<std::string> DecodeTextValue(std::string_view raw);
