/*
 * Drives the main window as a user would, through menus, tool buttons, scroll bars, resizing,
 * wheel and closing, and reads the results from the editor state, the document model and the
 * preference store. Each test starts with Create, which builds and shows the window and runs its
 * layout once; values meant to be loaded at start-up go into the store or model before that call.
 * The scroll position is checked in several places at once, since bars, rulers, page objects and
 * editor state have to agree. Dialogs and help requests are recorded instead of shown, so tests
 * can script answers and read back the messages.
 */
#include "app/ui/TfrmMain.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "ScriptedDialogs.h"
#include "WindowCaption.h"
#include "app/Shell.h"
#include "app/ui/TAboutBox.h"
#include "clock/ui/TfrmSetPage.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "objects/ui/TfrmClock.h"
#include "page/PageLayout.h"
#include "platform/ContextHelp.h"
#include "platform/HelpViewer.h"

namespace {
// Owns everything the window refers to. The members outlive the window because TearDown deletes it
// before they are destroyed.
class MainWindow : public ::testing::Test {
 protected:
  ScriptedDialogs dialogs;
  MemoryPreferenceStore store;
  RecordingHelpViewer help;
  DocumentModel model;
  EditorState state;
  Shell ws{model, state};

  // The services are set here rather than in Create, so that Reset can attach them again for a
  // second window in the same test.
  void SetUp() override {
    ws.ctx.services.dialogs = &dialogs;
    ws.ctx.services.settings = &store;
    ws.ctx.services.help = &help;
  }
  // Deleting the main window also deletes its Qt children, among them the page window and the page
  // dialog, so those must not be deleted separately. A null pointer is fine here.
  void TearDown() override { delete ws.frmMain; }

  // The main window with its page window, shown at a client size that makes
  // the page scroll both ways.
  void Create(bool withPageDialog = true) {
    // The main window comes first because the other two take it, or its client area, as their
    // parent.
    ws.frmMain = new TfrmMain(ws.ctx);
    ws.frmClock = new TfrmClock(ws.ctx, ws.frmMain->ClientArea());
    if (withPageDialog) ws.frmSetPage = new TfrmSetPage(ws.ctx, ws.frmMain);
    ws.frmMain->resize(700, 600);
    ws.frmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ws.frmMain));
    // The layout is run once more after the window is exposed, so that the geometry the tests read
    // comes from the size really shown.
    ws.frmMain->FormHousekeep();
  }

  // Drops the window and the stored values, for a fresh start.
  void Reset() {
    // The window goes first, while the objects it uses are still in their old state. ForgetWindows
    // must follow at once, since the shell's pointers now dangle and TearDown or the next Create
    // would work with them.
    delete ws.frmMain;
    ws.ForgetWindows();
    model.ReplaceDocument(Document{});
    SetUp();
    // Cleared last, so that values written by an earlier close cannot become the preferences of
    // the next window.
    store.Values.clear();
  }

  void Put(const char* name, MemoryPreferenceStore::Value v) {
    // Writes past the typed functions of the store, which lets a test plant a value of the wrong
    // type under a known name.
    store.Values[{std::string(kUserPreferencesKey), name}] = std::move(v);
  }
  std::optional<double> StoredDouble(const char* name) { return ReadDouble(store, kUserPreferencesKey, name); }
};

// Flattens a menu into comparable text: a separator becomes "-", and a shortcut is added in
// brackets, as in "&Save [Ctrl+S]". An action without a shortcut gives its bare text.
QStringList Items(QMenu* menu) {
  QStringList out;
  for (QAction* a : menu->actions()) {
    QString s = a->isSeparator() ? QStringLiteral("-") : a->text();
    if (!a->shortcut().isEmpty()) s += QStringLiteral(" [") + a->shortcut().toString() + QStringLiteral("]");
    out << s;
  }
  return out;
}
}  // namespace

