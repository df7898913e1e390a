// The page on a screen of device pixel ratio 2: the dial, the lines and the
// pictures are drawn at the screen's own pixels, so their edges step one
// physical pixel at a time where a doubled picture steps two; hit tests,
// handles and the rulers' scale stay in window pixels.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QLabel>
#include <algorithm>
#include <map>

#include "../output/RowFixture.h"
#include "PageWindowFixture.h"
#include "clock/ui/Tsekshape.h"

using namespace page_window;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// Where the ink begins along each row (or column) of `area`, in physical
// pixels: the first pixel that is not white, -1 for none.
std::vector<int> InkEdge(const QImage& image, const QRect& area, bool rows) {
  std::vector<int> edge;
  const int lines = rows ? area.height() : area.width(), length = rows ? area.width() : area.height();
  for (int i = 0; i < lines; ++i) {
    int at = -1;
    for (int j = 0; j < length && at < 0; ++j) {
      const QPoint p = rows ? QPoint(area.left() + j, area.top() + i) : QPoint(area.left() + i, area.top() + j);
      if (image.pixel(p) != kWhite) at = j;
    }
    edge.push_back(at);
  }
  return edge;
}

// How often each run length occurs among the runs of equal positions of an
// edge: a doubled picture has only even runs, each step of the edge held for
// two physical rows.
std::map<int, int> RunLengths(const std::vector<int>& edge) {
  std::map<int, int> runs;
  for (size_t i = 0; i < edge.size();) {
    size_t j = i;
    while (j < edge.size() && edge[j] == edge[i]) ++j;
    if (edge[i] >= 0) ++runs[static_cast<int>(j - i)];
    i = j;
  }
  return runs;
}

int OddRuns(const std::map<int, int>& runs) {
  int odd = 0;
  for (const auto& [length, count] : runs) odd += length % 2 ? count : 0;
  return odd;
}

std::string Describe(const std::map<int, int>& runs) {
  std::string s;
  for (const auto& [length, count] : runs) s += std::to_string(length) + "x" + std::to_string(count) + " ";
  return s;
}

