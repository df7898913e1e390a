// The keyboard on the page: which object the Delete key and the Edit menu's
// shortcuts act on, where the keyboard focus goes when the user leaves a
// label for the page, a menu or another window, and the page's objects
// selected, moved, opened and made without the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "PageWindowFixture.h"
#include "objects/ui/TfrmEditLine.h"
#include "objects/ui/TfrmEditMemo.h"

using namespace page_window;

namespace {

class PageKeys : public PageWindow {
 protected:
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : ws.frmMain;
    QTest::keyClick(target, key, mods);
  }
  void Click(int component, QPoint at) {
    page->ObjectMouseDown(component, Qt::LeftButton, Qt::LeftButton, Screen(at));
    page->ObjectMouseUp(component, Qt::LeftButton, Screen(at));
  }
};

TEST_F(PageKeys, DeleteTakesTheObjectThatShowsHandlesAndCtrlZBringsItBack) {
  struct Case {
    const char* Name;
    bool Picture;
  } cases[] = {{"a picture", true}, {"a line", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Document doc;
    if (c.Picture)
      doc.Pictures = {Picture(100, 100, 60, 60)};
    else
      doc.Lines = {Line({100, 100}, {200, 150})};
    Load(doc);
    ws.frmMain->activateWindow();
    const QPoint on = c.Picture ? QPoint(130, 130) : QPoint(150, 125);
    ASSERT_EQ(page->ObjectAt(on), 0);
    Click(0, on);
    ASSERT_EQ(page->HandleOwner(), 0);
    ASSERT_TRUE(state.Selection().empty());
    Key(Qt::Key_Delete);
    EXPECT_FALSE(c.Picture ? Doc().Pictures[0].Visible : Doc().Lines[0].Visible);
    EXPECT_EQ(page->HandleOwner(), -1);
    // The Edit menu has not been opened since: its shortcut works at once.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(c.Picture ? Doc().Pictures[0].Visible : Doc().Lines[0].Visible);
  }
}

TEST_F(PageKeys, ABandTakesTheFocusFromALabelSoThatDeleteDeletes) {
  ws.frmMain->activateWindow();
  ws.frmMain->btnLabel->click();
  DragOnPage({{100, 60}, {300, 110}});
  ASSERT_EQ(Doc().Labels.size(), 1u);
  ASSERT_EQ(page->WorkedLabel(), 0);
  ASSERT_TRUE(page->LabelEditorWidget()->isAncestorOf(QApplication::focusWidget()));
  QTest::keyClicks(QApplication::focusWidget(), "Hello");
  DragOnPage({{80, 40}, {320, 130}});
  ASSERT_EQ(state.Selection(), (std::vector<int>{0}));
  EXPECT_FALSE(page->LabelEditorWidget()->isAncestorOf(QApplication::focusWidget()));
  Key(Qt::Key_Delete);
  EXPECT_FALSE(Doc().Labels[0].Visible);
  EXPECT_EQ(Doc().Labels[0].Lines, (std::vector<std::string>{"Hello"}));
}

TEST_F(PageKeys, ALabelKeepsTextEditingWhileTheFocusIsInAMenuOrAnotherWindow) {
  Document doc;
  doc.Labels = {Label(50, 50, 200, 40), Label(50, 150, 200, 40)};
  Load(doc);
  ws.frmMain->activateWindow();
  TClockMemo* memo = page->WorkOnLabel(0);
  QTest::mouseDClick(memo, Qt::LeftButton, {}, QPoint(10, 10));
  ASSERT_TRUE(memo->TextEditing());

  // A menu opened from the menu bar, and a dialog such as Save As's.
  ws.frmMain->mnuFile->popup(ws.frmMain->mapToGlobal(QPoint(10, 10)));
  QTRY_VERIFY(ws.frmMain->mnuFile->isVisible());
  ws.frmMain->mnuFile->close();
  QDialog dialog(ws.frmMain);
  dialog.show();
  dialog.activateWindow();
  QTRY_VERIFY(QApplication::activeWindow() == &dialog);
  dialog.close();
  ws.frmMain->activateWindow();
  QTRY_VERIFY(QApplication::activeWindow() == ws.frmMain);
  EXPECT_TRUE(memo->TextEditing());
  EXPECT_EQ(Doc().Labels[0].Cursor, crIBeam);

  // The focus going to another label of the page ends it.
  page->WorkOnLabel(1)->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(memo->TextEditing());
  EXPECT_EQ(Doc().Labels[0].Cursor, crHandMove);
}

// Ids, as loaded: the label 0, the picture 1, the line 2; the page reads them
// line, picture, label from the top.
Document ThreeObjects() {
  Document doc;
  doc.Labels = {Label(50, 400, 120, 30)};
  doc.Pictures = {Picture(300, 200, 60, 60)};
  doc.Lines = {Line({100, 100}, {200, 150})};
  return doc;
}

TEST_F(PageKeys, TabWalksTheObjectsInReadingOrderAndTheFocusShows) {
  Document doc = ThreeObjects();
  doc.Pictures[0].Tag = kTagMultiSelected;  // banded before
  ws.frmMain->activateWindow();
  ws.frmMain->pnlTop->setFocus();
  // A click gives the page the focus without showing it; a key shows it.
  QTest::mouseClick(page->Surface(), Qt::LeftButton, {}, QPoint(600, 40));
  ASSERT_TRUE(page->hasFocus());
  EXPECT_FALSE(page->Overlay()->FocusFrame());
  Load(doc);
  ASSERT_EQ(state.Selection(), (std::vector<ObjectId>{1}));

  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int selected;
  } const steps[] = {
      {Qt::Key_Tab, {}, 0},  // on from the band's picture
      {Qt::Key_Tab, {}, 2},  // round again
      {Qt::Key_Tab, {}, 1}, {Qt::Key_Tab, {}, 0}, {Qt::Key_Tab, Qt::ShiftModifier, 1}, {Qt::Key_Backtab, {}, 2},
  };
  for (const Step& step : steps) {
    Key(step.key, step.mods);
    EXPECT_EQ(page->HandleOwner(), step.selected);
    EXPECT_TRUE(page->hasFocus()) << "a label chosen with Tab does not take the keys";
  }
  EXPECT_TRUE(page->Overlay()->FocusFrame());
  // As a click would, the first Tab took the band's marks away.
  EXPECT_TRUE(state.Selection().empty());
  EXPECT_EQ(Doc().Pictures[0].Tag, kTagPlain);
}

