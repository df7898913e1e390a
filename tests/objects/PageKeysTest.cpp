// The keyboard on the page: which object the Delete key and the Edit menu's
// shortcuts act on, and where the keyboard focus goes when the user leaves a
// label for the page, a menu or another window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "PageWindowFixture.h"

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

}  // namespace
