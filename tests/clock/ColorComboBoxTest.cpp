/*
 * Checks the colour combo box through its setters, through the keyboard and by its painting. The
 * selection tests compare the choice index, the colour and the ColorChanged count. The painting
 * tests draw one entry into an image with a fixed palette and read back single pixels, using a
 * column scan to find where the name starts.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "clock/ClockSettings.h"
#include "ui/widgets/ColorComboBox.h"

namespace {

TEST(ColorComboBox, ListsClockChoicesWithOrWithoutNone) {
  TColorComboBox withNone(TColorComboBox::WithNone);
  ASSERT_EQ(withNone.count(), 17);
  EXPECT_EQ(withNone.itemText(0), "None");
  EXPECT_EQ(withNone.itemText(16), "White");
  EXPECT_FALSE(withNone.isEditable());

  // Without "None" each row sits one below its choice index: Black is choice 1 in row 0, Blue is
  // choice 13 in row 12.
  TColorComboBox colors(TColorComboBox::ColorsOnly);
  ASSERT_EQ(colors.count(), 16);
  EXPECT_EQ(colors.itemText(0), "Black");
  // The index stays the ClockColorChoices index in either list.
  colors.SetChoiceIndex(13);
  EXPECT_EQ(colors.currentText(), "Blue");
  EXPECT_EQ(colors.ChoiceIndex(), 13);
  EXPECT_EQ(colors.Color(), RGBColor(0, 0, 255));
  colors.SetChoiceIndex(0);  // "None" is not in this list
  EXPECT_EQ(colors.ChoiceIndex(), -1);
  // Having no selection also reads as clNone, so only ChoiceIndex tells it from a chosen "None":
  // -1 here, 0 below.
  EXPECT_EQ(colors.Color(), clNone);

  withNone.SetChoiceIndex(0);
  EXPECT_EQ(withNone.currentText(), "None");
  EXPECT_EQ(withNone.Color(), clNone);
  withNone.SetChoiceIndex(17);
  EXPECT_EQ(withNone.ChoiceIndex(), -1);
}

TEST(ColorComboBox, SetColorSelectsOnlyColoursItHolds) {
  TColorComboBox box(TColorComboBox::ColorsOnly);
  // The spy covers both calls that follow, and one signal is expected from the two together.
  QSignalSpy changed(&box, &TColorComboBox::ColorChanged);
  box.SetChoiceIndex(1);
  EXPECT_TRUE(box.SetColor(RGBColor(128, 0, 128)));
  EXPECT_EQ(box.currentText(), "Purple");
  EXPECT_EQ(changed.count(), 1);
  // A refused colour leaves both the selection and the signal count alone; clNone is refused
  // because this list has no such entry.
  EXPECT_FALSE(box.SetColor(RGBColor(1, 2, 3)));
  EXPECT_FALSE(box.SetColor(clNone));
  EXPECT_EQ(box.currentText(), "Purple");
  EXPECT_EQ(changed.count(), 1);
}

TEST(ColorComboBox, KeyboardChoiceReportsTheColour) {
  TColorComboBox box(TColorComboBox::WithNone);
  box.SetChoiceIndex(1);
  box.show();
  // Attached after the starting choice is set, so that only the key press is counted.
  QSignalSpy changed(&box, &TColorComboBox::ColorChanged);
  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(box.ChoiceIndex(), 2);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).value<TColor>(), RGBColor(128, 0, 0));
}

// Renders one entry of an item 120 x 20 on a plain palette.
QImage RenderItem(int choice, bool selected = false) {
  QImage img(120, 20, QImage::Format_RGB32);
  // Magenta is not in the palette below, so a background pixel that DrawItem left unpainted would
  // fail the comparisons.
  img.fill(Qt::magenta);
  QPalette pal;
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::WindowText, Qt::black);
  pal.setColor(QPalette::Text, Qt::black);
  pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
  pal.setColor(QPalette::HighlightedText, Qt::white);
  QPainter p(&img);
  TColorComboBox::DrawItem(p, QRect(0, 0, 120, 20), choice, pal, selected);
  return img;
}

// The leftmost column holding a pixel that is not the background.
int FirstInkColumn(const QImage& img, int from, QRgb background) {
  // Columns form the outer loop, so the first hit is the leftmost. An image without ink gives -1,
  // which fails the callers' lower bounds.
  for (int x = from; x < img.width(); ++x)
    for (int y = 0; y < img.height(); ++y)
      if (img.pixel(x, y) != background) return x;
  return -1;
}

TEST(ColorComboBox, DrawsAFramedSwatchThenTheName) {
  const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0), red = qRgb(255, 0, 0);
  QImage img = RenderItem(10);  // Red
  // Frame: x 2..20, y 2..17; fill one pixel inside it.
  EXPECT_EQ(img.pixel(1, 10), white);
  EXPECT_EQ(img.pixel(10, 1), white);
  EXPECT_EQ(img.pixel(2, 2), black);
  EXPECT_EQ(img.pixel(20, 17), black);
  EXPECT_EQ(img.pixel(2, 10), black);
  EXPECT_EQ(img.pixel(10, 2), black);
  EXPECT_EQ(img.pixel(3, 3), red);
  EXPECT_EQ(img.pixel(19, 16), red);
  EXPECT_EQ(img.pixel(21, 10), white);
  EXPECT_EQ(img.pixel(10, 18), white);
  // The search starts just past the frame's right edge at column 20; from 0 it would stop at the
  // swatch.
  const int text = FirstInkColumn(img, 21, white);
  EXPECT_GE(text, 25);
  EXPECT_LT(text, 29);
}

TEST(ColorComboBox, NoneHasNoSwatchAndItsNameStartsNearTheLeft) {
  const QRgb white = qRgb(255, 255, 255);
  QImage img = RenderItem(0);
  const int text = FirstInkColumn(img, 0, white);
  EXPECT_GE(text, 6);
  EXPECT_LT(text, 10);
  // Column 2 is where a swatch's frame would begin.
  for (int y = 0; y < img.height(); ++y) EXPECT_EQ(img.pixel(2, y), white);
}

TEST(ColorComboBox, SelectedEntryIsHighlightedButKeepsItsSwatch) {
  QImage img = RenderItem(3, true);  // Green
  EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 128));
  EXPECT_EQ(img.pixel(2, 2), qRgb(0, 0, 0));
  EXPECT_EQ(img.pixel(10, 10), qRgb(0, 128, 0));
}

}  // namespace
