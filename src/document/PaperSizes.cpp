#include "document/PaperSizes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {
constexpr double Mm(double mm) { return static_cast<double>(mm / kMillimetresPerInch); }

constexpr std::array<PaperSize, 7> kPapers{{
    {"Letter", "Letter (8.5 x 11 in)", 8.5, 11},
    {"Legal", "Legal (8.5 x 14 in)", 8.5, 14},
    {"Tabloid", "Tabloid (11 x 17 in)", 11, 17},
    {"A3", "A3 (297 x 420 mm)", Mm(297), Mm(420)},
    {"A4", "A4 (210 x 297 mm)", Mm(210), Mm(297)},
    {"A5", "A5 (148 x 210 mm)", Mm(148), Mm(210)},
    {"B5", "B5 (176 x 250 mm)", Mm(176), Mm(250)},
}};

constexpr double kMatchInches = 0.01;
constexpr std::string_view kPageUnitsName = "PageUnits";
}  // namespace

std::span<const PaperSize> PaperSizes() { return kPapers; }

std::optional<int> FindPaperSize(double width, double height) {
  const double shorter = std::min(width, height), longer = std::max(width, height);
  for (size_t i = 0; i < kPapers.size(); ++i)
    if (std::fabs(shorter - kPapers[i].Width) <= kMatchInches && std::fabs(longer - kPapers[i].Height) <= kMatchInches)
      return static_cast<int>(i);
  return std::nullopt;
}

PaperExtent PaperExtentFor(const PaperSize& paper, int orientation) {
  if (orientation == 1) return {paper.Height, paper.Width};
  return {paper.Width, paper.Height};
}

Extended InchesToUnit(Extended inches, LengthUnit unit) {
  return unit == LengthUnit::Millimetres ? inches * kMillimetresPerInch : inches;
}
Extended UnitToInches(Extended value, LengthUnit unit) {
  return unit == LengthUnit::Millimetres ? value / kMillimetresPerInch : value;
}

LengthUnit ReadPageUnits(PreferenceStore& store) {
  const std::optional<std::int32_t> v = store.ReadInteger(kUserPreferencesKey, kPageUnitsName);
  return v && *v == 1 ? LengthUnit::Millimetres : LengthUnit::Inches;
}
bool WritePageUnits(PreferenceStore& store, LengthUnit unit) {
  return store.WriteInteger(kUserPreferencesKey, kPageUnitsName, static_cast<std::int32_t>(unit));
}
