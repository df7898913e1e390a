/*
 * Builds label, line and picture records in memory and checks the functions that read a look out
 * of them, write one back, or work out a picture's size. A label holds its font as a negative
 * pixel height while the checks speak in points, so two helpers convert between them at a fixed 96
 * pixels per inch. Most checks then pass a size through the zoom and back, where ties round to the
 * even number. The rest feed in useless zooms, extreme sizes and indexes outside the list, which
 * must leave values unchanged, held at the integer limits, or passed over.
 */
#include "objects/ObjectStyles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Rounding.h"
#include "objects/PictureSizing.h"

namespace {
constexpr int kPpi = 96;

// ParentFont is cleared so that the record counts as having a font of its own. At 96 pixels per
// inch 12 points are stored as a height of -16.
LabelRecord LabelOfPoints(int points) {
  LabelRecord r;
  r.Font.Name = "Arial";
  r.Font.Height = LabelFontHeight(points, kPpi);
  r.ParentFont = false;
  return r;
}
// The inverse of the conversion in LabelOfPoints, at the same resolution: a height of -16 reads as
// 12 points.
int PointsOf(const LabelRecord& r) { return LabelFontSize(r.Font.Height, kPpi); }
}  // namespace

TEST(LabelStyle, StartsAsArialOfSixteenPixelsBlackOnWhiteFramed) {
  const LabelStyle s = StartupLabelStyle(96);
  EXPECT_EQ(s.Font.Name, "Arial");
  EXPECT_EQ(s.Font.Size, 12);
  EXPECT_EQ(LabelFontHeight(s.Font.Size, 96), -16);
  EXPECT_EQ(s.Font.Color, clBlack);
  EXPECT_EQ(s.Font.Style, 0);
  EXPECT_EQ(s.Color, clWhite);
  EXPECT_EQ(s.BorderStyle, TBorderStyle::bsSingle);
  // 16 pixels at 120 pixels per inch are 9.6 points.
  EXPECT_EQ(StartupLabelStyle(120).Font.Size, 10);
}

// A label's size is shown at 100 % and held at the zoom: Properties of a
// 24-point label at 200 % shows 12 points; confirming 14 gives it 28, which a
// zoom back to 100 % (MulDiv on the size in points) turns into 14.
TEST(LabelStyle, SizeRoundTripsThroughTheZoom) {
  // The columns follow the steps of the test. For the 15-point row at 1.5: 15 / 1.5 shows 10,
  // choosing 13 holds 20, and 20 x 100 / 150 = 13.33 comes back as 13.
  struct Case {
    int LabelPoints;
    float Zoom;
    int Shown;
    int Chosen;
    int Held;
    int AtHundred;
  };
  const Case cases[] = {
      {24, 2.0f, 12, 14, 28, 14},  {12, 1.0f, 12, 12, 12, 12}, {15, 1.5f, 10, 13, 20, 13},  // 19.5 to even: 20
      {9, 0.5f, 18, 11, 6, 12},  // 5.5 to even: 6; the zoom back rounds up
      {30, 0.75f, 40, 40, 30, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.LabelPoints << " pt at " << c.Zoom);
    LabelRecord label = LabelOfPoints(c.LabelPoints);
    LabelStyle shown = LabelStyleOf(label, c.Zoom, kPpi);
    EXPECT_EQ(shown.Font.Size, c.Shown);
    shown.Font.Size = c.Chosen;
    ApplyLabelStyle(label, shown, c.Zoom, kPpi);
    EXPECT_EQ(PointsOf(label), c.Held);
    // MulDiv takes whole numbers, so the zoom goes in as a percentage, 0.75 as 75. That makes the
    // last row 30 x 100 / 75 = 40.
    const int percent = Round(static_cast<long double>(c.Zoom) * 100);
    EXPECT_EQ(MulDiv(PointsOf(label), 100, percent), c.AtHundred);
  }
}

