// A label paints its record itself until the user works with it, then its
// text editor takes over: the two must look the same, or the page would
// change under a click. Each record is grabbed as the label paints it and
// again with its editor made.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <map>

#include "objects/ObjectGeometry.h"
#include "objects/ui/TClockMemo.h"
#include "output/RenderPage.h"
#include "platform/QtCanvas.h"

namespace {

LabelRecord Record(std::vector<std::string> lines) {
  LabelRecord r;
  r.Left = 10, r.Top = 10, r.Width = 140, r.Height = 60;
  r.Cursor = crHandMove;
  r.Color = clWhite;
  r.Font.Name = "Arial";
  r.Font.Height = -16;
  r.Font.Color = clBlack;
  r.WordWrap = false;
  r.Lines = std::move(lines);
  return r;
}

struct Look {
  const char* Name;
  LabelRecord Record;
};

std::vector<Look> Looks() {
  std::vector<Look> looks;
  looks.push_back({"plain, bordered", Record({"Label 1"})});
  LabelRecord r = Record({"Label 1"});
  r.BorderStyle = TBorderStyle::bsNone;
  r.Color = 0x00C0FFFF;
  r.Font.Color = 0x000000C0;
  looks.push_back({"unbordered, coloured", r});
  r = Record({"centred", "second line"});
  r.Alignment = TAlignment::taCenter;
  looks.push_back({"centred", r});
  r = Record({"right", "x"});
  r.Alignment = TAlignment::taRightJustify;
  looks.push_back({"right", r});
  r = Record({"a line far too long for the box, broken into words"});
  r.WordWrap = true;
  looks.push_back({"word-wrapped", r});
  r = Record({"a line far too long for the box, not broken"});
  r.Alignment = TAlignment::taCenter;
  looks.push_back({"unwrapped, centred, clipped", r});
  looks.push_back({"more lines than fit", Record({"one", "two", "three", "four", "five"})});
  looks.push_back({"empty lines", Record({"", "after", ""})});
  looks.push_back({"tab", Record({"a\tb"})});
  r = Record({"Bold italic", "underlined"});
  r.Font.Style = fsBold | fsItalic | fsUnderline;
  r.Font.Name = "Times New Roman";
  r.Font.Height = -20;
  looks.push_back({"bold, italic, underlined", r});
  r = Record({"mono 12", "struck"});
  r.Font.Name = "Courier New";
  r.Font.Height = -12;
  r.Font.Style = fsStrikeOut;
  looks.push_back({"small mono, struck out", r});
  r = Record({"marked"});
  r.Tag = kTagMultiSelected;
  looks.push_back({"marked, bordered", r});
  r.BorderStyle = TBorderStyle::bsNone;
  looks.push_back({"marked, unbordered", r});
  return looks;
}

int DifferentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

int PixelsOf(const QImage& image, QColor color) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == color;
  return n;
}

TEST(LabelLook, APaintedLabelLooksAsItsEditorShowsIt) {
  for (const Look& look : Looks()) {
    // Shown first, so that the window hands no focus to the label.
    QWidget page;
    page.resize(300, 200);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto* label = new TClockMemo(&page);
    label->ShowRecord(look.Record, {});
    const QImage painted = label->grab().toImage();
    ASSERT_FALSE(label->HasEditor()) << look.Name;
    label->Editor();
    const QImage edited = label->grab().toImage();

    EXPECT_EQ(painted.size(), QSize(look.Record.Width, look.Record.Height)) << look.Name;
    // Glyphs come from the same layout code; a few pixels of antialiasing
    // may differ, a misplaced line or frame would differ in hundreds.
    EXPECT_LE(DifferentPixels(painted, edited), 8) << look.Name;
    // Both show the text, not only the background.
    const QColor ink = PageColor(look.Record.Font.Color);
    EXPECT_GT(PixelsOf(edited, ink), 20) << look.Name;
    EXPECT_GT(PixelsOf(painted, ink), 20) << look.Name;
    if (look.Record.Tag == kTagMultiSelected)
      EXPECT_GE(PixelsOf(painted, QColor(128, 128, 128)), 4 * 5 * 5) << look.Name;
  }
}

// The colour most pixels other than the background have: the text's.
QRgb InkOf(const QImage& image, QRgb background) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (const QRgb c = image.pixel(x, y) | 0xFF000000u; c != (background | 0xFF000000u)) ++counts[c];
  QRgb best = 0;
  int most = 0;
  for (const auto& [c, n] : counts)
    if (n > most) best = c, most = n;
  return best;
}

TEST(LabelColors, EachSystemColorPaintsOnScreenAsOnPaper) {
  // Documents from other programs name the system colours; the screen and
  // paper take them from one table.
  const TColor background = RGBColor(10, 20, 30);  // none of the system colours
  for (std::uint32_t index = 0; index < 25; ++index) {
    SCOPED_TRACE(index);
    LabelRecord r = Record({"WWW"});
    r.Left = r.Top = 0;
    r.Width = 120, r.Height = 40;
    r.BorderStyle = TBorderStyle::bsNone;
    r.Color = background;
    r.Font.Height = -28;
    r.Font.Style = fsBold;
    r.Font.Color = 0x80000000u | index;

    QWidget page;
    page.resize(200, 100);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto* label = new TClockMemo(&page);
    label->ShowRecord(r, {});
    const QImage screen = label->grab().toImage();

    Document doc;
    doc.Labels = {r};
    QImage paper(r.Width, r.Height, QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
      QtCanvas canvas(paper);
      RenderPage(doc, canvas, 1.0f, 1.0f, 0, 0);
    }
    const QRgb bg = qRgb(10, 20, 30);
    EXPECT_EQ(InkOf(screen, bg), InkOf(paper, bg) | 0xFF000000u);
    const TColor resolved = ResolveColor(r.Font.Color);
    EXPECT_EQ(InkOf(screen, bg), qRgb(RedOf(resolved), GreenOf(resolved), BlueOf(resolved)));
  }
}

}  // namespace