class HiDpiPage : public PageWindow {
 protected:
  // The page as the screen shows it, in physical pixels.
  QImage Grab() {
    const QPixmap shot = page->grab();
    EXPECT_EQ(shot.devicePixelRatio(), 2);
    EXPECT_EQ(shot.size(), page->size() * 2);
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(HiDpiPage, TheDialsEdgeStepsOnePhysicalPixelAtATime) {
  Document doc;
  doc.Table.Row(1) = MakeRow("00:00", "30:00", "Half", {RGBColor(255, 0, 0), bsSolid}, {clWhite, bsSolid});
  Load(doc);
  const QRect dial = page->shpClock->geometry();
  ASSERT_EQ(dial.size(), QSize(384, 384));  // 4 inches at 96 pixels an inch, in window pixels
  const QImage shown = Grab();
  // The circle's upper left quarter, seen from the left and from above.
  const QRect quarter(dial.left() * 2, dial.top() * 2, dial.width(), dial.height());
  for (bool rows : {true, false}) {
    const std::map<int, int> runs = RunLengths(InkEdge(shown, quarter, rows));
    SCOPED_TRACE(testing::Message() << (rows ? "rows: " : "columns: ") << Describe(runs));
    // Around the diagonal the edge moves a physical pixel with every row.
    EXPECT_GE(runs.count(1) ? runs.at(1) : 0, 20);
    EXPECT_GE(OddRuns(runs), 40);
  }
  // The outline keeps its width in window pixels: two physical pixels at
  // the top, inside the dial's square, with the wedge below.
  const int top = dial.top() * 2, centre = (dial.left() + dial.width() / 2) * 2 + 4;
  const QRgb column[] = {shown.pixel(centre, top), shown.pixel(centre, top + 1), shown.pixel(centre, top + 2),
                         shown.pixel(centre, top + 3)};
  EXPECT_EQ(column[0], kWhite);
  EXPECT_EQ(column[1], qRgb(0, 0, 0));
  EXPECT_EQ(column[2], qRgb(0, 0, 0));
  EXPECT_EQ(column[3], qRgb(255, 0, 0));
}

TEST_F(HiDpiPage, LinesAndPicturesShowTheirOwnDetailAndKeepWindowPixelsForTheMouse) {
  // A checkerboard of single pixels, stretched to a box of half its size: on
  // this screen every one of its pixels has a physical pixel of its own.
  QImage checks(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) checks.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(0, 0, 255));
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  checks.save(&buffer, "BMP");
  Document doc;
  doc.Clock.Diameter = 0.5;
  doc.Clock.Center = false;
  doc.Clock.Custom = true;
  doc.Clock.Left = doc.Clock.Top = 6;  // out of the way
  doc.Pictures = {Picture(300, 40, 32, 32)};
  doc.Pictures[0].Picture = {ImageClass::Bitmap, bmp.toStdString()};
  doc.Lines = {Line({20, 120}, {260, 220})};
  Load(doc);
  const QImage shown = Grab();

  int changes = 0;
  for (int y = 80; y < 144; ++y)
    for (int x = 600; x < 663; ++x) changes += shown.pixel(x, y) != shown.pixel(x + 1, y);
  EXPECT_EQ(changes, 64 * 63);
  EXPECT_EQ(shown.pixel(600, 80), qRgb(0, 0, 255));

  // The line's upper edge, column by column.
  const std::map<int, int> runs = RunLengths(InkEdge(shown, QRect(60, 200, 400, 300), false));
  SCOPED_TRACE(Describe(runs));
  EXPECT_GE(OddRuns(runs), 40);

  // A press finds the line and the picture where the window shows them, and
  // their handles sit in window pixels.
  EXPECT_EQ(page->ObjectAt({140, 170}), 1);
  EXPECT_EQ(page->ObjectAt({140, 150}), -1);
  EXPECT_EQ(page->ObjectAt({316, 56}), 0);
  page->ShowHandles(0);
  EXPECT_EQ(HandlePos(hdN), QPoint(314, 38));
}

TEST_F(HiDpiPage, TheRulersAreDrawnAtPhysicalPixelsOfTheirScreen) {
  for (QLabel* ruler : {ws.frmMain->imgHorizRuler, ws.frmMain->imgVertRuler}) {
    const QPixmap picture = ruler->pixmap();
    EXPECT_EQ(picture.devicePixelRatio(), 2);
    EXPECT_EQ(picture.size(), ruler->size() * 2);
    // A picture made for another screen (the window came from one of ratio
    // 1) is made again before it is shown.
    QPixmap old(ruler->size());
    old.fill(Qt::gray);
    ruler->setPixmap(old);
    (void)ruler->grab();
    EXPECT_EQ(ruler->pixmap().devicePixelRatio(), 2);
    EXPECT_EQ(ruler->pixmap().size(), ruler->size() * 2);
  }
}

TEST_F(HiDpiPage, ALabelsFrameLiesOnTheSamePhysicalPixelsPaintedOrServedByTheEditor) {
  Document doc;
  doc.Labels = {Label(101, 101, 121, 41), Label(101, 201, 121, 41)};
  for (LabelRecord& r : doc.Labels) r.Lines = {};
  Load(doc);
  page->WorkOnLabel(0);  // the editor serves label 0, the page paints label 1
  ASSERT_EQ(page->WorkedLabel(), 0);
  const QImage shot = Grab();
  for (int label : {0, 1}) {
    SCOPED_TRACE(label);
    const QRect box = page->LabelRect(label);
    const QRect physical(box.topLeft() * 2, box.size() * 2);
    const int x = physical.center().x(), y = physical.center().y();
    // The frame's first ink, scanned into the box from outside its left and
    // top sides and from inside towards its right and bottom ones: a window
    // pixel's two physical pixels, as a text box's own frame lies.
    EXPECT_EQ(InkEdge(shot, QRect(physical.left() - 4, y, 12, 1), true), std::vector<int>{4});
    EXPECT_EQ(InkEdge(shot, QRect(x, physical.top() - 4, 1, 12), false), std::vector<int>{4});
    EXPECT_EQ(InkEdge(shot, QRect(physical.right() - 7, y, 12, 1), true), std::vector<int>{6});
    EXPECT_EQ(InkEdge(shot, QRect(x, physical.bottom() - 7, 1, 12), false), std::vector<int>{6});
  }
}

}  // namespace
