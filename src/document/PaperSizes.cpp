/*
 * Matches page sizes against one constant table of papers and converts them between inches and
 * millimetres. PageInUnit and PageInInches try the table first and fall back to plain
 * multiplication or division by 25.4, so a named paper keeps its round figures in both directions.
 * The table holds the shorter side first, so lookups sort the two sides and results are turned
 * back to the caller's orientation. The unit choice is kept in the preference store, apart from
 * the page itself.
 */
#include "document/PaperSizes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {
// Inch papers are exact in millimetres; metric ones are stored to the
// hundredth of an inch, which stays within 0.13 mm of their nominal size.
constexpr std::array<PaperSize, 7> kPapers{{
    {"Letter", "Letter (8.5 x 11 in)", 8.5, 11, 215.9, 279.4},
    {"Legal", "Legal (8.5 x 14 in)", 8.5, 14, 215.9, 355.6},
    {"Tabloid", "Tabloid (11 x 17 in)", 11, 17, 279.4, 431.8},
    {"A3", "A3 (297 x 420 mm)", 11.69, 16.54, 297, 420},
    {"A4", "A4 (210 x 297 mm)", 8.27, 11.69, 210, 297},
    {"A5", "A5 (148 x 210 mm)", 5.83, 8.27, 148, 210},
    {"B5", "B5 (176 x 250 mm)", 6.93, 9.84, 176, 250},
}};

// A page stored at a paper's exact metric size (210 / 25.4 in) is that paper
// too.
constexpr double kMatchInches = 0.01;
// Typed millimetres with the field's one decimal.
constexpr double kMatchMillimetres = 0.05;
constexpr std::string_view kPageUnitsName = "PageUnits";
}  // namespace

// The span views static storage, so it stays valid; FindPaperSize's result indexes it.
std::span<const PaperSize> PaperSizes() { return kPapers; }

std::optional<int> FindPaperSize(double width, double height) {
  // Sorting makes orientation irrelevant: 11 x 8.5 is compared as 8.5 x 11 and gives index 0.
  const double shorter = std::min(width, height), longer = std::max(width, height);
  for (size_t i = 0; i < kPapers.size(); ++i)
    if (std::fabs(shorter - kPapers[i].Width) <= kMatchInches && std::fabs(longer - kPapers[i].Height) <= kMatchInches)
      return static_cast<int>(i);
  return std::nullopt;
}

PaperExtent PaperExtentFor(const PaperSize& paper, int orientation) {
  // Any orientation other than 1 counts as portrait.
  if (orientation == 1) return {paper.Height, paper.Width};
  return {paper.Width, paper.Height};
}

Extended InchesToUnit(Extended inches, LengthUnit unit) {
  return unit == LengthUnit::Millimetres ? inches * kMillimetresPerInch : inches;
}
Extended UnitToInches(Extended value, LengthUnit unit) {
  return unit == LengthUnit::Millimetres ? value / kMillimetresPerInch : value;
}

UnitExtent PageInUnit(Extended widthInches, Extended heightInches, LengthUnit unit) {
  if (unit == LengthUnit::Millimetres)
    if (const std::optional<int> paper =
            FindPaperSize(static_cast<double>(widthInches), static_cast<double>(heightInches))) {
      // A page of 11.69 x 8.27 in finds A4 and shows 297 x 210; multiplying would show 296.926 x
      // 210.058.
      const PaperSize& p = kPapers[*paper];
      if (widthInches <= heightInches) return {p.WidthMm, p.HeightMm};
      return {p.HeightMm, p.WidthMm};
    }
  return {InchesToUnit(widthInches, unit), InchesToUnit(heightInches, unit)};
}

UnitExtent PageInInches(Extended width, Extended height, LengthUnit unit) {
  // The reverse lookup compares millimetres, with its own tolerance: 297 x 210 returns 11.69 x
  // 8.27, while 297 x 210.1 misses and is divided by 25.4.
  if (unit == LengthUnit::Millimetres) {
    const Extended shorter = std::min(width, height), longer = std::max(width, height);
    for (const PaperSize& p : kPapers)
      if (std::fabs(shorter - p.WidthMm) <= kMatchMillimetres && std::fabs(longer - p.HeightMm) <= kMatchMillimetres) {
        if (width <= height) return {p.Width, p.Height};
        return {p.Height, p.Width};
      }
  }
  return {UnitToInches(width, unit), UnitToInches(height, unit)};
}

LengthUnit ReadPageUnits(PreferenceStore& store) {
  const std::optional<std::int32_t> v = store.ReadInteger(kUserPreferencesKey, kPageUnitsName);
  return v && *v == 1 ? LengthUnit::Millimetres : LengthUnit::Inches;
}
bool WritePageUnits(PreferenceStore& store, LengthUnit unit) {
  // The enumerator's value is what gets stored, so renumbering LengthUnit would change the meaning
  // of saved preferences.
  return store.WriteInteger(kUserPreferencesKey, kPageUnitsName, static_cast<std::int32_t>(unit));
}