TEST_F(PageKeys, TabBringsAnObjectOutOfViewIntoIt) {
  Document doc;
  doc.Pictures = {Picture(10, 10, 60, 60), Picture(700, 1000, 40, 40)};
  Load(doc);
  ws.frmMain->activateWindow();
  page->setFocus(Qt::TabFocusReason);
  const QRect view(page->ScrollOffset(), page->size());
  ASSERT_FALSE(view.contains(QRect(700, 1000, 40, 40))) << "the fixture's window shows the whole page";
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  ASSERT_EQ(page->HandleOwner(), 1);
  EXPECT_TRUE(QRect(page->ScrollOffset(), page->size()).contains(QRect(700, 1000, 40, 40)));
  EXPECT_EQ(page->ScrollOffset(), state.Scroll());
  // The handles sit on the picture where the view now shows it.
  EXPECT_TRUE(page->rect().contains(HandlePos(hdN)));
}

TEST_F(PageKeys, ArrowKeysMoveTheSelectionAndEachRunIsOneStep) {
  Document doc;
  doc.Pictures = {Picture(100, 100, 60, 60), Picture(4, 300, 60, 60)};
  Load(doc);
  ws.frmMain->activateWindow();
  page->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Tab);
  ASSERT_EQ(page->HandleOwner(), 0);
  const QPoint handle = HandlePos(hdN);
  for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up}) Key(k);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(Doc().Pictures[0].Left, 103);
  EXPECT_EQ(Doc().Pictures[0].Top, 119);
  EXPECT_EQ(HandlePos(hdN), handle + QPoint(3, 19));
  EXPECT_TRUE(model.Modified());
  EXPECT_EQ(model.UndoName(), "Move");

  // The next object, and its own run, held at the page's left edge.
  Key(Qt::Key_Tab);
  ASSERT_EQ(page->HandleOwner(), 1);
  Key(Qt::Key_Left, Qt::ShiftModifier);
  Key(Qt::Key_Left);
  EXPECT_EQ(Doc().Pictures[1].Left, 0);
  model.Undo();
  EXPECT_EQ(Doc().Pictures[1].Left, 4);
  EXPECT_EQ(Doc().Pictures[0].Left, 103);
  model.Undo();
  EXPECT_EQ(Doc().Pictures[0].Left, 100);
  EXPECT_EQ(Doc().Pictures[0].Top, 100);
  EXPECT_FALSE(model.CanUndo());

  // Objects selected together move together.
  page->mniSelectAllClick();
  ASSERT_EQ(state.Selection().size(), 2u);
  page->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Down);
  EXPECT_EQ(Doc().Pictures[0].Top, 101);
  EXPECT_EQ(Doc().Pictures[1].Top, 301);
}

