#pragma once
// The two enumerations of a line, with the ordinals and identifiers that
// documents store for its "Line" and "SlantType" properties.
#include <array>
#include <cstdint>
#include <string_view>

enum TLineType : std::uint8_t {
  ltCustom,
  ltHorizontal,
  ltVertical,
  ltTop,
  ltBottom,
  ltLeft,
  ltRight,
  ltUpDiagonal,
  ltDownDiagonal,
};

enum TSlantType : std::uint8_t { slLeftToRight, slRightToLeft, slVertical, slHorizontal };

inline constexpr std::array<std::string_view, 9> kLineTypeNames = {"ltCustom", "ltHorizontal", "ltVertical",
                                                                   "ltTop",    "ltBottom",     "ltLeft",
                                                                   "ltRight",  "ltUpDiagonal", "ltDownDiagonal"};
inline constexpr std::array<std::string_view, 4> kSlantTypeNames = {"slLeftToRight", "slRightToLeft", "slVertical",
                                                                    "slHorizontal"};