TEST_F(MainWindow, MenusCarryTheirCaptionsAndShortcuts) {
  Create();
  TfrmMain& m = *ws.frmMain;
  QStringList titles;
  for (QAction* a : m.menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Zoom", "&Insert", "F&ormat", "&Chart", "&Window", "&Help"}));
  EXPECT_EQ(Items(m.mnuWindow), QStringList({"&Table [Ctrl+T]", "&Next Window [F6]"}));
  EXPECT_EQ(Items(m.mnuFile), QStringList({"&New... [Ctrl+N]", "&Open... [Ctrl+O]", "-", "&Save [Ctrl+S]",
                                           "Save &As...", "-", "&Export...", "-", "&Print... [Ctrl+P]", "-", "E&xit"}));
  // Exit is at index 10 of the eleven entries, so the anchor is the separator at index 9.
  EXPECT_EQ(m.mnuFile->actions().indexOf(m.mniRecentAnchor), m.mnuFile->actions().indexOf(m.mniExit) - 1);
  // Undo and Redo lead the Edit menu; Undo has Undelete's Ctrl+Z.
  EXPECT_EQ(Items(m.mnuEdit),
            QStringList({"&Undo [Ctrl+Z]", "&Redo [Ctrl+Y]", "-", "&Undelete", "-", "&Delete", "&Select All"}));
  EXPECT_EQ(Items(m.mnuZoom), QStringList({"Zoom &In [Ctrl++]", "Zoom &Out [Ctrl+-]", "-", "&50%", "&75%",
                                           "&100% [Ctrl+0]", "150&%", "&200%"}));
  EXPECT_EQ(Items(m.mnuInsert), QStringList({"&Label", "L&ine", "&Picture..."}));
  EXPECT_EQ(Items(m.mnuFormat), QStringList({"&Labels..", "L&ines...", "-", "&Clock...", "&Page..."}));
  EXPECT_EQ(Items(m.mnuHelp), QStringList({"&Contents", "&Getting Started", "-", "&About Sektorix"}));
  // The zoom items show the current factor, so exactly one of the five is checked at the start.
  EXPECT_TRUE(m.mni100->isChecked());
  for (QAction* a : {m.mni50, m.mni75, m.mni150, m.mni200}) EXPECT_FALSE(a->isChecked());
  EXPECT_EQ(Caption(m), "Sektorix");
}

TEST_F(MainWindow, ToolbarButtonsSitAtTheirPlacesAndTheToolsActAsRadioButtons) {
  Create();
  TfrmMain& m = *ws.frmMain;
  EXPECT_EQ(m.pnlTop->height(), 65);
  struct ButtonCase {
    QToolButton* Button;
    int Left;
    const char* Hint;
  };
  // Within each group the buttons step by 25 pixels but are 26 wide, so neighbours share a
  // one-pixel edge: 16, 41, 66, 91. A gap of 31 pixels separates the tools, which end at 117, from
  // the file buttons at 148.
  const ButtonCase buttons[] = {
      {m.btnNormal, 16, "Select"},  {m.btnLabel, 41, "Create Label"}, {m.btnBitmap, 66, "Insert Picture"},
      {m.btnLine, 91, "Draw Line"}, {m.btnNew, 148, "New"},           {m.btnOpen, 173, "Open"},
      {m.btnSave, 198, "Save"},     {m.btnPrint, 223, "Print"}};
  for (const ButtonCase& b : buttons) {
    EXPECT_EQ(b.Button->parentWidget(), m.pnlTop);
    EXPECT_EQ(b.Button->geometry(), QRect(b.Left, 5, 26, 26)) << b.Hint;
    EXPECT_EQ(b.Button->toolTip(), b.Hint);
  }
  EXPECT_TRUE(m.btnNormal->isChecked());
  EXPECT_EQ(state.Tool(), TToolMode::Normal);
  m.btnLine->click();
  EXPECT_TRUE(m.btnLine->isChecked());
  m.btnLine->click();  // a tool stays down when clicked again
  EXPECT_TRUE(m.btnLine->isChecked());
  EXPECT_FALSE(m.btnNormal->isChecked());
  // Only the four tools belong to the group; a file button in it would stay down and release the
  // current tool.
  EXPECT_EQ(m.ToolButtons->buttons().size(), 4);

  EXPECT_EQ(m.cbxZoom->geometry(), QRect(280, 5, 62, 24));
  EXPECT_EQ(m.cbxZoom->font().family(), "Arial");
  EXPECT_EQ(m.cbxZoom->font().pixelSize(), 13);
  EXPECT_FALSE(m.cbxZoom->isEditable());
  // Without tab focus the box is skipped when the user tabs through the window, but other ways of
  // focusing it are not ruled out.
  EXPECT_FALSE(m.cbxZoom->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(m.cbxZoom->toolTip(), "Zoom");
  EXPECT_EQ(m.cbxZoom->count(), 5);
  EXPECT_EQ(m.cbxZoom->currentIndex(), 2);
  EXPECT_EQ(m.cbxZoom->currentText(), "100%");

  // The 25-pixel square fills the corner between the rulers: the horizontal one starts at its
  // right edge, x = 25, and the vertical one at its bottom edge, y = 65.
  EXPECT_EQ(m.pnlFill->geometry(), QRect(0, 40, 25, 25));
  EXPECT_EQ(m.imgHorizRuler->geometry().topLeft(), QPoint(25, 40));
  EXPECT_EQ(m.pnlVertRuler->geometry().topLeft(), QPoint(0, 65));
  EXPECT_EQ(m.pnlVertRuler->width(), 25);
}

TEST_F(MainWindow, HousekeepingPlacesThePageWindowRulersAndScrollBars) {
  Create();
  TfrmMain& m = *ws.frmMain;
  const int cw = m.ClientArea()->width();
  const int ch = m.ClientArea()->height();
  // The page is 8.5 by 11 inches at 96 pixels per inch, hence 816 by 1056. The margins are 42 = 25
  // for the ruler + 17 for the bar, and 82 = 65 for the top panel + 17. Both assertions make sure
  // that the page really overflows, otherwise the scroll ranges below would not apply.
  ASSERT_LT(cw, 816 + 42);
  ASSERT_LT(ch, 1056 + 82);
  EXPECT_EQ(state.PagePixelSize().width(), 816);
  EXPECT_EQ(state.PagePixelSize().height(), 1056);
  EXPECT_EQ(ws.frmClock->geometry(), QRect(25, 65, cw - 42, ch - 82));
  EXPECT_EQ(m.sbrHoriz->geometry(), QRect(25, ch - 17, cw - 42, 17));
  EXPECT_EQ(m.sbrVert->geometry(), QRect(cw - 17, 65, 17, ch - 82));
  // The range is the hidden part of the page. With a client width of 700, 658 pixels are visible
  // and 816 - 658 = 158 remain to scroll.
  EXPECT_EQ(m.sbrHoriz->maximum(), 816 - cw + 42);
  EXPECT_EQ(m.sbrVert->maximum(), 1056 - ch + 82);
  EXPECT_EQ(m.imgVertRuler->height(), m.rlrVert.Length);
  EXPECT_EQ(m.imgHorizRuler->width(), m.rlrHoriz.Length);
  // The ruler covers the page and 17 pixels more, 1073 here, or the screen height where that is
  // larger; a screen 1080 pixels high gives 1080.
  EXPECT_EQ(m.rlrVert.Length, std::max(17 + 1056, m.screen()->size().height()));
  EXPECT_EQ(m.imgHorizRuler->pixmap().size(), QSize(m.rlrHoriz.Length, 25));
}

TEST_F(MainWindow, ScrollingShiftsThePageContentAndTheRulerImagesOnly) {
  Create();
  TfrmMain& m = *ws.frmMain;
  // Scrolling moves the children of the page window, not the window itself, so a plain label is
  // enough to observe it.
  auto* object = new QLabel(QStringLiteral("label"), ws.frmClock);
  object->setGeometry(100, 50, 120, 30);
  const QPoint clockAt = ws.frmClock->pos();
  // Copies of a pixmap share one cache key until the picture is changed, so an equal key later
  // proves that the ruler was only moved.
  const QPixmap ruler = m.imgVertRuler->pixmap();

  m.sbrVert->setValue(30);
  EXPECT_EQ(object->pos(), QPoint(100, 20));
  EXPECT_EQ(m.imgVertRuler->y(), -30);
  EXPECT_EQ(state.Scroll().y(), 30);
  EXPECT_EQ(ws.frmClock->pos(), clockAt);
  EXPECT_EQ(m.imgVertRuler->pixmap().cacheKey(), ruler.cacheKey());  // moved, not redrawn
  m.sbrHoriz->setValue(12);
  EXPECT_EQ(object->pos(), QPoint(88, 20));
  // The horizontal image rests at x = 25, beside the corner square, so a scroll of 12 puts it at
  // 13. The vertical image rests at 0.
  EXPECT_EQ(m.imgHorizRuler->x(), 25 - 12);

  m.sbrVert->setValue(0);
  m.sbrHoriz->setValue(0);
  EXPECT_EQ(object->pos(), QPoint(100, 50));
  EXPECT_EQ(m.imgVertRuler->y(), 0);
  EXPECT_EQ(m.imgHorizRuler->x(), 25);

  // Back to the origin in one step, and only once.
  m.sbrVert->setValue(40);
  // The label is now at (80, 10). Adding the offset back once gives (100, 50); adding it once per
  // bar would overshoot to (120, 90).
  m.sbrHoriz->setValue(20);
  m.ResetPageScroll();
  EXPECT_EQ(object->pos(), QPoint(100, 50));
  EXPECT_EQ(m.sbrVert->value(), 0);
  EXPECT_EQ(m.sbrHoriz->value(), 0);
  EXPECT_EQ(state.Scroll().x(), 0);
  EXPECT_EQ(state.Scroll().y(), 0);
  EXPECT_EQ(m.imgVertRuler->y(), 0);
  EXPECT_EQ(m.imgHorizRuler->x(), 25);
}

TEST_F(MainWindow, ResizeKeepsTheScrollUnlessMaximized) {
  Create();
  TfrmMain& m = *ws.frmMain;
  auto* object = new QLabel(ws.frmClock);
  object->move(10, 100);
  m.sbrVert->setValue(30);
  // A smaller window lengthens the scroll range, so the position 30 stays valid and nothing has to
  // be pulled back.
  m.resize(690, 590);
  QApplication::processEvents();
  EXPECT_EQ(state.Scroll().y(), 30);
  EXPECT_EQ(object->y(), 70);
  m.showMaximized();
  // Maximizing may be carried out later by the window system, so the state and the scroll position
  // are polled instead of read once.
  QTRY_VERIFY(m.isMaximized());
  QTRY_COMPARE(state.Scroll().y(), 0);
  EXPECT_EQ(object->y(), 100);
}

// A window that grows shortens the scroll range; a position beyond the new
// end comes back to it, and the page content and the ruler follow it there.
TEST_F(MainWindow, GrowingPastTheScrolledPartBringsContentAndRulerBackWithTheBar) {
  Create();
  TfrmMain& m = *ws.frmMain;
  auto* object = new QLabel(ws.frmClock);
  object->move(10, 700);
  const int vertEnd = m.sbrVert->maximum();
  const int horzEnd = m.sbrHoriz->maximum();
  m.sbrVert->setValue(vertEnd);
  m.sbrHoriz->setValue(horzEnd);
  // The window grows by 100 pixels across and 300 down. Where the client area is as wide as the
  // window, the horizontal range shrinks from 158 to 58, so the bar must end at its new maximum
  // and not at zero.
  m.resize(800, 900);
  QApplication::processEvents();
  ASSERT_LT(m.sbrVert->value(), vertEnd);
  ASSERT_LT(m.sbrHoriz->value(), horzEnd);
  EXPECT_GT(m.sbrHoriz->value(), 0);
  EXPECT_EQ(state.Scroll().y(), m.sbrVert->value());
  EXPECT_EQ(state.Scroll().x(), m.sbrHoriz->value());
  EXPECT_EQ(object->pos(), QPoint(10 - state.Scroll().x(), 700 - state.Scroll().y()));
  EXPECT_EQ(m.imgVertRuler->y(), -state.Scroll().y());
  EXPECT_EQ(m.imgHorizRuler->x(), 25 - state.Scroll().x());
}

// The editor's scroll position is the one the view shows: a drag's edge
// steps move the bars, the rulers and the page's objects with it, and stop
// at either end of the range.
TEST_F(MainWindow, EdgeStepsOfTheEditorScrollMoveBarsRulersAndObjectsAndStopAtTheEnds) {
  Create();
  TfrmMain& m = *ws.frmMain;
  auto* object = new QLabel(ws.frmClock);
  object->move(10, 700);
  const QPoint end = state.ScrollMaximum();
  // The editor state keeps its own copy of the range, and it has to match the bars for the edge
  // steps to stop in the right place.
  ASSERT_EQ(end, QPoint(m.sbrHoriz->maximum(), m.sbrVert->maximum()));
  ASSERT_GT(end.x(), 0);
  state.ScrollStep(-1, -1);  // at the origin already
  EXPECT_EQ(state.Scroll(), QPoint(0, 0));
  state.ScrollTo({end.x() - 1, 5});
  // Each step moves one pixel per axis, and the axes are limited separately: x reaches its end on
  // the first step and stays, while y still goes from 5 to 4 to 3.
  state.ScrollStep(+1, -1);
  state.ScrollStep(+1, -1);  // past the end: stays there
  EXPECT_EQ(state.Scroll(), QPoint(end.x(), 3));
  EXPECT_EQ(QPoint(m.sbrHoriz->value(), m.sbrVert->value()), state.Scroll());
  EXPECT_EQ(object->pos(), QPoint(10, 700) - state.Scroll());
  EXPECT_EQ(m.imgVertRuler->y(), -3);
  EXPECT_EQ(m.imgHorizRuler->x(), 25 - end.x());
  m.ResetPageScroll();
  EXPECT_EQ(object->pos(), QPoint(10, 700));
  EXPECT_EQ(QPoint(m.sbrHoriz->value(), m.sbrVert->value()), QPoint(0, 0));
}
TEST_F(MainWindow, PreferencesOfTheWrongTypeFallBackEachOnItsOwn) {
  Put("PageWidth", std::int32_t{8});          // an integer, not an 8-byte double
  Put("PageHeight", PreferenceBytes(4, 0));   // too short
  Put("PrintOrientation", std::string("1"));  // text
  Create();
  // None of the three values can be used, so the page is the default: 8.5 by 11 inches,
  // orientation 0.
  EXPECT_EQ(model.Doc().Page, (PageSettings{8.5f, 11.0f, 0}));

  Reset();
  WriteDouble(store, kUserPreferencesKey, "PageHeight", 14.0);
  store.WriteInteger(kUserPreferencesKey, "PrintOrientation", 1);
  // The width is readable as a number but stored as text, so it is refused. The height and
  // orientation beside it are still taken, which gives 14 * 96 = 1344 pixels.
  Put("PageWidth", std::string("8.27"));
  Create();
  EXPECT_EQ(model.Doc().Page, (PageSettings{8.5f, 14.0f, 1}));
  EXPECT_EQ(state.PagePixelSize().height(), 1344);
}

TEST_F(MainWindow, ClosingWritesThePageDialogsFieldsOrElseThePage) {
  Create();
  // Only the dialog's fields change here, not the document's page, so finding 7 by 9.5 in the
  // store shows which source the close has used.
  ws.frmSetPage->SetFields({7.0f, 9.5f, 1});
  EXPECT_TRUE(ws.frmMain->close());
  EXPECT_EQ(StoredDouble("PageWidth"), 7.0);
  EXPECT_EQ(StoredDouble("PageHeight"), 9.5);
  EXPECT_EQ(store.ReadInteger(kUserPreferencesKey, "PrintOrientation"), 1);
  EXPECT_TRUE(dialogs.Messages.empty());

  // Without the dialog the page in use is written.
  Reset();
  Create(false);
  // Set after the window exists, so the stored 5 by 6 can only come from the model at closing
  // time.
  model.TakeStartupPage({5.0f, 6.0f, 0});
  EXPECT_TRUE(ws.frmMain->close());
  EXPECT_EQ(StoredDouble("PageWidth"), 5.0);
  EXPECT_EQ(StoredDouble("PageHeight"), 6.0);

  Reset();
  Create();
  // A failed write must not keep the window open: close still succeeds, and the failure is
  // reported in one message however many values were to be written.
  store.FailWrites = true;
  EXPECT_TRUE(ws.frmMain->close());
  // Preferences that did not reach their file are told once, at the end.
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "Your preferences could not be saved.\nwrites fail");
  EXPECT_EQ(dialogs.Messages[0].Icon, MsgIcon::Error);
}

TEST_F(MainWindow, CancellingTheSaveQuestionKeepsTheProgramRunningAndLayingOut) {
  Create();
  TfrmMain& m = *ws.frmMain;
  // The question is asked only for a modified document; the unmodified ones closed in the test
  // above produce no message of this kind.
  model.SetModified(true);
  dialogs.Answers = {MsgResult::Cancel};
  EXPECT_FALSE(m.close());
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "Do you want to save changes to Untitled.sek?");
  EXPECT_EQ(dialogs.Messages[0].Caption, "Sektorix");
  EXPECT_EQ(dialogs.Messages[0].Icon, MsgIcon::Warning);
  EXPECT_EQ(dialogs.Messages[0].Buttons, MsgButtons::YesNoCancel);
  EXPECT_TRUE(m.isVisible());
  EXPECT_FALSE(m.Closing);
  EXPECT_TRUE(model.Modified());
  // Preferences are written only when the close goes through, so a cancelled one leaves the store
  // empty.
  EXPECT_TRUE(store.Values.empty());

  // Closing has to be false again after the refusal, because a window that believes it is closing
  // no longer lays out its page.
  m.resize(500, 400);
  QApplication::processEvents();
  EXPECT_EQ(ws.frmClock->width(), m.ClientArea()->width() - 42);

  // Yes, then a cancelled save dialog: the program stays, changes and all.
  dialogs.Answers = {MsgResult::Yes};
  EXPECT_FALSE(m.close());
  EXPECT_TRUE(model.Modified());
}