TEST_F(PageKeys, TheInsertMenuMakesTheToolsObjectsInTheMiddleOfTheView) {
  ws.frmMain->activateWindow();
  ws.frmMain->mniInsertLabel->trigger();
  ASSERT_EQ(Doc().Labels.size(), 1u);
  EXPECT_TRUE(model.Modified());
  EXPECT_TRUE(ws.frmMain->btnNormal->isChecked());
  const LabelRecord& label = Doc().Labels[0];
  const QRect view = QRect(page->ScrollOffset(), page->size()) & QRect(QPoint(0, 0), state.PagePixelSize());
  const QRect box(label.Left, label.Top, label.Width, label.Height);
  EXPECT_TRUE(view.contains(box));
  EXPECT_LE((box.center() - view.center()).manhattanLength(), 2);
  EXPECT_EQ(box.width(), 50);  // as a click with the tool makes it
  const ObjectId id = model.IdOf({ObjectKind::Label, 0});
  ASSERT_EQ(page->HandleOwner(), id);

  // The new label takes what is typed; Escape hands the keys to the page.
  ASSERT_TRUE(page->MemoOf(id)->isAncestorOf(QApplication::focusWidget()));
  QTest::keyClicks(QApplication::focusWidget(), "Lunch");
  Key(Qt::Key_Escape);
  EXPECT_TRUE(page->hasFocus());
  EXPECT_EQ(page->HandleOwner(), id);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(Doc().Labels[0].Left, box.left() + 10);
  EXPECT_EQ(Doc().Labels[0].Lines, (std::vector<std::string>{"Lunch"}));

  // A level line an inch long in the default pen; the page keeps the keys.
  ws.frmMain->mniInsertLine->trigger();
  ASSERT_EQ(Doc().Lines.size(), 1u);
  const LineRecord& line = Doc().Lines[0];
  EXPECT_EQ(line.ToX - line.FromX, state.PixelsPerInch() - 1);
  EXPECT_EQ(line.ToY, line.FromY);
  EXPECT_EQ(line.Pen.Color, clBlack);
  EXPECT_EQ(page->HandleOwner(), model.IdOf({ObjectKind::Line, 0}));
  EXPECT_TRUE(page->hasFocus());
  const int top = line.Top;
  Key(Qt::Key_Down);
  EXPECT_EQ(Doc().Lines[0].Top, top + 1);
}

TEST_F(PageKeys, MenuKeysOpenTheObjectsPopupAndEnterItsProperties) {
  ws.frmEditThisMemo = new TfrmEditThisMemo(ws.ctx, ws.frmMain);
  ws.frmEditThisLine = new TfrmEditThisLine(ws.ctx, ws.frmMain);
  Load(ThreeObjects());
  ws.frmMain->activateWindow();
  page->setFocus(Qt::TabFocusReason);
  struct Case {
    ObjectId id;
    QMenu* menu;
    QDialog* properties;  // none: a picture's Properties asks for a new image
  } const cases[] = {
      {0, page->pumLabel, ws.frmEditThisMemo}, {1, page->pumBitmap, nullptr}, {2, page->pumLine, ws.frmEditThisLine}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu->objectName().toStdString());
    while (page->HandleOwner() != c.id) Key(Qt::Key_Tab);
    for (auto [key, mods] : {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
      Key(key, mods);
      QTRY_VERIFY(c.menu->isVisible());
      EXPECT_EQ(page->PopupTarget, c.id);
      c.menu->close();
      page->setFocus(Qt::TabFocusReason);
    }
    dialogs.ModalsRun.clear();
    dialogs.PictureDialogsShown.clear();
    Key(Qt::Key_Return);
    if (c.properties)
      EXPECT_EQ(dialogs.ModalsRun, (std::vector<QDialog*>{c.properties}));
    else
      EXPECT_EQ(dialogs.PictureDialogsShown.size(), 1u);
  }
}

}  // namespace