TEST(LabelStyle, ApplyingGivesTheListedLabelsTheWholeLookAndLeavesTheOthers) {
  std::vector<LabelRecord> labels(3, LabelOfPoints(12));
  // The second label starts out taking colour and font from its parent, so the checks below can
  // see that applying a style clears both flags.
  labels[1].ParentColor = true;
  labels[1].ParentFont = true;
  LabelStyle s;
  s.Font = {"Courier New", 13, fsBold | fsUnderline, 0x0000FF, 0, TFontPitch::fpFixed};
  s.Color = 0x00FFFF;
  s.BorderStyle = TBorderStyle::bsNone;

  const std::vector<int> selected = {2, 1, 7, -1};  // unknown indexes are passed over
  ApplyLabelStyle(labels, selected, s, 1.5f, kPpi);

  EXPECT_EQ(labels[0], LabelOfPoints(12));
  for (int i : {1, 2}) {
    const LabelRecord& l = labels[static_cast<size_t>(i)];
    EXPECT_EQ(l.Font.Name, "Courier New");
    EXPECT_EQ(PointsOf(l), 20);  // Round(13 x 1.5) = Round(19.5)
    EXPECT_EQ(l.Font.Style, fsBold | fsUnderline);
    EXPECT_EQ(l.Font.Color, 0x0000FFu);
    EXPECT_EQ(l.Font.Charset, 0);
    EXPECT_EQ(l.Font.Pitch, TFontPitch::fpFixed);
    EXPECT_EQ(l.Color, 0x00FFFFu);
    EXPECT_EQ(l.BorderStyle, TBorderStyle::bsNone);
    // Values of its own, so that saving writes them.
    EXPECT_FALSE(l.ParentFont);
    EXPECT_FALSE(l.ParentColor);
  }
  // Reading back divides by the zoom again: 20 / 1.5 = 13.33 gives the 13 that was applied,
  // although 19.5 had been rounded up on the way in.
  EXPECT_EQ(LabelStyleOf(labels[1], 1.5f, kPpi).Font.Size, 13);
}

TEST(LabelStyle, DamagedZoomsAndHugeSizesNeitherCrashNorWrap) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A zoom that is zero, negative, not a number or infinite cannot scale anything, so both
  // directions hand the size back as it came.
  for (float z : {0.0f, -2.0f, nan, std::numeric_limits<float>::infinity()}) {
    EXPECT_EQ(ZoomedFontSize(24, z), 24);
    EXPECT_EQ(UnzoomedFontSize(24, z), 24);
  }
  EXPECT_EQ(ZoomedFontSize(std::numeric_limits<int>::max(), 2.0f), std::numeric_limits<int>::max());
  // Dividing by 0.5 doubles the size, so the lowest integer would overflow here; it is held at the
  // limit instead.
  EXPECT_EQ(UnzoomedFontSize(std::numeric_limits<int>::min(), 0.5f), std::numeric_limits<int>::min());
  // A height from a document beyond what points can say saturates.
  EXPECT_EQ(LabelFontHeight(std::numeric_limits<int>::max(), 96), std::numeric_limits<int>::min());
  // The sign flips between height and points, and at 48 pixels per inch a pixel is 1.5 points, so
  // the lowest height would exceed the highest integer and is held there.
  EXPECT_EQ(LabelFontSize(std::numeric_limits<int>::min(), 48), std::numeric_limits<int>::max());
  // With no resolution to convert by, the height is returned as it is, sign included.
  EXPECT_EQ(LabelFontSize(-16, 0), -16);
}

TEST(LineStyle, ApplyingSetsColourAndWidthOfTheListedLinesOnly) {
  std::vector<LineRecord> lines(3);
  lines[0].Pen = {0x00FF00, TStreamPenMode::pmNotXor, psDot, 3};
  lines[2].Pen = lines[0].Pen;
  ApplyLineStyle(lines, std::vector<int>{0, 9}, LineStyle{0x0000FF, 5});
  EXPECT_EQ(lines[0].Pen.Color, 0x0000FFu);
  EXPECT_EQ(lines[0].Pen.Width, 5);
  EXPECT_EQ(lines[0].Pen.Mode, TStreamPenMode::pmNotXor);  // the rest of the pen stays
  EXPECT_EQ(lines[0].Pen.Style, psDot);
  EXPECT_EQ(lines[1], LineRecord{});
  EXPECT_EQ(LineStyleOf(lines[2]), (LineStyle{0x00FF00, 3}));
}

