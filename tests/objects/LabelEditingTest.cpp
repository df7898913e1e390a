// Labels on the page make their text editors only when the user works with
// one, and a page shown anew starts every label afresh. Checked through what
// the user does: clicks, keys, the wheel, opening another document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "PageWindowFixture.h"
#include "ui/widgets/StorableTextFilter.h"

using namespace page_window;

namespace {

class LabelEditing : public PageWindow {
 protected:
  // Whether the keys go to this label: the label editor serves it and has
  // the focus.
  bool KeysGoTo(int label) const {
    return page->WorkedLabel() == label && page->LabelEditorWidget()->isAncestorOf(QApplication::focusWidget());
  }
  TClockMemo* Editor() const { return page->LabelEditorWidget(); }
  QPoint In(int label) const { return page->LabelRect(label).topLeft() + QPoint(10, 10); }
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
  EXPECT_EQ(page->WorkedLabel(), 2);
  EXPECT_TRUE(Editor()->HasEditor());
  EXPECT_TRUE(Editor()->TextEditing());

  // A click in move mode: the keys go to the label's text.
  Click(1, {60, 160});
  EXPECT_TRUE(Editor()->HasEditor());
  EXPECT_TRUE(KeysGoTo(1));
  EXPECT_EQ(Editor()->SavedSelection().Start, 0);

  // The focus reaching a label by other ways.
  page->WorkOnLabel(0)->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(KeysGoTo(0));
  QTest::keyClicks(QApplication::focusWidget(), "A");
  EXPECT_EQ(Doc().Labels[0].Lines, (std::vector<std::string>{"Alabel"}));
  EXPECT_EQ(Doc().Labels[1].Lines, (std::vector<std::string>{"label"}));
}

TEST_F(LabelEditing, TabMovesOnToTheNextLabelUnlessTheLabelWantsTabs) {
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40), Label(50, 150, 100, 40)};
  doc.Labels[1].WantTabs = true;
  Load(doc);
  page->WorkOnLabel(0)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(KeysGoTo(1));
  EXPECT_EQ(Doc().Labels[0].Lines, (std::vector<std::string>{"label"}));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(KeysGoTo(1));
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
  ASSERT_TRUE(KeysGoTo(0));
  ASSERT_TRUE(Editor()->Editor()->document()->isUndoAvailable());

  doc.Labels.pop_back();
  doc.Labels[0].Lines = {"new text"};
  Load(doc);
  ASSERT_EQ(page->WorkOnLabel(2), nullptr);
  EXPECT_EQ(page->WorkedLabel(), -1);
  EXPECT_FALSE(Editor()->HasEditor());
  EXPECT_FALSE(KeysGoTo(0));
  EXPECT_FALSE(Editor()->TextEditing());
  EXPECT_EQ(Editor()->SavedSelection().Length, 0);
  QPlainTextEdit* editor = page->WorkOnLabel(0)->Editor();
  EXPECT_EQ(editor->toPlainText(), QStringLiteral("new text"));
  EXPECT_FALSE(editor->document()->isUndoAvailable());
  // Label 1 lies above label 0 again, as the later one.
  EXPECT_EQ(page->ObjectAt(QPoint(90, 70)), 1);
}

TEST_F(LabelEditing, KeysInALabelAreItsTextEvenWithObjectsSelected) {
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40)};
  doc.Pictures = {Picture(300, 300, 50, 50, kTagMultiSelected)};
  Load(doc);
  ASSERT_FALSE(state.Selection().empty());
  page->WorkOnLabel(0)->setFocus();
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
  page->WorkOnLabel(0)->setFocus();
  QTest::keyClicks(QApplication::focusWidget(), "one");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keyClicks(QApplication::focusWidget(), "two");
  EXPECT_EQ(Editor()->Editor()->verticalScrollBar()->value(), 0);
  // A third line lies below the box: the text scrolls to the caret.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keyClicks(QApplication::focusWidget(), "three");
  EXPECT_GT(Editor()->Editor()->verticalScrollBar()->value(), 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(Editor()->Editor()->verticalScrollBar()->value(), 0);
}

TEST_F(LabelEditing, TheWheelScrollsTextThatOverflowsItsLabelAndElseThePage) {
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40), Label(50, 150, 100, 40)};
  doc.Labels[1].Lines = {"1", "2", "3", "4", "5", "6"};
  Load(doc);
  EXPECT_TRUE(Wheel(page->Surface(), In(1), -120));
  ASSERT_EQ(page->WorkedLabel(), 1);
  EXPECT_GT(Editor()->Editor()->verticalScrollBar()->value(), 0);
  EXPECT_FALSE(Wheel(page->Surface(), In(0), -120));
}

