// The page window's clock face: placement from the Format Clock dialog and
// the picture DrawClock hands to shpClock.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <memory>

#include "DialogFixture.h"
#include "app/Shell.h"
#include "clock/ui/TfrmSetClock.h"
#include "clock/ui/Tsekshape.h"
#include "core/TimeScale.h"
#include "editor/EditorState.h"
#include "platform/QtCanvas.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// The windows as start-up makes them: the Format Clock dialog, then the page
// window and the table window.
struct Windows : DialogFixture {
  std::unique_ptr<TfrmSetClock> setClock;
  TfrmClock* page = nullptr;

  Windows() {
    setClock = std::make_unique<TfrmSetClock>(ws.ctx);
    ws.frmSetClock = setClock.get();
    CreatePageWindows();
    page = ws.frmClock;
    page->resize(kPageSize);  // as the main window lays it out, the whole page on view
  }
  static constexpr QSize kPageSize{816, 1056};
};

// The first row from the top in column x of a picture that is not white.
// What the page window shows.
QImage Screen(QWidget* page) {
  QImage shown(page->size(), QImage::Format_RGB32);
  shown.fill(Qt::gray);
  page->render(&shown);
  return shown;
}

int FirstInk(const QImage& picture, int x) {
  for (int y = 0; y < picture.height(); ++y)
    if (picture.pixel(x, y) != kWhite) return y;
  return -1;
}

}  // namespace

TEST(TfrmClockFace, CreationPlacesTheClockFromTheDialogFields) {
  Windows w;
  ASSERT_EQ(w.main->PixelsPerInch(), 96);  // the offscreen screen
  Tsekshape* shp = w.page->shpClock;
  EXPECT_EQ(shp->geometry(), QRect(216, 336, 384, 384));
  EXPECT_EQ(shp->TickLength, -10);
  EXPECT_EQ(shp->SecondaryTick, -5);
  EXPECT_EQ(shp->Pen.Color, clBlack);
  EXPECT_TRUE(shp->Picture().isNull());  // the first picture comes with the first redraw
  // The clock never takes the mouse: clicks on it reach the page window.
  EXPECT_EQ(w.page->childAt(shp->geometry().center()), nullptr);
}

TEST(TfrmClockFace, PlaceClockFaceAllowsForScrollingAndReportsOversizedTicks) {
  Windows w;
  ClockSettings s = w.model.Doc().Clock;
  s.TickLength = 10;
  s.SecondaryTick = 5;
  s.Center = false;
  s.Custom = true;
  s.Left = s.Top = 1;
  w.model.ApplyClockSettings(s);
  EXPECT_TRUE(w.page->PlaceClockFace(20, 40));
  const QRect placed(86 - 20, 86 - 40, 404, 404);
  EXPECT_EQ(w.page->shpClock->geometry(), placed);

  s.ClockLineWidth = 3;
  s.TickLength = 5e9;
  w.model.ApplyClockSettings(s);
  EXPECT_FALSE(w.page->PlaceClockFace(0, 0));
  EXPECT_EQ(w.page->shpClock->Pen.Width, 3);
  EXPECT_EQ(w.page->shpClock->TickLength, 10);
  EXPECT_EQ(w.page->shpClock->geometry(), placed);
}

TEST(TfrmClockFace, DrawClockPaintsTheWedgesIntoAFreshPicture) {
  Windows w;
  EventRow& row = w.Rows().Row(1);
  row.Start = " 0:00";
  row.Stop = "15:00";
  row.Foreground = {RGBColor(255, 0, 0), bsSolid};
  w.model.SetRowColors(1, row.Foreground, row.Background.Color);  // announces the row
  w.page->DrawClock();
  EXPECT_EQ(w.grid->lblTimeUsed->text(), "15:00");
  EXPECT_EQ(w.grid->lblTimeRemaining->text(), "45:00");
  const QImage& pic = w.page->shpClock->Picture();
  ASSERT_EQ(pic.size(), w.page->shpClock->size());
  const int c = pic.width() / 2;
  EXPECT_EQ(pic.pixel(c + c / 2, c - c / 2), qRgb(255, 0, 0));  // upper right quarter: 00:00 to 15:00
  EXPECT_EQ(pic.pixel(c - c / 2, c + c / 2), kWhite);
  EXPECT_EQ(pic.pixel(0, 0), kWhite);
  EXPECT_EQ(pic.pixel(c - 1, 0), qRgb(0, 0, 0));  // the circle at 12 o'clock

  row.Stop = " 0:00";  // start equal to stop: the whole disc
  w.page->DrawClock();
  const QImage& full = w.page->shpClock->Picture();
  EXPECT_EQ(full.pixel(c - c / 2, c + c / 2), qRgb(255, 0, 0));
  EXPECT_EQ(full.pixel(0, 0), kWhite);
}

