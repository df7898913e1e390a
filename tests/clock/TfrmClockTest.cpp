// The page window's clock face: placement from the Format Clock dialog and
// the picture DrawClock hands to shpClock.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "app/TfrmMain.h"
#include "clock/ClockPlacement.h"
#include "clock/TfrmSetClock.h"
#include "clock/Tsekshape.h"
#include "core/PreferenceStore.h"
#include "objects/TfrmClock.h"
#include "support/ScriptedDialogs.h"
#include "table/TfrmGrid.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

struct Windows {
  MemoryPreferenceStore settings;
  ScriptedDialogs dialogs;
  Workspace ws;
  std::unique_ptr<TfrmMain> main;
  std::unique_ptr<TfrmSetClock> setClock;
  std::unique_ptr<TfrmClock> page;
  std::unique_ptr<TfrmGrid> grid;

  Windows() {
    ws.services.settings = &settings;
    ws.services.dialogs = &dialogs;
    main = std::make_unique<TfrmMain>(ws);
    ws.frmMain = main.get();
    setClock = std::make_unique<TfrmSetClock>(ws);
    ws.frmSetClock = setClock.get();
    page = std::make_unique<TfrmClock>(ws, nullptr);
    ws.frmClock = page.get();
    grid = std::make_unique<TfrmGrid>(ws);
    ws.frmGrid = grid.get();
  }
};

ClockFaceControl Expected(const Windows& w, const ClockSettings& s, int sx = 0, int sy = 0) {
  ClockPlacementContext ctx;
  ctx.PixelsPerInch = w.main->PixelsPerInch();
  ctx.ZoomFactor = w.main->ZoomFactor;
  ctx.PageWidth = w.main->Page.Width;
  ctx.PageHeight = w.main->Page.Height;
  ctx.ScrollX = sx;
  ctx.ScrollY = sy;
  return PlaceClockFace(ClockFaceControl{}, s, ctx).Control;
}

}  // namespace

TEST(TfrmClockFace, CreationPlacesTheClockFromTheDialogFields) {
  Windows w;
  const ClockFaceControl c = Expected(w, w.setClock->Fields());
  Tsekshape* shp = w.page->shpClock;
  EXPECT_EQ(shp->geometry(), QRect(c.Left, c.Top, c.Width, c.Height));
  EXPECT_EQ(shp->TickLength, -10);
  EXPECT_EQ(shp->SecondaryTick, -5);
  EXPECT_EQ(shp->Pen.Color, clBlack);
  EXPECT_TRUE(shp->Picture().isNull());  // the first picture comes with the first redraw
  // The clock never takes the mouse: clicks on it reach the page window.
  EXPECT_EQ(w.page->childAt(shp->geometry().center()), nullptr);
}

TEST(TfrmClockFace, PlaceClockFaceAllowsForScrollingAndReportsOversizedTicks) {
  Windows w;
  ClockSettings s = w.setClock->Fields();
  s.TickLength = 10;
  s.SecondaryTick = 5;
  s.Center = false;
  s.Custom = true;
  s.Left = s.Top = 1;
  w.setClock->SetFields(s);
  EXPECT_TRUE(w.page->PlaceClockFace(20, 40));
  const ClockFaceControl c = Expected(w, s, 20, 40);
  EXPECT_EQ(w.page->shpClock->geometry(), QRect(c.Left, c.Top, c.Width, c.Height));

  s.ClockLineWidth = 3;
  s.TickLength = 5e9;
  w.setClock->SetFields(s);
  EXPECT_FALSE(w.page->PlaceClockFace(0, 0));
  EXPECT_EQ(w.page->shpClock->Pen.Width, 3);
  EXPECT_EQ(w.page->shpClock->TickLength, 10);
  EXPECT_EQ(w.page->shpClock->geometry(), QRect(c.Left, c.Top, c.Width, c.Height));
}

TEST(TfrmClockFace, DrawClockPaintsTheWedgesIntoAFreshPicture) {
  Windows w;
  EventRow& row = w.grid->Table().Row(1);
  row.Start = " 0:00";
  row.Stop = "15:00";
  row.Foreground = {RGBColor(255, 0, 0), bsSolid};
  w.page->DrawClock();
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
  Workspace ws;
  TfrmClock page(ws, nullptr);
  page.shpClock->resize(20000, 20000);
  page.DrawClock();
  EXPECT_TRUE(page.shpClock->Picture().isNull());
}
