#pragma once
// The common paper sizes the Format Page dialog offers, and the units its
// fields can show. Sizes are held in inches, the unit the document stores.
// A metric paper is stored as the inch size printers and other programs use
// for it (A4 is 8.27 x 11.69 in, two decimals), and shown in millimetres as
// its nominal size (210 x 297), so either unit reads as the paper.
#include <optional>
#include <span>
#include <string_view>

#include "core/Extended.h"
#include "core/PreferenceStore.h"

struct PaperSize {
  std::string_view Name;     // "A4"
  std::string_view Caption;  // "A4 (210 x 297 mm)", as the list shows it
  double Width;              // inches, the shorter side
  double Height;             // inches, the longer side
  double WidthMm;            // the nominal size in millimetres
  double HeightMm;
};

constexpr Extended kMillimetresPerInch = 25.4L;

// Letter, Legal, Tabloid, A3, A4, A5, B5, in the order the list shows them.
std::span<const PaperSize> PaperSizes();

// The paper a page of width x height inches is cut to, in either
// orientation, within a hundredth of an inch (a size typed to two decimals
// still counts); none for a custom size.
std::optional<int> FindPaperSize(double width, double height);

// The paper's width and height for an orientation (0 portrait, 1 landscape:
// the longer side across).
struct PaperExtent {
  double Width;
  double Height;
};
PaperExtent PaperExtentFor(const PaperSize& paper, int orientation);

// The unit the Format Page fields show; the page is stored in inches either
// way.
enum class LengthUnit { Inches = 0, Millimetres = 1 };
// In extended precision, so that a single-precision size taken to
// millimetres and back is the same single.
Extended InchesToUnit(Extended inches, LengthUnit unit);
Extended UnitToInches(Extended value, LengthUnit unit);

// A page's width and height as the fields show them in a unit, and back. In
// millimetres a named paper shows its nominal size, and its nominal size
// (within a twentieth of a millimetre) goes back as the paper's inches;
// every other size is converted.
struct UnitExtent {
  Extended Width;
  Extended Height;
};
UnitExtent PageInUnit(Extended widthInches, Extended heightInches, LengthUnit unit);
UnitExtent PageInInches(Extended width, Extended height, LengthUnit unit);

// The user's choice, "PageUnits" (a 32-bit integer, 0 inches, 1 millimetres)
// under the user preferences; inches when missing or unknown.
LengthUnit ReadPageUnits(PreferenceStore& store);
bool WritePageUnits(PreferenceStore& store, LengthUnit unit);
