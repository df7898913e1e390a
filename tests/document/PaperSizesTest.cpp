#include "document/PaperSizes.h"

#include <gtest/gtest.h>

TEST(PaperSizes, FoundInEitherOrientationWithinAHundredthOfAnInch) {
  struct Case {
    double width, height;
    std::optional<std::string_view> paper;
  } cases[] = {
      {8.5, 11, "Letter"},
      {11, 8.5, "Letter"},
      {8.5, 14, "Legal"},
      {17, 11, "Tabloid"},
      {210 / 25.4, 297 / 25.4, "A4"},
      {8.27, 11.69, "A4"},
      {11.69, 8.27, "A4"},
      {420 / 25.4, 297 / 25.4, "A3"},
      {148 / 25.4, 210 / 25.4, "A5"},
      {176 / 25.4, 250 / 25.4, "B5"},
      {8.3, 11.7, std::nullopt},
      {8.5, 11.5, std::nullopt},
      {0.1, 0.1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const std::optional<int> found = FindPaperSize(c.width, c.height);
    ASSERT_EQ(found.has_value(), c.paper.has_value());
    if (found) EXPECT_EQ(PaperSizes()[*found].Name, *c.paper);
  }
}

TEST(PaperSizes, LandscapePutsTheLongerSideAcross) {
  const PaperSize& a4 = PaperSizes()[*FindPaperSize(8.27, 11.69)];
  EXPECT_EQ(PaperExtentFor(a4, 0).Width, a4.Width);
  EXPECT_EQ(PaperExtentFor(a4, 1).Width, a4.Height);
  EXPECT_EQ(PaperExtentFor(a4, 1).Height, a4.Width);
}

// A size stored as a single survives being shown in millimetres and read
// back: the dialog converts every time it is shown.
TEST(PaperSizes, SinglesSurviveTheTripThroughMillimetres) {
  for (float inches : {0.1f, 8.27f, 8.5f, static_cast<float>(210 / 25.4), 11.69f, 98.7654f, 99.0f}) {
    const Extended mm = InchesToUnit(inches, LengthUnit::Millimetres);
    EXPECT_EQ(static_cast<float>(UnitToInches(mm, LengthUnit::Millimetres)), inches) << inches;
  }
  EXPECT_EQ(InchesToUnit(2, LengthUnit::Millimetres), 50.8L);
  EXPECT_EQ(UnitToInches(2.5L, LengthUnit::Inches), 2.5L);
}

// A metric paper is stored as its customary inches and shown as its nominal
// millimetres; the two meet again in either direction and either
// orientation, and other sizes are plainly converted.
TEST(PaperSizes, NamedPapersShowTheirNominalMillimetresAndStoreTheirInches) {
  struct Case {
    float widthIn, heightIn;   // stored
    double widthMm, heightMm;  // shown
  } cases[] = {
      {8.27f, 11.69f, 210, 297}, {11.69f, 8.27f, 297, 210}, {11.69f, 16.54f, 297, 420}, {5.83f, 8.27f, 148, 210},
      {6.93f, 9.84f, 176, 250},  {8.5f, 11, 215.9, 279.4},  {17, 11, 431.8, 279.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.widthIn << " x " << c.heightIn);
    const UnitExtent mm = PageInUnit(c.widthIn, c.heightIn, LengthUnit::Millimetres);
    EXPECT_NEAR(static_cast<double>(mm.Width), c.widthMm, 1e-9);
    EXPECT_NEAR(static_cast<double>(mm.Height), c.heightMm, 1e-9);
    const UnitExtent back = PageInInches(c.widthMm, c.heightMm, LengthUnit::Millimetres);
    EXPECT_EQ(static_cast<float>(back.Width), c.widthIn);
    EXPECT_EQ(static_cast<float>(back.Height), c.heightIn);
  }
  // The exact metric size an older page may hold shows as the paper too.
  EXPECT_EQ(PageInUnit(210 / 25.4L, 297 / 25.4L, LengthUnit::Millimetres).Width, 210);
  // Typed near a paper within the field's decimal, and not.
  EXPECT_EQ(static_cast<float>(PageInInches(210.04L, 297, LengthUnit::Millimetres).Width), 8.27f);
  EXPECT_EQ(PageInInches(210.1L, 297, LengthUnit::Millimetres).Width, 210.1L / 25.4L);
  // A custom size, and inches, pass through the plain conversion.
  EXPECT_EQ(PageInUnit(8.3L, 11.7L, LengthUnit::Millimetres).Width, 8.3L * 25.4L);
  EXPECT_EQ(PageInUnit(8.27f, 11.69f, LengthUnit::Inches).Width, 8.27f);
  EXPECT_EQ(PageInInches(210, 297, LengthUnit::Inches).Height, 297);
}

TEST(PaperSizes, TheUnitPreferenceFallsBackToInches) {
  MemoryPreferenceStore st;
  EXPECT_EQ(ReadPageUnits(st), LengthUnit::Inches);
  EXPECT_TRUE(WritePageUnits(st, LengthUnit::Millimetres));
  EXPECT_EQ(std::get<std::int32_t>(st.Values.at({std::string(kUserPreferencesKey), "PageUnits"})), 1);
  EXPECT_EQ(ReadPageUnits(st), LengthUnit::Millimetres);
  st.WriteInteger(kUserPreferencesKey, "PageUnits", 7);
  EXPECT_EQ(ReadPageUnits(st), LengthUnit::Inches);
  st.WriteText(kUserPreferencesKey, "PageUnits", "1");
  EXPECT_EQ(ReadPageUnits(st), LengthUnit::Inches);
}
