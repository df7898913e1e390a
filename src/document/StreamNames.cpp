/*
 * Translates between the words that component records use and the numbers the program works with,
 * in both directions. Enumerations are plain word lists in which the position is the value;
 * colours, cursors and character sets have gaps or large values, so their tables pair each name
 * with its number. IdentOf and ValueOf scan those paired tables, and the exported functions pick
 * the table and convert the type. A number without a name gives an empty view, and an unknown word
 * gives no value, so a caller can tell a miss from a real zero.
 */
#include "document/StreamNames.h"

#include <array>

namespace {

using namespace std::string_view_literals;

// The position of a word is its value, so "alNone" is 0 and "alClient" is 5. Inserting or
// reordering words in this list or those below changes what IndexOfName returns for every word
// after that point.
constexpr std::array kAlign{"alNone"sv, "alTop"sv, "alBottom"sv, "alLeft"sv, "alRight"sv, "alClient"sv};
constexpr std::array kAlignment{"taLeftJustify"sv, "taRightJustify"sv, "taCenter"sv};
constexpr std::array kScrollStyle{"ssNone"sv, "ssHorizontal"sv, "ssVertical"sv, "ssBoth"sv};
constexpr std::array kImeMode{"imDisable"sv, "imClose"sv, "imOpen"sv, "imDontCare"sv, "imSAlpha"sv,   "imAlpha"sv,
                              "imHira"sv,    "imSKata"sv, "imKata"sv, "imChinese"sv,  "imSHanguel"sv, "imHanguel"sv};
constexpr std::array kBorderStyle{"bsNone"sv, "bsSingle"sv};
constexpr std::array kDragMode{"dmManual"sv, "dmAutomatic"sv};
constexpr std::array kFontPitch{"fpDefault"sv, "fpVariable"sv, "fpFixed"sv};
constexpr std::array kSlantType{"slLeftToRight"sv, "slRightToLeft"sv, "slVertical"sv, "slHorizontal"sv};
constexpr std::array kLineType{"ltCustom"sv, "ltHorizontal"sv, "ltVertical"sv,   "ltTop"sv,         "ltBottom"sv,
                               "ltLeft"sv,   "ltRight"sv,      "ltUpDiagonal"sv, "ltDownDiagonal"sv};
// The order carries the meaning here too: "pmCopy" is 4 and "pmNotXor" is 15.
constexpr std::array kPenMode{"pmBlack"sv,       "pmWhite"sv,      "pmNop"sv,         "pmNot"sv,
                              "pmCopy"sv,        "pmNotCopy"sv,    "pmMergePenNot"sv, "pmMaskPenNot"sv,
                              "pmMergeNotPen"sv, "pmMaskNotPen"sv, "pmMerge"sv,       "pmNotMerge"sv,
                              "pmMask"sv,        "pmNotMask"sv,    "pmXor"sv,         "pmNotXor"sv};
constexpr std::array kPenStyle{"psSolid"sv,      "psDash"sv,  "psDot"sv,        "psDashDot"sv,
                               "psDashDotDot"sv, "psClear"sv, "psInsideFrame"sv};
// These words share the "bs" prefix with kBorderStyle, and both lists start at 0, so a word has to
// be looked up in the list of the property it belongs to.
constexpr std::array kBrushStyle{"bsSolid"sv,     "bsClear"sv,     "bsHorizontal"sv, "bsVertical"sv,
                                 "bsFDiagonal"sv, "bsBDiagonal"sv, "bsCross"sv,      "bsDiagCross"sv};
// These are members of a set, so the position is a bit number: "fsUnderline" is at 2 and stands
// for the bit 1 << 2, which is 4.
constexpr std::array kFontStyle{"fsBold"sv, "fsItalic"sv, "fsUnderline"sv, "fsStrikeOut"sv};

// One name with its number. The value has 64 bits so that the same type holds negative cursor
// numbers and colours above the signed 32-bit range.
struct Named {
  std::string_view Name;
  std::int64_t Value;
};

// In 64 bits this stays the positive number 2147483648, so kSystemColor + 15 is 0x8000000F, with
// no overflow and no change of sign.
constexpr std::int64_t kSystemColor = 0x80000000;
// Red is in the lowest byte and blue in the third: "clRed" is 0x0000FF and "clBlue" is 0xFF0000.
// The size must be raised with each row added, or the table does not compile. A size larger than
// the rows would leave entries with an empty name and the value 0, which an empty word would
// match.
constexpr std::array<Named, 42> kColors{{
    {"clBlack"sv, 0x000000},
    {"clMaroon"sv, 0x000080},
    {"clGreen"sv, 0x008000},
    {"clOlive"sv, 0x008080},
    {"clNavy"sv, 0x800000},
    {"clPurple"sv, 0x800080},
    {"clTeal"sv, 0x808000},
    {"clGray"sv, 0x808080},
    {"clSilver"sv, 0xC0C0C0},
    {"clRed"sv, 0x0000FF},
    {"clLime"sv, 0x00FF00},
    {"clYellow"sv, 0x00FFFF},
    {"clBlue"sv, 0xFF0000},
    {"clFuchsia"sv, 0xFF00FF},
    {"clAqua"sv, 0xFFFF00},
    {"clWhite"sv, 0xFFFFFF},
    {"clScrollBar"sv, kSystemColor + 0},
    {"clBackground"sv, kSystemColor + 1},
    {"clActiveCaption"sv, kSystemColor + 2},
    {"clInactiveCaption"sv, kSystemColor + 3},
    {"clMenu"sv, kSystemColor + 4},
    {"clWindow"sv, kSystemColor + 5},
    {"clWindowFrame"sv, kSystemColor + 6},
    {"clMenuText"sv, kSystemColor + 7},
    {"clWindowText"sv, kSystemColor + 8},
    {"clCaptionText"sv, kSystemColor + 9},
    {"clActiveBorder"sv, kSystemColor + 10},
    {"clInactiveBorder"sv, kSystemColor + 11},
    {"clAppWorkSpace"sv, kSystemColor + 12},
    {"clHighlight"sv, kSystemColor + 13},
    {"clHighlightText"sv, kSystemColor + 14},
    {"clBtnFace"sv, kSystemColor + 15},
    {"clBtnShadow"sv, kSystemColor + 16},
    {"clGrayText"sv, kSystemColor + 17},
    {"clBtnText"sv, kSystemColor + 18},
    {"clInactiveCaptionText"sv, kSystemColor + 19},
    {"clBtnHighlight"sv, kSystemColor + 20},
    {"cl3DDkShadow"sv, kSystemColor + 21},
    {"cl3DLight"sv, kSystemColor + 22},
    {"clInfoText"sv, kSystemColor + 23},
    {"clInfoBk"sv, kSystemColor + 24},
    {"clNone"sv, 0x1FFFFFFF},
}};

// The numbers run downwards and skip -1, so the position cannot serve as the value, and looking up
// -1 finds no name.
constexpr std::array<Named, 21> kCursors{{
    {"crDefault"sv, 0},     {"crArrow"sv, -2},    {"crCross"sv, -3},    {"crIBeam"sv, -4},     {"crSize"sv, -5},
    {"crSizeNESW"sv, -6},   {"crSizeNS"sv, -7},   {"crSizeNWSE"sv, -8}, {"crSizeWE"sv, -9},    {"crUpArrow"sv, -10},
    {"crHourGlass"sv, -11}, {"crDrag"sv, -12},    {"crNoDrop"sv, -13},  {"crHSplit"sv, -14},   {"crVSplit"sv, -15},
    {"crMultiDrag"sv, -16}, {"crSQLWait"sv, -17}, {"crNo"sv, -18},      {"crAppStart"sv, -19}, {"crHelp"sv, -20},
    {"crHandPoint"sv, -21},
}};

constexpr std::array<Named, 18> kCharsets{{
    {"ANSI_CHARSET"sv, 0},
    {"DEFAULT_CHARSET"sv, 1},
    {"SYMBOL_CHARSET"sv, 2},
    {"MAC_CHARSET"sv, 77},
    {"SHIFTJIS_CHARSET"sv, 128},
    {"HANGEUL_CHARSET"sv, 129},
    {"JOHAB_CHARSET"sv, 130},
    {"GB2312_CHARSET"sv, 134},
    {"CHINESEBIG5_CHARSET"sv, 136},
    {"GREEK_CHARSET"sv, 161},
    {"TURKISH_CHARSET"sv, 162},
    {"HEBREW_CHARSET"sv, 177},
    {"ARABIC_CHARSET"sv, 178},
    {"BALTIC_CHARSET"sv, 186},
    {"RUSSIAN_CHARSET"sv, 204},
    {"THAI_CHARSET"sv, 222},
    {"EASTEUROPE_CHARSET"sv, 238},
    {"OEM_CHARSET"sv, 255},
}};

// The first entry with the value wins, so if two names ever shared a number, the earlier one would
// be given. The view points at a string literal and stays valid for the whole run.
template <size_t N>
std::string_view IdentOf(const std::array<Named, N>& table, std::int64_t v) {
  for (const Named& n : table)
    if (n.Value == v) return n.Name;
  return {};
}

// The result is optional because 0 is a real value in all three tables ("clBlack", "crDefault",
// "ANSI_CHARSET") and cannot mean "not found".
template <size_t N>
std::optional<std::int64_t> ValueOf(const std::array<Named, N>& table, std::string_view word) {
  for (const Named& n : table)
    if (SameIdent(n.Name, word)) return n.Value;
  return std::nullopt;
}

}  // namespace

