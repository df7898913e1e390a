/*
 * Builds the application's windows against scripted dialogs and an in-memory preference store,
 * then checks what start-up leaves behind. The first test runs CreateWindows on a Shell, inspects
 * parents, order and page size, and ends with DestroyWindows. The splash and about box are
 * constructed directly, so their tests need no start-up run. The services in the context are plain
 * pointers to objects on the test's stack.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ScriptedDialogs.h"
#include "app/Shell.h"
#include "app/Startup.h"
#include "app/ui/TAboutBox.h"
#include "app/ui/TSplash.h"
#include "app/ui/TfrmMain.h"
#include "clock/ui/TfrmSetClock.h"
#include "clock/ui/TfrmSetPage.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "objects/ui/TfrmClock.h"
#include "objects/ui/TfrmEditLine.h"
#include "objects/ui/TfrmEditMemo.h"
#include "table/ui/TfrmEditColor.h"
#include "table/ui/TfrmGrid.h"

TEST(Startup, CreatesEveryWindowWithThePageWindowInsideTheMainWindow) {
  ScriptedDialogs dialogs;
  MemoryPreferenceStore store;
  // The width has to be stored before CreateWindows runs, because the page is laid out during
  // creation: 4 inches must already show up as 4 times the pixels per inch.
  WriteDouble(store, kUserPreferencesKey, "PageWidth", 4.0);
  DocumentModel model;
  EditorState state;
  Shell ws{model, state};
  ws.ctx.services.dialogs = &dialogs;
  ws.ctx.services.settings = &store;
  CreateWindows(ws);
  ASSERT_TRUE(ws.frmMain && ws.frmSetClock && ws.frmClock && ws.AboutBox && ws.frmSetPage && ws.frmGrid &&
              ws.frmEditColor);
  EXPECT_EQ(ws.frmClock->parentWidget(), ws.frmMain->ClientArea());
  EXPECT_EQ(ws.frmClock->pos(), QPoint(25, 65));
  EXPECT_EQ(state.PagePixelSize().width(), 4 * ws.frmMain->PixelsPerInch());  // laid out at creation
  EXPECT_TRUE(ws.frmGrid->isWindow());
  EXPECT_EQ(ws.frmSetPage->parentWidget(), ws.frmMain);
  EXPECT_EQ(ws.frmGrid->findChildren<TfrmEditColor*>().size(), 1);  // one colour dialog, start-up's
  // The object dialogs, in start-up order among the main window's children.
  const QObjectList& kids = ws.frmMain->children();
  const QObject* order[] = {ws.frmSetPage, ws.frmEditMemo, ws.frmEditThisLine, ws.frmEditThisMemo, ws.frmEditLine};
  // Comparing neighbours is enough to fix the order of all five, and other children may lie
  // between them.
  for (size_t i = 1; i < std::size(order); ++i) {
    ASSERT_NE(order[i], nullptr);
    EXPECT_LT(kids.indexOf(order[i - 1]), kids.indexOf(order[i])) << i;
  }
  // Taking the windows down clears their pointers in the shell but leaves the services, which the
  // test owns, in place.
  DestroyWindows(ws);
  EXPECT_EQ(ws.frmMain, nullptr);
  EXPECT_EQ(ws.ctx.services.settings, &store);
}

TEST(Splash, IsABlackBorderlessWindowOnTopThatHidesItselfOnce) {
  TSplash splash;
  EXPECT_EQ(splash.size(), QSize(333, 179));
  EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(splash.Timer->interval(), 3000);
  EXPECT_TRUE(splash.Timer->isSingleShot());
  EXPECT_EQ(splash.Timer->timerType(), Qt::PreciseTimer);  // never early
  EXPECT_TRUE(splash.Timer->isActive());                   // it starts with the window

  splash.show();
  // The samples avoid the text: x = 8 lies just inside the left frame, x = 2 within it, and (166,
  // 2) in the middle of the top frame.
  const QImage picture = splash.grab().toImage();
  EXPECT_EQ(picture.pixelColor(8, 100), QColor(Qt::black));
  EXPECT_EQ(picture.pixelColor(2, 100), QColor(0xC0, 0xC0, 0xC0));  // the 4-pixel frame
  EXPECT_EQ(picture.pixelColor(166, 2), QColor(0xC0, 0xC0, 0xC0));

  QSignalSpy finished(&splash, &TSplash::Finished);
  // One millisecond replaces the three seconds to keep the test short. The spy is connected first
  // so that the signal cannot be missed.
  splash.Timer->setInterval(1);
  splash.Timer->start();
  ASSERT_TRUE(finished.wait(5000));
  EXPECT_TRUE(splash.Done());
  EXPECT_FALSE(splash.isVisible());
  EXPECT_FALSE(splash.Timer->isActive());
}

TEST(AboutBox, ShowsNameVersionMakerAndClosesWithOK) {
  DocumentModel model;
  EditorState state;
  Shell ws{model, state};
  TAboutBox box(ws.ctx);
  EXPECT_EQ(box.ProductName->text(), "Sektorix");
  EXPECT_TRUE(box.Version->text().contains(QStringLiteral("0.")));
  for (QLabel* line : {box.Copyright, box.Comments, box.Contact}) EXPECT_FALSE(line->text().isEmpty());
  box.show();
  QSignalSpy accepted(&box, &QDialog::accepted);
  box.OKButton->click();
  EXPECT_EQ(accepted.count(), 1);
}