TEST_F(LabelEditing, ALabelKeepsItsCaretAndSelectionWhileTheUserWorksElsewhere) {
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40), Label(50, 150, 100, 40), Label(50, 250, 100, 40)};
  Load(doc);
  // Typed into at the start, then a click on another label and back: the
  // next keys go on where the caret was, as a text box of its own keeps it.
  Click(0, In(0));
  QTest::keyClicks(QApplication::focusWidget(), "ab");
  Click(1, In(1));
  Click(0, In(0));
  QTest::keyClicks(QApplication::focusWidget(), "X");
  EXPECT_EQ(Doc().Labels[0].Lines, (std::vector<std::string>{"abXlabel"}));

  // A selection survives the way there and back by Tab and Shift+Tab: typing
  // replaces it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(KeysGoTo(1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(KeysGoTo(0));
  QTest::keyClicks(QApplication::focusWidget(), "Z");
  EXPECT_EQ(Doc().Labels[0].Lines, (std::vector<std::string>{"Z"}));
  EXPECT_EQ(Doc().Labels[1].Lines, (std::vector<std::string>{"label"}));

  // A label never worked on starts with the caret at its start.
  Click(2, In(2));
  QTest::keyClicks(QApplication::focusWidget(), "Y");
  EXPECT_EQ(Doc().Labels[2].Lines, (std::vector<std::string>{"Ylabel"}));
}

TEST_F(LabelEditing, AClickOnALabelSelectedWithOthersGivesItTheKeys) {
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40, kTagMultiSelected), Label(50, 150, 100, 40, kTagMultiSelected),
                Label(300, 300, 100, 40)};
  Load(doc);
  ASSERT_EQ(state.Selection().size(), 2u);
  // A plain click: the selection stays, the keys go to the label's text.
  Click(1, In(1));
  EXPECT_EQ(state.Selection().size(), 2u);
  EXPECT_TRUE(KeysGoTo(1));
  QTest::keyClicks(QApplication::focusWidget(), "A");
  EXPECT_EQ(Doc().Labels[1].Lines, (std::vector<std::string>{"Alabel"}));

  // After a drag of the two together the keys go on where they were.
  PressObject(0, In(0), In(0) + QPoint(30, 0));
  EXPECT_EQ(Doc().Labels[1].Left, 80);
  EXPECT_TRUE(KeysGoTo(0));
  QTest::keyClicks(QApplication::focusWidget(), "B");
  EXPECT_EQ(Doc().Labels[0].Lines, (std::vector<std::string>{"Blabel"}));
}

}  // namespace

// The document keeps Windows-1252 text: a label refuses a character it
// cannot hold, typed, from an input method or pasted, and says which.
TEST_F(LabelEditing, ALabelRefusesCharactersTheDocumentCannotHold) {
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40)};
  Load(doc);
  page->WorkOnLabel(0)->setFocus(Qt::TabFocusReason);
  QWidget* keys = QApplication::focusWidget();
  ASSERT_TRUE(page->LabelEditorWidget()->isAncestorOf(keys));
  const auto* filter = page->LabelEditorWidget()->findChild<StorableTextFilter*>();
  ASSERT_NE(filter, nullptr);

  QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\xE2\x82\xAC"));
  QApplication::sendEvent(keys, &euro);
  EXPECT_EQ(Doc().Labels[0].Lines, (std::vector<std::string>{"\x80label"}));
  EXPECT_TRUE(filter->LastRefusal().isEmpty());

  QKeyEvent emoji(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\xF0\x9F\x98\x80"));
  QApplication::sendEvent(keys, &emoji);
  EXPECT_EQ(filter->LastRefusal().toStdString(),
            "\xE2\x80\x9C\xF0\x9F\x98\x80\xE2\x80\x9D cannot be stored: the document keeps Windows-1252 text");
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("\xE4\xB8\xAD"));
  QApplication::sendEvent(keys, &commit);
  QApplication::clipboard()->setText(QString::fromUtf8("ok \xCE\xB1"));
  QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Doc().Labels[0].Lines, (std::vector<std::string>{"\x80label"}));
  EXPECT_EQ(filter->LastRefusal().toStdString(),
            "\xE2\x80\x9C\xCE\xB1\xE2\x80\x9D cannot be stored: the document keeps Windows-1252 text");

  // A decomposed letter 1252 holds whole is pasted as that letter.
  QApplication::clipboard()->setText(QString::fromUtf8("e\xCC\x81"));
  QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Doc().Labels[0].Lines, (std::vector<std::string>{"\x80\xE9label"}));
}