// The spans refer to the arrays above without copying them. The extern declarations in the header
// give these const objects external linkage; without them each would be private to this source
// file.
const NameList AlignNames{kAlign};
const NameList AlignmentNames{kAlignment};
const NameList ScrollStyleNames{kScrollStyle};
const NameList ImeModeNames{kImeMode};
const NameList BorderStyleNames{kBorderStyle};
const NameList DragModeNames{kDragMode};
const NameList FontPitchNames{kFontPitch};
const NameList SlantTypeNames{kSlantType};
const NameList LineTypeNames{kLineType};
const NameList PenModeNames{kPenMode};
const NameList PenStyleNames{kPenStyle};
const NameList BrushStyleNames{kBrushStyle};
const NameList FontStyleNames{kFontStyle};

// Asked for "ALCLIENT" in AlignNames, this gives 5, since SameIdent ignores ASCII case.
std::optional<int> IndexOfName(NameList names, std::string_view word) {
  for (size_t i = 0; i < names.size(); ++i)
    if (SameIdent(names[i], word)) return static_cast<int>(i);
  return std::nullopt;
}

std::string_view ColorIdent(TColor c) { return IdentOf(kColors, c); }
std::string_view CursorIdent(std::int32_t cursor) { return IdentOf(kCursors, cursor); }
std::string_view CharsetIdent(std::int32_t charset) { return IdentOf(kCharsets, charset); }

// The test is on the optional, not on the number, so "clBlack" is found although its value is 0.
std::optional<TColor> ColorOfIdent(std::string_view word) {
  if (auto v = ValueOf(kColors, word)) return static_cast<TColor>(*v);
  return std::nullopt;
}
std::optional<std::int32_t> CursorOfIdent(std::string_view word) {
  if (auto v = ValueOf(kCursors, word)) return static_cast<std::int32_t>(*v);
  return std::nullopt;
}
std::optional<std::int32_t> CharsetOfIdent(std::string_view word) {
  if (auto v = ValueOf(kCharsets, word)) return static_cast<std::int32_t>(*v);
  return std::nullopt;
}