TEST_F(MainWindow, AnsweringNoClosesWithoutSavingAndStopsTheLayout) {
  Create();
  TfrmMain& m = *ws.frmMain;
  model.SetModified(true);
  model.SetDocumentFileName(QStringLiteral("/tmp/week.sek"));
  bool closed = false;
  QObject::connect(&m, &TfrmMain::Closed, [&] { closed = true; });
  dialogs.Answers = {MsgResult::No};
  EXPECT_TRUE(m.close());
  EXPECT_TRUE(closed);
  EXPECT_TRUE(m.Closing);
  EXPECT_EQ(dialogs.Messages.at(0).Text, "Do you want to save changes to /tmp/week.sek?");
  EXPECT_EQ(StoredDouble("PageWidth"), 8.5);

  // The closed window is hidden but still exists. Closing stays true, so showing and resizing it
  // must leave the page window at the old geometry, unlike after a cancelled close.
  const QRect page = ws.frmClock->geometry();
  m.show();
  m.resize(400, 300);
  QApplication::processEvents();
  EXPECT_EQ(ws.frmClock->geometry(), page);
}

TEST_F(MainWindow, HelpAboutAndUnreadableDocuments) {
  Create();
  TfrmMain& m = *ws.frmMain;
  m.mniContents->trigger();
  EXPECT_EQ(help.LastRequest, "contents");
  m.mniGettingStarted->trigger();
  EXPECT_EQ(help.LastRequest, "topic:CREATE_CLOCK");

  // Create does not make the about box, so it is added here, with the main window as parent to
  // have it deleted in TearDown.
  ws.AboutBox = new TAboutBox(ws.ctx, &m);
  m.mniAbout->trigger();
  ASSERT_EQ(dialogs.ModalsRun.size(), 1u);
  EXPECT_EQ(dialogs.ModalsRun[0], ws.AboutBox);

  // A failed open must not touch the current document: name, caption and modified flag are all as
  // before.
  EXPECT_FALSE(m.OpenFile(QStringLiteral("/nonexistent/week.sek")));
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "Cannot open /nonexistent/week.sek\nno such file");
  EXPECT_EQ(dialogs.Messages[0].Icon, MsgIcon::Error);
  EXPECT_EQ(model.DocumentFileName(), "");
  EXPECT_EQ(Caption(m), "Sektorix");
  EXPECT_FALSE(model.Modified());
}

