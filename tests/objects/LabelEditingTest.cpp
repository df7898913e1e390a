// Labels on the page make their text editors only when the user works with
// one, and a page shown anew starts every label afresh. Checked through what
// the user does: clicks, keys, the wheel, opening another document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "PageWindowFixture.h"

using namespace page_window;

namespace {

class LabelEditing : public PageWindow {
 protected:
  // The widget the keys go to, when it lies in this label.
  static bool KeysGoTo(TClockMemo* memo) { return memo->isAncestorOf(QApplication::focusWidget()); }
  void Click(int label, QPoint at) {
    page->ObjectMouseDown(label, Qt::LeftButton, Qt::LeftButton, Screen(at));
    page->ObjectMouseUp(label, Qt::LeftButton, Screen(at));
  }
  // A wheel turn; true when the widget took it, false when it goes on to
  // the page.
  static bool Wheel(QWidget* w, QPoint at, int delta) {
    QWheelEvent e(at, w->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
  }
};

TEST_F(LabelEditing, OnlyTheLabelTheUserWorksWithHasAnEditor) {
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40), Label(50, 150, 100, 40), Label(50, 250, 100, 40)};
  doc.Labels[2].Cursor = crIBeam;  // saved in text-editing mode
  Load(doc);
  EXPECT_FALSE(page->Memo(0)->HasEditor());
  EXPECT_FALSE(page->Memo(1)->HasEditor());
  EXPECT_TRUE(page->Memo(2)->HasEditor());
  EXPECT_TRUE(page->Memo(2)->TextEditing());

  // A click in move mode: the keys go to the label's text.
  Click(1, {60, 160});
  EXPECT_TRUE(page->Memo(1)->HasEditor());
  EXPECT_TRUE(KeysGoTo(page->Memo(1)));
  EXPECT_FALSE(page->Memo(0)->HasEditor());
  EXPECT_EQ(page->Memo(1)->SavedSelection().Start, 0);

  // The focus reaching a label by other ways.
  page->Memo(0)->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(KeysGoTo(page->Memo(0)));
  QTest::keyClicks(QApplication::focusWidget(), "A");
  EXPECT_EQ(Doc().Labels[0].Lines, (std::vector<std::string>{"Alabel"}));
  EXPECT_EQ(Doc().Labels[1].Lines, (std::vector<std::string>{"label"}));
}

TEST_F(LabelEditing, TabMovesOnToTheNextLabelUnlessTheLabelWantsTabs) {
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40), Label(50, 150, 100, 40)};
  doc.Labels[1].WantTabs = true;
  Load(doc);
  page->Memo(0)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(KeysGoTo(page->Memo(1)));
  EXPECT_EQ(Doc().Labels[0].Lines, (std::vector<std::string>{"label"}));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(KeysGoTo(page->Memo(1)));
  EXPECT_EQ(Doc().Labels[1].Lines, (std::vector<std::string>{"\tlabel"}));
}

TEST_F(LabelEditing, APageShownAnewStartsEveryLabelAfresh) {
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40), Label(80, 60, 100, 40), Label(50, 250, 100, 40)};
  Load(doc);
  // Label 0 typed into, its text selected, raised above label 1 by its handles.
  Click(0, {55, 55});
  QWidget* keys = QApplication::focusWidget();
  QTest::keyClicks(keys, "typed ");
  QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
  ASSERT_TRUE(page->Memo(0)->Editor()->document()->isUndoAvailable());

  doc.Labels.pop_back();
  doc.Labels[0].Lines = {"new text"};
  Load(doc);
  ASSERT_EQ(page->Memo(2), nullptr);
  TClockMemo* memo = page->Memo(0);
  EXPECT_FALSE(memo->HasEditor());
  EXPECT_FALSE(KeysGoTo(memo));
  EXPECT_FALSE(memo->TextEditing());
  EXPECT_EQ(memo->SavedSelection().Length, 0);
  QPlainTextEdit* editor = memo->Editor();
  EXPECT_EQ(editor->toPlainText(), QStringLiteral("new text"));
  EXPECT_FALSE(editor->document()->isUndoAvailable());
  // Label 1 lies above label 0 again, as the later one.
  const QPoint overlap(90, 70);
  EXPECT_TRUE(page->childAt(overlap) == page->Memo(1) || page->Memo(1)->isAncestorOf(page->childAt(overlap)));
}

TEST_F(LabelEditing, KeysInALabelAreItsTextEvenWithObjectsSelected) {
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40)};
  doc.Pictures = {Picture(300, 300, 50, 50, kTagMultiSelected)};
  Load(doc);
  ASSERT_FALSE(page->SelectionList.empty());
  page->Memo(0)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_EQ(Doc().Labels[0].Lines, (std::vector<std::string>{"abel"}));
  EXPECT_TRUE(Doc().Pictures[0].Visible);
  // Elsewhere the key deletes the selection.
  ws.FocusTopPanel();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_FALSE(Doc().Pictures[0].Visible);
}

TEST_F(LabelEditing, ALabelJustUnderTwoLinesHighKeepsShowingItsFirstLine) {
  Document doc;
  doc.Labels = {Label(50, 50, 150, 38)};
  doc.Labels[0].Lines = {};
  Load(doc);
  page->Memo(0)->setFocus();
  QTest::keyClicks(QApplication::focusWidget(), "one");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keyClicks(QApplication::focusWidget(), "two");
  EXPECT_EQ(page->Memo(0)->Editor()->verticalScrollBar()->value(), 0);
  // A third line lies below the box: the text scrolls to the caret.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keyClicks(QApplication::focusWidget(), "three");
  EXPECT_GT(page->Memo(0)->Editor()->verticalScrollBar()->value(), 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(page->Memo(0)->Editor()->verticalScrollBar()->value(), 0);
}

TEST_F(LabelEditing, TheWheelScrollsTextThatOverflowsItsLabelAndElseThePage) {
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40), Label(50, 150, 100, 40)};
  doc.Labels[1].Lines = {"1", "2", "3", "4", "5", "6"};
  Load(doc);
  EXPECT_TRUE(Wheel(page->Memo(1), {10, 10}, -120));
  EXPECT_GT(page->Memo(1)->Editor()->verticalScrollBar()->value(), 0);
  EXPECT_FALSE(Wheel(page->Memo(0), {10, 10}, -120));
}

}  // namespace