TEST(PictureSizing, BoxIsTheNaturalSizeTimesTheZoomWithTiesToEven) {
  struct Case {
    TSize Natural;
    float Zoom;
    TSize Box;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {{200, 100}, 1.0f, {200, 100}},
      {{200, 100}, 0.75f, {150, 75}},
      {{101, 33}, 0.5f, {50, 16}},   // Round(50.5) = 50, Round(16.5) = 16
      {{101, 33}, 1.5f, {152, 50}},  // 151.5 and 49.5 both go up to even
      {{3, 5}, 0.5f, {2, 2}},
      {{0, 0}, 2.0f, {0, 0}},
      {{200, 100}, 0.0f, {200, 100}},  // a damaged zoom leaves the natural size
      {{200, 100}, nan, {200, 100}},
      {{std::numeric_limits<int>::max(), 7}, 2.0f, {std::numeric_limits<int>::max(), 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Natural.cx << " x " << c.Natural.cy << " at " << c.Zoom);
    // Each side is scaled and held on its own: in the last row the width stops at the highest
    // integer while the height still goes from 7 to 14.
    EXPECT_EQ(PictureBoxSize(c.Natural, c.Zoom), c.Box);
  }
}

TEST(PictureSizing, NewPictureSitsAtFiftyFiftyStretchedWithTheHandCursorAndTag100) {
  const PictureData data{ImageClass::Jpeg, std::string("\xFF\xD8 jpeg bytes", 12)};
  const PictureRecord r = NewPictureRecord(data, {101, 33}, 0.5f);
  // The place does not follow the zoom: at 0.5 it is still 50, not 25. Only the width and height
  // are scaled, 50.5 to 50 and 16.5 to 16.
  EXPECT_EQ(r.Left, 50);
  EXPECT_EQ(r.Top, 50);
  EXPECT_EQ(r.Width, 50);
  EXPECT_EQ(r.Height, 16);
  EXPECT_TRUE(r.Stretch);
  EXPECT_EQ(r.Cursor, crHandMove);
  EXPECT_EQ(r.PopupMenu, "frmClock.pumBitmap");
  EXPECT_EQ(r.Tag, 100);
  EXPECT_TRUE(r.Visible);
  EXPECT_EQ(r.Picture, data);
}

TEST(PictureSizing, ReplacingTheImageGivesUpEarlierResizingAndKeepsThePlace) {
  PictureRecord r = NewPictureRecord({ImageClass::Bitmap, "BM old"}, {200, 100}, 1.0f);
  r.Left = 300;
  r.Top = 120;
  r.Width = 37;  // resized with its handles
  r.Height = 400;
  ReplacePictureImage(r, {ImageClass::Icon, "icon"}, {64, 48}, 1.5f);
  EXPECT_EQ(r.Left, 300);
  EXPECT_EQ(r.Top, 120);
  // The new size comes from the new image alone, 64 x 1.5 = 96 and 48 x 1.5 = 72; the 37 by 400
  // set above has no part in it.
  EXPECT_EQ(r.Width, 96);
  EXPECT_EQ(r.Height, 72);
  EXPECT_EQ(r.Picture, (PictureData{ImageClass::Icon, "icon"}));
}

TEST(PictureSizing, ImageClassesByTheirStoredNames) {
  EXPECT_EQ(ImageClassFromName("TBitmap"), ImageClass::Bitmap);
  EXPECT_EQ(ImageClassFromName("TJPEGImage"), ImageClass::Jpeg);
  EXPECT_EQ(ImageClassFromName("TMetafile"), ImageClass::Metafile);
  EXPECT_EQ(ImageClassFromName("TIcon"), ImageClass::Icon);
  // A class name outside the known four gives None, not an error.
  EXPECT_EQ(ImageClassFromName("TPicture"), ImageClass::None);
}