// The page passes the wheel on to its parent, the client area (a test's event
// is not passed on, so it goes to the client area directly).
TEST_F(MainWindow, TheWheelOverThePageScrollsIt) {
  Create();
  TfrmMain& m = *ws.frmMain;
  const QPoint over(100, 100);
  // An angle delta of -120 is one notch of an ordinary wheel towards the user, which scrolls down.
  QWheelEvent down(over, ws.frmClock->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(m.ClientArea(), &down);
  EXPECT_GT(m.sbrVert->value(), 0);
  EXPECT_EQ(state.Scroll().y(), m.sbrVert->value());
  // The same vertical notch with Shift held scrolls sideways instead.
  QWheelEvent right(over, ws.frmClock->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ShiftModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(m.ClientArea(), &right);
  EXPECT_GT(m.sbrHoriz->value(), 0);
}

TEST_F(MainWindow, F1ShowsTheHelpOfTheWindowOrOfTheZoomBox) {
  Create();
  TfrmMain& m = *ws.frmMain;
  EXPECT_EQ(HelpContextOf(&m), 103);
  EXPECT_EQ(HelpContextOf(m.cbxZoom), 102);
  EXPECT_EQ(HelpContextOf(m.sbrVert), 103);  // controls without their own take the window's
}

// The Chart menu lays out labels on the open document through the model:
// a run again replaces what it made, the page shows the new objects, and the
// numerals' captions follow the scale's marks.
TEST_F(MainWindow, TheChartMenuLabelsTheWedgesAndTheDial) {
  // Three events of 2, 5 and 5 hours fill the twelve-hour dial without a gap. The document is put
  // in place before the window is created.
  Document doc;
  doc.Clock.Scale = tsHourMin;
  for (int n = 1; n <= 3; ++n) {
    EventRow& r = doc.Table.Row(n);
    r.Start = n == 1 ? "00:00" : n == 2 ? "02:00" : "07:00";
    r.Stop = n == 1 ? "02:00" : n == 2 ? "07:00" : "12:00";
    r.Event = n == 1 ? "Early" : n == 2 ? "Day" : "Late";
  }
  model.ReplaceDocument(doc);
  Create();
  TfrmMain& m = *ws.frmMain;
  EXPECT_EQ(Items(m.mnuChart), QStringList({"&Label the Wedges", "Dial &Numerals", "Le&gend"}));
  // The numerals' captions are read after the Chart menu has been opened, here and again at the
  // end, where the scale has changed in between.
  m.mnuChart->popup(QPoint(0, 0));
  EXPECT_EQ(Items(m.mnuNumerals), QStringList({"Every &Hour", "Every &3 Hours"}));
  m.mnuChart->hide();

  m.mniLabelWedges->trigger();
  // Each event gets one label and one line, in table order, so index 1 is "Day".
  ASSERT_EQ(model.Doc().Labels.size(), 3u);
  EXPECT_EQ(model.Doc().Lines.size(), 3u);
  EXPECT_TRUE(model.Modified());
  EXPECT_EQ(model.Doc().Labels[1].Lines, std::vector<std::string>{"Day"});
  // In the label defaults' look, sized to the text in its font.
  EXPECT_EQ(model.Doc().Labels[1].Font.Height, -16);
  EXPECT_GT(model.Doc().Labels[1].Width, 20);
  EXPECT_LT(model.Doc().Labels[1].Width, 60);
  m.mniNumeralsThird->trigger();
  m.mniLabelWedges->trigger();
  // Four numerals and three wedge labels. Labelling again removes the old wedge labels and appends
  // new ones, so the numerals move up to 0 to 3 and "Early" lands at 4.
  ASSERT_EQ(model.Doc().Labels.size(), 7u);
  EXPECT_EQ(model.Doc().Labels[0].Lines, std::vector<std::string>{"3"});
  EXPECT_EQ(model.Doc().Labels[4].Lines, std::vector<std::string>{"Early"});
  EXPECT_EQ(model.Doc().Lines.size(), 3u);
  m.mniNumeralsEvery->trigger();
  // The twelve hourly numerals replace the four earlier ones instead of joining them: 3 + 12 = 15.
  EXPECT_EQ(model.Doc().Labels.size(), 15u);
  // The legend: a swatch and a label per event; a run again replaces it.
  for (int run = 0; run < 2; ++run) {
    m.mniLegend->trigger();
    ASSERT_EQ(model.Doc().Labels.size(), 18u);
    EXPECT_EQ(model.Doc().Pictures.size(), 3u);
  }
  // The legend's labels come last, at 15 to 17. "Day" runs from 02:00 to 07:00, hence 05:00.
  EXPECT_EQ(model.Doc().Labels[16].Lines, std::vector<std::string>{"Day (05:00)"});
  EXPECT_EQ(model.UndoName(), "Legend");

  Document minutes = model.Doc();
  minutes.Clock.Scale = tsMinSec;
  model.ReplaceDocument(minutes);
  m.mnuChart->popup(QPoint(0, 0));
  EXPECT_EQ(Items(m.mnuNumerals), QStringList({"Every &5 Minutes", "Every &15 Minutes"}));
  m.mnuChart->hide();
}
