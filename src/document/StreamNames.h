#pragma once
// The words component records use for values: enumeration names in ordinal
// order, and the colour, cursor and character-set names with their values.
// Look-ups of words ignore ASCII case, as the reading platform's did.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/GdiTypes.h"

using NameList = std::span<const std::string_view>;

extern const NameList AlignNames;
extern const NameList AlignmentNames;
extern const NameList ScrollStyleNames;
extern const NameList ImeModeNames;
extern const NameList BorderStyleNames;
extern const NameList DragModeNames;
extern const NameList FontPitchNames;
extern const NameList SlantTypeNames;
extern const NameList LineTypeNames;
extern const NameList PenModeNames;
extern const NameList PenStyleNames;
extern const NameList BrushStyleNames;
extern const NameList FontStyleNames;  // "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut": bit i of the set

inline bool SameIdent(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x == y) continue;
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}
// Position of the word in the list, or no value.
std::optional<int> IndexOfName(NameList names, std::string_view word);

// The name of a value, or an empty view when the value has none.
std::string_view ColorIdent(TColor c);
std::string_view CursorIdent(std::int32_t cursor);
std::string_view CharsetIdent(std::int32_t charset);
std::optional<TColor> ColorOfIdent(std::string_view word);
std::optional<std::int32_t> CursorOfIdent(std::string_view word);
std::optional<std::int32_t> CharsetOfIdent(std::string_view word);
