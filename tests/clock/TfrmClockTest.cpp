// The page window's clock face: placement from the Format Clock dialog and
// the picture DrawClock hands to shpClock.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <memory>

#include "DialogFixture.h"
#include "clock/TfrmSetClock.h"
#include "clock/Tsekshape.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// The windows as start-up makes them: the Format Clock dialog, then the page
// window and the table window.
struct Windows : DialogFixture {
  std::unique_ptr<TfrmSetClock> setClock;
  TfrmClock* page = nullptr;

  Windows() {
    setClock = std::make_unique<TfrmSetClock>(ws);
    ws.frmSetClock = setClock.get();
    CreatePageWindows();
    page = ws.frmClock;
  }
};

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
  Workspace ws;
  TfrmClock page(ws, nullptr);
  EXPECT_EQ(page.shpClock->TickLength, -10);
  page.DrawClock();
  EXPECT_EQ(page.shpClock->Picture().size(), page.shpClock->size());
}

TEST(TfrmClockFace, OversizedClockGetsNoPicture) {
  DocumentModel model;
  Workspace ws;
  ws.model = &model;
  TfrmClock page(ws, nullptr);
  ClockSettings huge;
  huge.Diameter = 99.9;  // 9590 pixels square at 96 pixels per inch
  model.ApplyClockSettings(huge);
  EXPECT_TRUE(page.shpClock->Picture().isNull());
}