TEST(TfrmClockFace, WorksWithoutTheOtherWindows) {
  DocumentModel model;
  EditorState state;
  Shell ws{model, state};
  TfrmClock page(ws.ctx, nullptr);
  page.resize(Windows::kPageSize);
  EXPECT_EQ(page.shpClock->TickLength, -10);
  page.DrawClock();
  EXPECT_EQ(page.shpClock->Picture().size(), page.shpClock->size());
}

// A 99.9" dial at 200 %: a control of 19181 pixels square, its picture only
// the part the page window shows, drawn again as scrolling brings in more.
TEST(TfrmClockFace, AHugeDialShowsThePartOnViewAsTheViewScrolls) {
  Windows w;
  ClockSettings s = w.model.Doc().Clock;
  s.Diameter = 99.9;
  w.model.ApplyClockSettings(s);
  w.model.SetZoomFactor(2);
  w.main->resize(1000, 900);
  w.main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.main.get()));
  w.main->FormHousekeep();
  const QSize window = w.page->size();  // the page window, smaller than the page at 200 %
  ASSERT_GT(window.width(), 500);
  ASSERT_TRUE(w.page->PlaceClockFace(0, 0));
  Tsekshape* shp = w.page->shpClock;
  ASSERT_EQ(shp->geometry(), QRect(-8774, -8534, 19181, 19181));  // centred on the page
  EventRow& row = w.Rows().Row(1);
  row.Start = row.Stop = " 0:00";  // the whole disc
  row.Foreground = {RGBColor(255, 0, 0), bsSolid};
  w.model.SetRowColors(1, row.Foreground, row.Background.Color);  // announces the row
  w.page->DrawClock();
  EXPECT_EQ(w.grid->lblTimeUsed->text(), "60:00");
  EXPECT_EQ(shp->PictureRect(), QRect(QPoint(8774, 8534), window));
  EXPECT_EQ(Screen(w.page).pixel(window.width() / 2, window.height() / 2), qRgb(255, 0, 0));

  // Down to the top of the dial and a little to the left: the circle's top
  // comes into view at the control's centre column.
  w.state.ScrollTo(w.state.Scroll() + QPoint(400, -8534));
  const QImage view = Screen(w.page);
  EXPECT_EQ(shp->PictureRect(), QRect(QPoint(9174, 0), window));
  const int cx = -8774 - 400 + 19181 / 2;
  const int top = FirstInk(view, cx);
  EXPECT_EQ(top, 1);  // the two-pixel outline, half a pen in from the edge
  EXPECT_EQ(view.pixel(cx, top), qRgb(0, 0, 0));
  EXPECT_EQ(view.pixel(cx, 60), qRgb(255, 0, 0));
  EXPECT_EQ(view.pixel(0, 0), kWhite);  // outside the disc

  // Scrolling within what the picture holds draws nothing again.
  const qint64 key = shp->Picture().cacheKey();
  w.state.ScrollTo(w.state.Scroll());
  (void)Screen(w.page);
  EXPECT_EQ(shp->Picture().cacheKey(), key);

  // Scrolled out of view altogether: no picture at all.
  w.state.ScrollTo(w.state.Scroll() + QPoint(0, 30000));
  w.page->DrawClock();
  EXPECT_TRUE(shp->Picture().isNull());
}

TEST(TfrmClockFace, EveryPartOfTheFaceHasThePixelsOfTheWholePicture) {
  EventTable table;
  const TBrushStyle styles[] = {bsSolid, bsFDiagonal, bsCross, bsDiagCross, bsHorizontal, bsClear};
  for (int n = 1; n <= 12; ++n) {
    EventRow& row = table.Row(n);
    row.Start = FormatClockTime((n - 1) * 300);
    row.Stop = FormatClockTime(n * 300 - 30);
    row.Foreground = {EventColors[n % EventColors.size()].Color, styles[n % 6]};
    row.Background = {EventColors[(n * 5) % EventColors.size()].Color, bsSolid};
  }
  ClockFaceInputs in;
  in.W = in.H = 301;
  in.PenWidth = 3;
  in.TickLength = 12;
  in.SecondaryTick = -6;
  in.ZoomFactor = 1.5f;
  in.DividerColor = RGBColor(0, 0, 128);
  QImage whole(in.W, in.H, QImage::Format_RGB32);
  whole.fill(Qt::white);
  {
    QtCanvas canvas(whole);
    DrawClock(canvas, in, table);
  }
  const QRect parts[] = {{0, 0, 301, 301}, {3, 5, 97, 61}, {150, 150, 151, 151}, {101, 0, 13, 301}, {7, 290, 200, 11}};
  for (const QRect& part : parts) {
    SCOPED_TRACE(part.x() * 1000 + part.y());
    QImage piece(part.size(), QImage::Format_RGB32);
    piece.fill(Qt::white);
    QtCanvas canvas(piece);
    DrawClockPart(canvas, in, table, {part.left(), part.top(), part.right() + 1, part.bottom() + 1});
    EXPECT_EQ(piece, whole.copy(part));
  }
}
