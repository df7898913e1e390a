#include "table/ui/TfrmGrid.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "TestWindows.h"
#include "app/Shell.h"
#include "core/WindowPlace.h"
#include "editor/EditorState.h"
#include "objects/ZoomArithmetic.h"
#include "platform/ContextHelp.h"
#include "platform/CursorClip.h"
#include "platform/HelpViewer.h"
#include "table/RowPalette.h"
#include "table/ui/TfrmEditColor.h"

namespace {

// Confinement as the grid asks for it, and a pointer the test puts where it
// likes (the edge-scrolling loop reads it between its steps).
class FakeCursorClip : public CursorClip {
 public:
  std::optional<QRect> Clip;
  QPoint Pos;
  int Reads = 0;
  int MoveAwayAfter = -1;  // after that many reads the pointer leaves the edge
  QPoint AwayPos;
  void Confine(const QRect& r) override { Clip = r; }
  void Release() override { Clip.reset(); }
  std::optional<QRect> Confinement() const override { return Clip; }
  QPoint Position() const override {
    auto* self = const_cast<FakeCursorClip*>(this);
    if (++self->Reads == MoveAwayAfter) self->Pos = AwayPos;
    return Pos;
  }
  void SetPosition(const QPoint& p) override { Pos = p; }
};

class GridWindow : public ::testing::Test, protected TestWindows {
 protected:
  void SetUp() override {
    ws.ctx.services.cursorClip = &cursor;
    CreateMainWindow();
    CreatePageAndTableWindows();
    grid->RunTextDrag = [this](const QString& text) { drags.push_back(text); };
    grid->tmrEdgeScroll->setInterval(0);  // edge steps as fast as the events allow
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    grid->activateWindow();
    model.SetModified(false);
  }

  TDrawGrid* Grid() const { return grid->DrawGrid1; }
  QWidget* Viewport() const { return Grid()->viewport(); }
  TInplaceEdit* Editor() const { return Grid()->InplaceEditor(); }
  EventTable& Table() { return Rows(); }
  TableViewState& View() { return grid->View(); }
  QPoint At(int col, int row) const { return Grid()->CellRect(col, row).center(); }
  void Click(int col, int row) { QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At(col, row)); }
  void Key(int key, Qt::KeyboardModifiers mods = {}) {
    QWidget* target = Editor()->isVisible() ? static_cast<QWidget*>(Editor()) : Viewport();
    QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
  }
  GridCellRef Current() const { return {Grid()->Col(), Grid()->Row()}; }
  // Text as one key's text, or as an input method's commit.
  void TypeIntoEditor(const QString& text, bool inputMethod) {
    if (inputMethod) {
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(Editor(), &commit);
    } else {
      QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
      QApplication::sendEvent(Editor(), &typed);
    }
  }

  FakeCursorClip cursor;
  std::vector<QString> drags;
};

TEST_F(GridWindow, LaysOutTheTableAndTheTotals) {
  EXPECT_EQ(grid->windowTitle(), "SektorixTable");
  EXPECT_TRUE(grid->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(grid->height() - grid->mnuMain->height(), 278);
  EXPECT_EQ(grid->width(), 420 + Grid()->ScrollBarWidth());
  EXPECT_EQ(grid->lblTimeUsed->text(), "00:00");
  EXPECT_EQ(grid->lblTimeRemaining->text(), "60:00");
  EXPECT_EQ(grid->lblScale->text(), "Minute-Second (00:00-60:00)");
  // The values stand 120 pixels in, or clear of the wider of the bold captions.
  int captionsRight = 0;
  for (const QLabel* l : grid->findChildren<QLabel*>())
    if (l->text() == "Time Used:" || l->text() == "Time Remaining:")
      captionsRight = std::max(captionsRight, l->geometry().right());
  ASSERT_GT(captionsRight, 0);
  EXPECT_GE(grid->lblTimeUsed->x(), std::max(120, captionsRight + 1));
  EXPECT_EQ(grid->lblTimeUsed->y(), 7);
  EXPECT_EQ(grid->lblTimeRemaining->pos(), QPoint(grid->lblTimeUsed->x(), 24));
  EXPECT_EQ(grid->lblScale->pos(), QPoint(64, 41));
  EXPECT_EQ(Grid()->CellRect(3, 1), QRect(133, 25, 190, 24));
  EXPECT_EQ(Grid()->Geometry().FullyVisibleRows(), 7);
  EXPECT_FALSE(Grid()->horizontalScrollBar()->isVisible());
  EXPECT_EQ(Current(), (GridCellRef{1, 1}));
  EXPECT_TRUE(Editor()->isVisible());
  EXPECT_EQ(Editor()->displayText(), "__:__");

  grid->SetScaleCaption(ts24Hour);
  EXPECT_EQ(grid->lblScale->text(), "24 Hour (00:00-24:00)");
  grid->SetTimeLabels({0, "90:00", "-30:00"});
  EXPECT_EQ(grid->lblTimeRemaining->text(), "-30:00");
}

TEST_F(GridWindow, TypingStoresEachChangeAndMarksTheDocument) {
  Click(1, 3);
  EXPECT_EQ(Editor()->displayText(), "__:__");
  EXPECT_FALSE(model.Modified());  // entering a cell is not a change
  QTest::keyClicks(Editor(), "7");
  EXPECT_EQ(Table().Row(3).Start.str(), " 7: 0");
  EXPECT_TRUE(model.Modified());
  QTest::keyClicks(Editor(), "12:3");  // over the remaining positions: 71:23
  EXPECT_EQ(Table().Row(3).Start.str(), "71:23");

  Key(Qt::Key_Tab);
  QTest::keyClicks(Editor(), "07:0");
  EXPECT_EQ(Table().Row(3).Stop.str(), "07:00");
  Key(Qt::Key_Tab);
  QTest::keyClicks(Editor(), QString(120, QLatin1Char('e')));
  EXPECT_EQ(Table().Row(3).Event.size(), 100u);
  QTest::keyClick(Editor(), Qt::Key_A, Qt::ControlModifier);
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"));
  QApplication::sendEvent(Editor(), &typed);  // into 1252 bytes
  EXPECT_EQ(Table().Row(3).Event.str(), "Caf\xE9 \x80");

  // Coming back shows what was stored; clearing it stores the empty text.
  Click(1, 3);
  EXPECT_EQ(Editor()->displayText(), "71:23");
  model.SetModified(false);
  QTest::keyClick(Editor(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Editor(), Qt::Key_Delete);
  EXPECT_EQ(Editor()->displayText(), "__:__");
  EXPECT_EQ(Table().Row(3).Start.str(), "");
  EXPECT_TRUE(model.Modified());
}

// Where the caret is when typing starts in an empty Stop cell of row 4.
enum class Caret { ClickOnTheCell, ClickMidEditor, ClickEditorEnd, TabFromStart };

TEST_F(GridWindow, TypedTimesAreStoredAsMeantWhereverTheCaretWasPlaced) {
  struct Typed {
    const char* keys;
    const char* stored;
  } typed[] = {
      {"7:30", " 7:30"}, {"9:15", " 9:15"}, {"0800", "08:00"}, {"0:45", " 0:45"},  {"23:59", "23:59"},
      {"12:3", "12:30"}, {"07:0", "07:00"}, {"7", " 7: 0"},    {"99:99", "99:99"},
  };
  const std::pair<Caret, const char*> carets[] = {{Caret::ClickOnTheCell, "click on the cell"},
                                                  {Caret::ClickMidEditor, "click mid-editor"},
                                                  {Caret::ClickEditorEnd, "click at the editor's end"},
                                                  {Caret::TabFromStart, "Tab from Start"}};
  for (const auto& [caret, name] : carets) {
    for (const Typed& t : typed) {
      SCOPED_TRACE(std::string(t.keys) + " after " + name);
      Table().Row(4) = EventRow{};
      Click(3, 1);
      switch (caret) {
        case Caret::ClickOnTheCell: Click(2, 4); break;
        case Caret::ClickMidEditor:
        case Caret::ClickEditorEnd:
          Click(2, 4);
          QTest::mouseClick(Editor(), Qt::LeftButton, {},
                            caret == Caret::ClickMidEditor ? Editor()->rect().center()
                                                           : QPoint(Editor()->width() - 2, Editor()->height() / 2));
          break;
        case Caret::TabFromStart:
          Click(1, 4);
          Key(Qt::Key_Tab);
          break;
      }
      ASSERT_EQ(Current(), (GridCellRef{2, 4}));
      EXPECT_EQ(Editor()->cursorPosition(), 0);
      QTest::keyClicks(Editor(), t.keys);
      Key(Qt::Key_Tab);
      EXPECT_EQ(Table().Row(4).Stop.str(), t.stored);
    }
  }
  // A time already there is edited where the click puts the caret.
  Table().Row(4).Stop = "12:30";
  Click(2, 4);
  QTest::mouseClick(Editor(), Qt::LeftButton, {}, QPoint(Editor()->width() - 2, Editor()->height() / 2));
  EXPECT_GT(Editor()->cursorPosition(), 2);
}

TEST_F(GridWindow, StoredBlanksComeBackIntoTheMaskInPlace) {
  Table().Row(2).Stop = "70: 0";
  Click(2, 2);
  EXPECT_EQ(Editor()->displayText(), "70:_0");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Table().Row(2).Stop.str(), "70: 0");
  EXPECT_FALSE(model.Modified());

  // Keys that leave the editor's text as it was are no change either.
  Click(1, 4);
  QTest::keyClick(Editor(), Qt::Key_Delete);
  QTest::keyClick(Editor(), Qt::Key_Backspace);
  EXPECT_EQ(Editor()->displayText(), "__:__");
  EXPECT_EQ(Table().Row(1).Event.str(), "");
  EXPECT_FALSE(model.Modified());
}

// Characters that count as numbers but are no digits 0-9: a key of its own
// on some keyboards, full-width, Arabic-Indic, a fraction, a Roman numeral.
const char* const kNonAsciiNumbers[] = {"\xC2\xB2", "\xEF\xBC\x93", "\xD9\xA3", "\xC2\xBD", "\xE2\x85\xA0"};

// The digit positions 2, 4 and 5, reached by typing the digits before them.
struct DigitPosition {
  const char* before;  // typed first
  const char* shown;   // the editor then, and still after the refused character
  const char* stored;
  const char* after;  // shown when a 5 follows the refused character
};
const DigitPosition kDigitPositions[] = {
    {"1", "1_:__", " 1: 0", "15:__"},
    {"12", "12:__", "12: 0", "12:5_"},
    {"123", "12:3_", "12:30", "12:35"},
};

TEST_F(GridWindow, TheTimeMaskTakesOnlyTheDigitsZeroToNine) {
  for (const char* number : kNonAsciiNumbers) {
    for (const DigitPosition& pos : kDigitPositions) {
      for (bool inputMethod : {false, true}) {
        SCOPED_TRACE(std::string(number) + " after " + pos.before + (inputMethod ? " from an input method" : ""));
        Click(1, 5);
        QTest::keyClick(Editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Editor(), Qt::Key_Delete);
        QTest::keyClicks(Editor(), pos.before);
        ASSERT_EQ(Editor()->displayText().toStdString(), pos.shown);
        TypeIntoEditor(QString::fromUtf8(number), inputMethod);
        EXPECT_EQ(Editor()->displayText().toStdString(), pos.shown);
        EXPECT_EQ(Table().Row(5).Start.str(), pos.stored);
        QTest::keyClicks(Editor(), "5");
        EXPECT_EQ(Editor()->displayText().toStdString(), pos.after);
      }
    }
  }
  // The first position takes any character, as before.
  Click(1, 6);
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\xC2\xB2"));
  QApplication::sendEvent(Editor(), &typed);
  EXPECT_EQ(Editor()->displayText(), QString::fromUtf8("\xC2\xB2_:__"));
}

// The document keeps Windows-1252 text: a character it cannot hold is
// refused as it comes into a cell, from a key, an input method or a paste,
// and the status line names it; the next accepted change clears it.
TEST_F(GridWindow, TheCellEditorRefusesCharactersTheDocumentCannotHold) {
  Click(3, 2);
  QTest::keyClicks(Editor(), "Tea ");
  const auto type = [this](const char* utf8, bool inputMethod) {
    TypeIntoEditor(QString::fromUtf8(utf8), inputMethod);
  };
  type("\xE2\x82\xAC", false);  // the euro sign is in 1252
  EXPECT_EQ(Table().Row(2).Event.str(), "Tea \x80");
  EXPECT_TRUE(grid->lblStatus->text().isEmpty());

  struct Case {
    const char* typed;
    bool inputMethod;
    const char* named;
  } cases[] = {
      {"\xF0\x9F\x98\x80", false, "\xE2\x80\x9C\xF0\x9F\x98\x80\xE2\x80\x9D cannot be stored"},
      {"\xE4\xB8\xAD", true, "\xE2\x80\x9C\xE4\xB8\xAD\xE2\x80\x9D cannot be stored"},
      {"x\xE2\x80\x8D", true, "U+200D cannot be stored"},  // a joiner shows nothing of itself
      {"q\xCC\x81", true, "\xE2\x80\x9C\xE2\x97\x8C\xCC\x81\xE2\x80\x9D cannot be stored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    grid->ShowStatus(QString());
    type(c.typed, c.inputMethod);
    EXPECT_EQ(Editor()->text(), QString::fromUtf8("Tea \xE2\x82\xAC"));
    EXPECT_EQ(Table().Row(2).Event.str(), "Tea \x80");
    EXPECT_EQ(grid->lblStatus->text().toStdString(), std::string(c.named) + ": the document keeps Windows-1252 text");
  }
  EXPECT_TRUE(grid->lblStatus->isVisible());

  // A paste into the cell is refused whole; a letter with a combining accent
  // that 1252 holds whole is taken, and the message goes.
  clipboard.SetText(QString::fromUtf8(" caf\xC3\xA9 \xCE\xB1"));
  QTest::keyClick(Editor(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Table().Row(2).Event.str(), "Tea \x80");
  EXPECT_EQ(grid->lblStatus->text().toStdString(),
            "\xE2\x80\x9C\xCE\xB1\xE2\x80\x9D cannot be stored: the document keeps Windows-1252 text");
  clipboard.SetText(QString::fromUtf8(" cafe\xCC\x81"));
  QTest::keyClick(Editor(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Table().Row(2).Event.str(), "Tea \x80 caf\xE9");
  EXPECT_TRUE(grid->lblStatus->text().isEmpty());

  // The time cells refuse them as well, also in their free first place.
  Click(1, 2);
  type("\xE4\xB8\xAD", false);
  EXPECT_EQ(Editor()->displayText(), "__:__");
  EXPECT_FALSE(grid->lblStatus->text().isEmpty());
}

TEST_F(GridWindow, TheEditorFollowsRowsMovedUnderIt) {
  Click(1, 2);
  QTest::keyClicks(Editor(), "5");
  grid->RepaintGrid();
  EXPECT_EQ(Editor()->displayText(), "5_:__");  // what it stored already: left as typed
  Table().InsertRows(1, 1);                     // as Paste does
  Table().Row(2).Start = "11:11";
  grid->RepaintGrid();
  EXPECT_EQ(Editor()->displayText(), "11:11");
  EXPECT_EQ(Table().Row(3).Start.str(), " 5: 0");
}

TEST_F(GridWindow, TabAndEnterWalkTheCellsWithinTheTable) {
  Click(1, 5);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Current(), (GridCellRef{2, 5}));
  Key(Qt::Key_Return);
  EXPECT_EQ(Current(), (GridCellRef{3, 5}));
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Current(), (GridCellRef{1, 6}));
  EXPECT_EQ(View().CurrentRow, 6);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Current(), (GridCellRef{3, 5}));
  Key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(Current(), (GridCellRef{2, 5}));

  Click(1, 1);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Current(), (GridCellRef{1, 1}));

  Grid()->MoveCurrent(3, 180);
  EXPECT_EQ(Grid()->Geometry().LastFullyVisibleRow(), 180);  // scrolled into view
  Key(Qt::Key_Tab);
  EXPECT_EQ(Current(), (GridCellRef{3, 180}));
  EXPECT_TRUE(Editor()->hasFocus());  // Tab never leaves the grid
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Current(), (GridCellRef{2, 180}));
}

TEST_F(GridWindow, TheClockIsRedrawnWhenTheCellMovesOnNotWhileTyping) {
  Click(1, 1);
  QTest::keyClicks(Editor(), "0000");
  Key(Qt::Key_Tab);
  EXPECT_EQ(grid->lblTimeUsed->text(), "00:00");  // Stop still empty: nothing drawn
  QTest::keyClicks(Editor(), "2000");
  EXPECT_EQ(grid->lblTimeUsed->text(), "00:00");  // typed, not yet drawn
  Key(Qt::Key_Tab);
  EXPECT_EQ(grid->lblTimeUsed->text(), "20:00");
  EXPECT_EQ(grid->lblTimeRemaining->text(), "40:00");
}

// The table window keeps its totals from the document by itself, with no
// page window drawing a clock: a changed row, a new scale, a new document.
TEST(GridTotals, FollowTheDocumentWithoutThePageWindow) {
  TestWindows w;
  TfrmGrid grid(w.ws.ctx);
  EXPECT_EQ(grid.lblTimeUsed->text(), "00:00");
  EventRow& row = w.Rows().Row(1);
  row.Start = " 0:00";
  row.Stop = " 3:00";
  w.model.SetRowColors(1, row.Foreground, row.Background.Color);
  EXPECT_EQ(grid.lblTimeUsed->text(), "03:00");
  EXPECT_EQ(grid.lblTimeRemaining->text(), "57:00");
  ClockSettings clock = w.model.Doc().Clock;
  clock.Scale = tsHourMin;
  w.model.ApplyClockSettings(clock);
  EXPECT_EQ(grid.lblTimeRemaining->text(), "09:00");  // three hours of twelve
  Document next;
  next.Table.Row(2).Start = " 1:00";
  next.Table.Row(2).Stop = " 1:30";
  w.model.ReplaceDocument(next);
  EXPECT_EQ(grid.lblTimeUsed->text(), "00:30");
  EXPECT_EQ(grid.lblTimeRemaining->text(), "59:30");
}

TEST_F(GridWindow, DraggingOverRowNumbersSelectsABlock) {
  Click(2, 1);
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, At(0, 3));
  EXPECT_FALSE(Editor()->isVisible());
  EXPECT_EQ(View().CurrentRow, 3);
  ASSERT_TRUE(cursor.Clip.has_value());
  const QRect clip = *cursor.Clip;
  EXPECT_EQ(clip.topLeft(), Viewport()->mapToGlobal(QPoint(0, 23)));
  EXPECT_EQ(clip.bottom() + 1, Viewport()->mapToGlobal(QPoint(0, 201)).y());
  QTest::mouseMove(Viewport(), At(0, 6));
  EXPECT_EQ(View().SelectionTop, 3);
  EXPECT_EQ(View().SelectionBottom, 6);
  QTest::mouseMove(Viewport(), At(0, 2));  // back over the anchor
  EXPECT_EQ(View().SelectionTop, 2);
  EXPECT_EQ(View().SelectionBottom, 3);
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, At(0, 2));
  EXPECT_FALSE(cursor.Clip.has_value());
  EXPECT_EQ(View().SelectionTop, 2);

  // The block lasts until a cell is selected.
  Click(3, 7);
  EXPECT_FALSE(View().HasSelection());
  EXPECT_EQ(View().CurrentRow, 7);
  EXPECT_TRUE(Editor()->isVisible());
}

TEST_F(GridWindow, ShiftWithTheRowKeysSelectsABlockForTheTableCommands) {
  Click(3, 3);
  QTest::keyClicks(Editor(), "Tea");
  Key(Qt::Key_Home, Qt::ShiftModifier);  // in the editor: its text, no block
  EXPECT_FALSE(View().HasSelection());
  EXPECT_EQ(Editor()->selectedText(), "Tea");

  struct Step {
    Qt::Key Key;
    int Top, Bottom;
  } const steps[] = {
      {Qt::Key_Down, 3, 4},  {Qt::Key_Down, 3, 5},
      {Qt::Key_Up, 3, 4},    {Qt::Key_Up, 3, 3},
      {Qt::Key_Up, 2, 3},    {Qt::Key_Home, 1, 3},
      {Qt::Key_End, 3, 180}, {Qt::Key_PageUp, 3, 180 - Grid()->Geometry().FullyVisibleRows()},
      {Qt::Key_Home, 1, 3},
  };
  for (const Step& st : steps) {
    Key(st.Key, Qt::ShiftModifier);
    EXPECT_EQ(View().SelectionTop, st.Top) << st.Key;
    EXPECT_EQ(View().SelectionBottom, st.Bottom) << st.Key;
    EXPECT_EQ(View().CurrentRow, 3);
    EXPECT_FALSE(Editor()->isVisible());  // typing cannot go into a cell under the block
  }
  Key(Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(Grid()->Geometry().LastFullyVisibleRow(), 180);  // the moving end is kept in view

  // A block dragged with the mouse grows from its own end.
  Key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_FALSE(View().HasSelection());
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, At(0, 1));
  QTest::mouseMove(Viewport(), At(0, 4));
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, At(0, 4));
  Key(Qt::Key_PageDown, Qt::ShiftModifier);
  EXPECT_EQ(View().SelectionTop, 1);
  EXPECT_EQ(View().SelectionBottom, 4 + Grid()->Geometry().FullyVisibleRows());

  // Copy takes the block, and a plain row key ends it.
  Key(Qt::Key_Up, Qt::ShiftModifier);
  Key(Qt::Key_Home, Qt::ShiftModifier);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_C, Qt::ControlModifier);
  ASSERT_TRUE(clipboard.HasText());
  EXPECT_TRUE(clipboard.Text().contains(QStringLiteral("Tea")));
  EXPECT_EQ(clipboard.Text().count(QLatin1Char('\n')), 3);
  grid->mnuFileClick();
  EXPECT_TRUE(grid->mniPrintSelection->isEnabled());
  Key(Qt::Key_Down);
  EXPECT_FALSE(View().HasSelection());
  EXPECT_TRUE(Editor()->isVisible());
}

TEST_F(GridWindow, EdgeScrollingExtendsTheBlockDownToRow180AndBackUp) {
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, At(0, 1));
  const QPoint bottom(20, 200);
  cursor.Pos = Viewport()->mapToGlobal(bottom);
  QTest::mouseMove(Viewport(), bottom);
  QTRY_VERIFY(!grid->EdgeScrolling());
  EXPECT_TRUE(grid->DraggingRowBlock());
  EXPECT_EQ(Grid()->TopRow(), Grid()->Geometry().MaxTopRow());
  EXPECT_EQ(View().SelectionTop, 1);
  EXPECT_EQ(View().SelectionBottom, 180);

  const QPoint top(20, 24);
  cursor.Pos = Viewport()->mapToGlobal(top);
  cursor.Reads = 0;
  cursor.MoveAwayAfter = 5;  // the pointer leaves the edge: scrolling stops
  cursor.AwayPos = Viewport()->mapToGlobal(QPoint(20, 100));
  QTest::mouseMove(Viewport(), top);
  QTRY_VERIFY(!grid->EdgeScrolling());
  EXPECT_EQ(Grid()->TopRow(), Grid()->Geometry().MaxTopRow() - 5);
  EXPECT_EQ(View().SelectionTop, 1);
  EXPECT_EQ(View().SelectionBottom, Grid()->TopRow());
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, top);
  EXPECT_FALSE(cursor.Clip.has_value());
}

TEST_F(GridWindow, TableCommandsWaitWhileABlockIsDragged) {
  for (int r = 1; r <= 180; ++r) Table().Row(r).Event = "row " + std::to_string(r);
  clipboard.SetText(QStringLiteral("not table rows\r\n"));
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, At(0, 2));
  QTest::mouseMove(Viewport(), At(0, 4));
  ASSERT_TRUE(grid->DraggingRowBlock());
  ASSERT_EQ(View().SelectionBottom, 4);
  const auto pressDuringDrag = [&] {
    for (const auto& [key, mods] :
         std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_X, Qt::ControlModifier},
                                                                {Qt::Key_Delete, Qt::ControlModifier},
                                                                {Qt::Key_V, Qt::ControlModifier},
                                                                {Qt::Key_Delete, Qt::NoModifier}})
      QTest::keyClick(Viewport(), key, mods);
  };
  pressDuringDrag();

  // Held at the bottom edge, the rows scroll from the timer between the
  // keys; the keys still change nothing.
  const QPoint bottom(20, 200);
  cursor.Pos = Viewport()->mapToGlobal(bottom);
  QTest::mouseMove(Viewport(), bottom);
  EXPECT_TRUE(grid->EdgeScrolling());
  pressDuringDrag();
  QTRY_VERIFY(!grid->EdgeScrolling());
  EXPECT_EQ(View().SelectionBottom, 180);
  EXPECT_EQ(Table().Row(2).Event.str(), "row 2");
  EXPECT_EQ(Table().Row(180).Event.str(), "row 180");
  EXPECT_EQ(clipboard.Text(), "not table rows\r\n");
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_FALSE(model.Modified());

  // Released, the block is there for the commands.
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, bottom);
  EXPECT_FALSE(grid->DraggingRowBlock());
  QTest::keyClick(Viewport(), Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_TRUE(Table().IsEmptyRow(2));
  EXPECT_TRUE(model.Modified());
}

TEST_F(GridWindow, ASwatchClickOpensTheColourDialogAndPressingOffDoesNot) {
  int opened = 0;
  dialogs.OnModal = [&](QDialog* d) {
    ++opened;
    auto* dlg = static_cast<TfrmEditColor*>(d);
    EXPECT_EQ(dlg, ws.frmEditColor);
    dlg->cbxForegroundColor->SetColor(0x0000FF);
    dlg->cbxColor->SetColor(0x00FFFF);
    dlg->cbxPattern->setCurrentIndex(3);
    return int(QDialog::Accepted);
  };
  View().SelectionTop = 2;
  View().SelectionBottom = 4;
  Click(2, 2);
  View().SelectionTop = 2;
  View().SelectionBottom = 4;

  // Press, move off, release elsewhere: no dialog.
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, At(4, 6));
  EXPECT_EQ(Current(), (GridCellRef{2, 2}));  // the swatch never takes the cell cursor
  EXPECT_FALSE(View().HasSelection());        // but it ends the block
  QTest::mouseMove(Viewport(), At(4, 7));
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, At(4, 7));
  EXPECT_EQ(opened, 0);

  // Off and back again: the dialog opens for that row.
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, At(4, 6));
  QTest::mouseMove(Viewport(), At(3, 6));
  QTest::mouseMove(Viewport(), At(4, 6));
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, At(4, 6));
  ASSERT_EQ(opened, 1);
  EXPECT_EQ(Table().Row(6).Foreground, (TBrush{0x0000FF, bsCross}));
  EXPECT_EQ(Table().Row(6).Background, (TBrush{0x00FFFF, bsSolid}));
  EXPECT_TRUE(model.Modified());

  // Cancel leaves the row as it was.
  model.SetModified(false);
  dialogs.OnModal = [&](QDialog* d) {
    static_cast<TfrmEditColor*>(d)->cbxPattern->setCurrentIndex(0);
    return int(QDialog::Rejected);
  };
  Click(4, 6);
  EXPECT_EQ(Table().Row(6).Foreground, (TBrush{0x0000FF, bsCross}));
  EXPECT_FALSE(model.Modified());
}

TEST_F(GridWindow, CtrlKAndTheEditMenuOpenTheColourDialogForTheArrowRow) {
  std::vector<QString> captions;
  dialogs.OnModal = [&](QDialog* d) {
    auto* dlg = static_cast<TfrmEditColor*>(d);
    captions.push_back(dlg->windowTitle());
    dlg->cbxPattern->setCurrentIndex(4);
    return int(QDialog::Accepted);
  };
  Click(3, 4);
  QTest::keyClicks(Editor(), "Lunch ");
  Key(Qt::Key_Home);
  Key(Qt::Key_K, Qt::ControlModifier);
  ASSERT_EQ(captions.size(), 1u);
  EXPECT_EQ(captions[0], QString::fromUtf8("Row 4 \u2014 Lunch"));
  EXPECT_EQ(Table().Row(4).Foreground.Style, bsDiagCross);
  EXPECT_EQ(Editor()->text(), "Lunch ");  // Ctrl+K is the table's, never the editor's

  // From a block, for its arrow row; a row without an event by its number.
  Click(1, 2);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  grid->mniColorPattern->trigger();
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_EQ(captions[1], "Row 2");
  EXPECT_EQ(Table().Row(2).Foreground.Style, bsDiagCross);
  EXPECT_EQ(Table().Row(3).Foreground.Style, bsSolid);
  EXPECT_EQ(grid->mniColorPattern->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
}

TEST_F(GridWindow, MenusAreEnabledByTheBlockAndTheClipboard) {
  grid->mnuFileClick();
  grid->mnuEditClick();
  EXPECT_FALSE(grid->mniPrintSelection->isEnabled());
  EXPECT_TRUE(grid->mniImportTable->isEnabled());
  EXPECT_FALSE(grid->mniCut->isEnabled());
  EXPECT_FALSE(grid->mniCopy->isEnabled());
  EXPECT_FALSE(grid->mniDelete->isEnabled());
  EXPECT_FALSE(grid->mniPaste->isEnabled());

  clipboard.SetText("anything");
  View().SelectionTop = View().SelectionBottom = 4;
  emit grid->mnuFile->aboutToShow();
  emit grid->mnuEdit->aboutToShow();
  EXPECT_TRUE(grid->mniPrintSelection->isEnabled());
  EXPECT_TRUE(grid->mniCut->isEnabled());
  EXPECT_TRUE(grid->mniDelete->isEnabled());
  EXPECT_TRUE(grid->mniPaste->isEnabled());
  EXPECT_EQ(grid->mniCut->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
  EXPECT_EQ(grid->mniDelete->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
}

TEST_F(GridWindow, TheDistinctColoursItemShowsAndSetsThePreference) {
  emit grid->mnuEdit->aboutToShow();
  EXPECT_TRUE(grid->mniDistinctColors->isCheckable());
  EXPECT_FALSE(grid->mniDistinctColors->isChecked());
  grid->mniDistinctColors->trigger();
  EXPECT_TRUE(ReadDistinctRowColors(store));
  WriteDistinctRowColors(store, false);  // as Format Clock would
  emit grid->mnuEdit->aboutToShow();
  EXPECT_FALSE(grid->mniDistinctColors->isChecked());
}

TEST_F(GridWindow, MenuShortcutsComeBeforeTheCellEditor) {
  Click(3, 1);
  QTest::keyClicks(Editor(), "Lunch");
  QTest::keyClick(Editor(), Qt::Key_A, Qt::ControlModifier);
  // No block: Copy is disabled, and the editor does not copy its text either.
  QTest::keyClick(Editor(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_FALSE(clipboard.HasText());
  QTest::keyClick(Editor(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Editor()->text(), "Lunch");
  EXPECT_EQ(Table().Row(1).Event.str(), "Lunch");

  View().SelectionTop = View().SelectionBottom = 1;
  QTest::keyClick(Editor(), Qt::Key_C, Qt::ControlModifier);
  ASSERT_TRUE(clipboard.HasText());
  EXPECT_TRUE(clipboard.Text().startsWith(QStringLiteral("            Lunch")));
  QTest::keyClick(Editor(), Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Table().Row(1).Event.str(), "");

  // Del alone goes on to the editor after the page's Delete.
  Click(3, 2);
  QTest::keyClicks(Editor(), "Tea");
  QTest::keyClick(Editor(), Qt::Key_Home);
  QTest::keyClick(Editor(), Qt::Key_Delete);
  EXPECT_EQ(Table().Row(2).Event.str(), "ea");
}

TEST_F(GridWindow, DelInTheCellEditorLeavesThePageAlone) {
  // A deleted picture (kept for Undelete) and a selected line on the page.
  Document doc;
  PictureRecord deleted;
  deleted.Width = deleted.Height = 20, deleted.Tag = kTagDeleted, deleted.Visible = false;
  doc.Pictures = {deleted};
  LineRecord selected;
  selected.Width = selected.Height = 40, selected.Tag = kTagMultiSelected;
  doc.Lines = {selected};
  model.ReplaceDocument(doc);
  grid->activateWindow();

  Click(3, 1);
  QTest::keyClicks(Editor(), "Tea");
  QTest::keyClick(Editor(), Qt::Key_Home);
  QTest::keyClick(Editor(), Qt::Key_Delete);
  EXPECT_EQ(Table().Row(1).Event.str(), "ea");
  ASSERT_EQ(model.Doc().Pictures.size(), 1u);
  EXPECT_TRUE(model.Doc().Lines[0].Visible);

  // Elsewhere in the table window Del deletes the page's selection.
  Grid()->HideEditor();
  Viewport()->setFocus();
  QTest::keyClick(Viewport(), Qt::Key_Delete);
  EXPECT_TRUE(model.Doc().Pictures.empty());
  ASSERT_EQ(model.Doc().Lines.size(), 1u);
  EXPECT_FALSE(model.Doc().Lines[0].Visible);
  // With nothing selected, nothing more goes: the line stays for Undelete.
  QTest::keyClick(Viewport(), Qt::Key_Delete);
  EXPECT_EQ(model.Doc().Lines.size(), 1u);
}

TEST_F(GridWindow, CtrlVPutsOrdinaryTextIntoTheOpenCellAndRowsInAsRows) {
  Table().Row(2).Event = "second";
  Table().Row(5).Start = "12:00";
  struct Case {
    int col, row;
    QString clip;
    const char* start;  // Start and Event of the row afterwards
    const char* event;
  } cases[] = {
      {3, 1, "Lunch with the team\r\n", "", "Lunch with the team"},
      {3, 1, "two\r\nlines", "", "two  lines"},
      {3, 1, QString(150, QLatin1Char('e')), "",
       "eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee"},
      {1, 1, "7:30", " 7:30", ""},
      {1, 5, "13:15\n", "13:15", ""},  // over the selected time
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip.toStdString());
    Table().Row(1) = EventRow{};
    Click(c.col, c.row);
    clipboard.SetText(c.clip);
    QTest::keyClick(Editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Table().Row(c.row).Start.str(), c.start);
    EXPECT_EQ(Table().Row(c.row).Event.str(), c.event);
    EXPECT_EQ(Table().Row(2).Event.str(), "second");  // no row moved
    EXPECT_TRUE(dialogs.Messages.empty());
  }
  // Rows still paste as rows, from the editor as from the menu.
  Click(3, 1);
  clipboard.SetText("07:30\t08:00\tBreakfast\r\n");
  QTest::keyClick(Editor(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Table().Row(1).Event.str(), "Breakfast");
  EXPECT_EQ(Table().Row(3).Event.str(), "second");
  EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(GridWindow, CellTextIsDraggedOutFromCellsAndFromTheEditor) {
  Table().Row(4).Event = "Caf\xE9";
  const QPoint start = At(3, 4);
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, start);
  QTest::mouseMove(Viewport(), start + QPoint(30, 0));
  ASSERT_EQ(drags.size(), 1u);
  EXPECT_EQ(drags[0], QString::fromUtf8("Caf\xC3\xA9"));
  EXPECT_EQ(grid->TableDragText, "Caf\xE9");

  // An empty cell is only clicked.
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, At(1, 5));
  QTest::mouseMove(Viewport(), At(1, 5) + QPoint(30, 0));
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, At(1, 5) + QPoint(30, 0));
  EXPECT_EQ(drags.size(), 1u);

  // Out of the editor: its text as shown, an untouched time offers nothing.
  Click(1, 5);
  QTest::mousePress(Editor(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(Editor(), QPoint(5, 40));
  EXPECT_EQ(drags.size(), 1u);
  QTest::mouseRelease(Editor(), Qt::LeftButton, {}, QPoint(5, 40));
  QTest::keyClicks(Editor(), "123");
  QTest::mousePress(Editor(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(Editor(), QPoint(5, 40));
  ASSERT_EQ(drags.size(), 2u);
  EXPECT_EQ(drags[1], "12:3_");
}

TEST_F(GridWindow, ColumnsAreResizedByTheirTitleBorders) {
  const int border = Grid()->CellRect(3, 0).right() + 1;
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, QPoint(border, 10));
  QTest::mouseMove(Viewport(), QPoint(border - 50, 10));
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, QPoint(border - 50, 10));
  EXPECT_EQ(Grid()->ColWidth(3), 140);
  EXPECT_EQ(Grid()->CellRect(4, 1).left(), 274);
  EXPECT_EQ(Current(), (GridCellRef{1, 1}));  // a border press selects nothing
}

TEST_F(GridWindow, WindowTableBringsTheTableBackAndF6GoesBetweenTheWindows) {
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  grid->close();  // the close box: minimised
  ASSERT_TRUE(grid->isMinimized());
  main->activateWindow();
  QTRY_VERIFY(main->isActiveWindow());
  main->mniTable->trigger();
  EXPECT_FALSE(grid->isMinimized());
  QTRY_VERIFY(grid->isActiveWindow());
  EXPECT_TRUE(Editor()->hasFocus());

  QTest::keyClick(Editor(), Qt::Key_F6);
  QTRY_VERIFY(main->isActiveWindow());
  EXPECT_EQ(main->mniNextWindow->shortcut(), QKeySequence(Qt::Key_F6));
  main->mniNextWindow->trigger();
  QTRY_VERIFY(grid->isActiveWindow());
}

TEST_F(GridWindow, TheDocumentCommandsKeysServeInTheTableWindow) {
  Click(3, 1);
  QTest::keyClicks(Editor(), "Tea");
  for (QAction* command : {main->mniNew, main->mniOpen, main->mniSave, main->mniPrint}) {
    SCOPED_TRACE(command->text().toStdString());
    int runs = 0;
    const auto c = QObject::connect(command, &QAction::triggered, [&] { ++runs; });
    QTest::keySequence(Editor(), command->shortcut());
    QObject::disconnect(c);
    EXPECT_EQ(runs, 1);
  }
  EXPECT_EQ(Editor()->text(), "Tea");

  // Save writes the document the table shows.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("typed.sek"));
  QFile(path).open(QIODevice::WriteOnly);  // the document's file, as last saved
  model.SetDocumentFileName(path);
  ASSERT_TRUE(model.Modified());
  QTest::keyClick(Editor(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(model.Modified());
  EXPECT_GT(QFileInfo(path).size(), 0);
}

TEST_F(GridWindow, TheZoomKeysServeInTheTableWindowWhileTyping) {
  Click(3, 1);
  QTest::keyClicks(Editor(), "Tea");
  struct Step {
    QKeySequence keys;
    int percent;
  } const steps[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_Equal), 150},  // "+" without its Shift
      {QKeySequence::ZoomIn, 200},
      {QKeySequence::ZoomIn, 200},  // the last level
      {QKeySequence::ZoomOut, 150},
      {QKeySequence(Qt::CTRL | Qt::Key_0), 100},
      {QKeySequence::ZoomOut, 75},
      {QKeySequence::ZoomOut, 50},
      {QKeySequence::ZoomOut, 50},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.keys.toString().toStdString());
    QTest::keySequence(Editor(), step.keys);
    EXPECT_EQ(ZoomPercent(model.Doc().ZoomFactor), step.percent);
  }
  EXPECT_FALSE(main->mniZoomOut->isEnabled());
  // Keys of disabled items, and Ctrl with a character no command has, go to
  // the cell, which has no use for them either (they once went round
  // between the grid and its editor until the stack ran out).
  QTest::keyClick(Editor(), Qt::Key_Semicolon, Qt::ControlModifier);
  EXPECT_EQ(Editor()->text(), "Tea");
}

TEST(TableWindowPlace, ComesBackWhereItStoodWhileThatFitsAScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* name;
    WindowPlace stored;
    bool restored;
  } const cases[] = {
      {"on the screen", {screen.x() + 30, screen.y() + 20, 450, 330}, true},
      {"on a screen that has gone", {screen.x() + screen.width() + 100, screen.y() + 20, 450, 330}, false},
      {"wider than the screen", {screen.x(), screen.y(), screen.width() + 50, 330}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWindows w;
    w.CreateMainWindow();
    w.CreatePageAndTableWindows();
    const QSize fresh = w.grid->size();
    WriteWindowPlace(w.store, kTableWindowValue, c.stored);
    w.grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.grid.get()));
    if (c.restored) {
      EXPECT_EQ(w.grid->geometry(), QRect(c.stored.Left, c.stored.Top, c.stored.Width, c.stored.Height));
    } else {
      EXPECT_EQ(w.grid->size(), fresh);  // as at a first start: centred
      EXPECT_LE(std::abs(w.grid->frameGeometry().center().x() - screen.center().x()), 1);
    }
    // Moved and resized, it is kept at the end of the run.
    w.grid->setGeometry(screen.x() + 12, screen.y() + 14, 500, 340);
    w.grid->SavePlace();
    EXPECT_EQ(ReadWindowPlace(w.store, kTableWindowValue), (WindowPlace{screen.x() + 12, screen.y() + 14, 500, 340}));
  }
}

TEST_F(GridWindow, ClosingMinimisesAndTheHelpIsTheTables) {
  grid->close();
  EXPECT_TRUE(grid->isVisible());
  EXPECT_TRUE(grid->isMinimized());
  main->Closing = true;  // the program's own end closes it
  grid->close();
  EXPECT_FALSE(grid->isVisible());
  EXPECT_EQ(HelpContextOf(Editor()), 302);
}

TEST_F(GridWindow, ColourDialogFollowsTheRowAndItsSamplesTheColours) {
  TfrmEditColor* dlg = ws.frmEditColor;
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->windowTitle(), "Edit Color/Pattern");
  EXPECT_EQ(dlg->size(), QSize(309, 312));
  EXPECT_EQ(dlg->cbxColor->Color(), clWhite);
  EXPECT_EQ(dlg->cbxPattern->count(), 7);

  EventRow row;
  row.Foreground = {0x808000, bsVertical};
  row.Background = {0x000080, bsClear};
  dlg->LoadRow(row);
  EXPECT_EQ(dlg->cbxForegroundColor->Color(), 0x808000u);
  EXPECT_EQ(dlg->cbxPattern->currentIndex(), 6);
  EXPECT_EQ(dlg->cbxPattern->SampleBackground, 0x000080u);
  row.Foreground.Style = bsClear;  // not a pattern of the list: it stays
  dlg->LoadRow(row);
  EXPECT_EQ(dlg->cbxPattern->currentIndex(), 6);

  dlg->cbxColor->SetColor(0x00FF00);
  EXPECT_EQ(dlg->cbxPattern->SampleBackground, 0x00FF00u);
  dlg->cbxPattern->setCurrentIndex(1);
  dlg->StoreRow(row);
  EXPECT_EQ(row.Foreground, (TBrush{0x808000, bsBDiagonal}));
  EXPECT_EQ(row.Background, (TBrush{0x00FF00, bsClear}));  // its style is kept

  EXPECT_EQ(HelpContextOf(dlg->cbxPattern), 302);
  QTest::mouseClick(dlg->btnHelp, Qt::LeftButton);
  EXPECT_EQ(help.LastRequest, "topic:ENTER_EVENTS");
}

TEST_F(GridWindow, PaintsThroughTheCellPainter) {
  Table().Row(2).Foreground = {0x008000, bsSolid};
  View().SelectionTop = View().SelectionBottom = 4;
  grid->RepaintGrid();
  const QImage shot = Viewport()->grab().toImage();
  const QRect swatch = Grid()->CellRect(4, 2);
  EXPECT_EQ(shot.pixelColor(swatch.center()), QColor(0, 128, 0));
  EXPECT_EQ(shot.pixelColor(swatch.left() + 1, swatch.top() + 1), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(shot.pixelColor(swatch.left(), swatch.top()), QColor(Qt::white));  // the bevel
  EXPECT_EQ(shot.pixelColor(Grid()->CellRect(3, 0).topLeft() + QPoint(3, 3)), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(shot.pixelColor(Grid()->CellRect(3, 4).center()), grid->palette().color(QPalette::Highlight));
  EXPECT_EQ(shot.pixelColor(Grid()->CellRect(3, 5).center()), QColor(Qt::white));
}

TEST_F(GridWindow, CtrlZAndCtrlYTakeCommittedCellsBackAndBringThemAgain) {
  EXPECT_FALSE(grid->mniUndo->isEnabled());
  EXPECT_EQ(grid->mniUndo->text(), "&Undo");
  EXPECT_EQ(grid->mnuEdit->actions().first(), grid->mniUndo);
  Click(1, 1);
  QTest::keyClicks(Editor(), "0100");
  Key(Qt::Key_Tab);
  QTest::keyClicks(Editor(), "0130");
  Key(Qt::Key_Tab);
  QTest::keyClicks(Editor(), "Tea");
  EXPECT_EQ(grid->lblTimeUsed->text(), "00:30");
  EXPECT_EQ(model.History().UndoSteps(), 3u);  // one step a cell, however many keys
  EXPECT_EQ(grid->mniUndo->text(), "&Undo Typing");

  // Ctrl+Z in the open cell editor is the table's Undo, not the editor's.
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Table().Row(1).Event.str(), "");
  EXPECT_EQ(Editor()->text(), "");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Table().Row(1).Stop.str(), "");
  EXPECT_EQ(grid->lblTimeUsed->text(), "00:00");  // the totals follow
  EXPECT_TRUE(model.Modified());
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Table().IsEmptyRow(1));
  EXPECT_FALSE(model.Modified());
  EXPECT_FALSE(grid->mniUndo->isEnabled());
  EXPECT_EQ(grid->mniRedo->text(), "&Redo Typing");

  Key(Qt::Key_Y, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Table().Row(1).Stop.str(), "01:30");
  EXPECT_EQ(grid->lblTimeUsed->text(), "00:30");
  EXPECT_TRUE(grid->mniRedo->isEnabled());
  // The main window's Edit menu names the same steps.
  EXPECT_EQ(main->mniUndo->text(), "&Undo Typing");
  EXPECT_EQ(main->mniUndo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(main->mniRedo->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
  EXPECT_TRUE(main->mniUndelete->shortcut().isEmpty());
  main->mniUndo->trigger();
  EXPECT_TRUE(Table().Row(1).Stop.str().empty());
}

TEST_F(GridWindow, PasteAndDeleteOfRowsAreUndone) {
  Table().Row(1).Event = "first";
  Table().Row(2).Event = "second";
  const Document opened = model.Doc();
  View().SelectionTop = View().SelectionBottom = 1;
  QTest::keyClick(Viewport(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Table().Row(1).Event.str(), "second");
  EXPECT_EQ(grid->mniUndo->text(), "&Undo Cut");
  QTest::keyClick(Viewport(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(grid->mniUndo->text(), "&Undo Paste");
  model.Undo();
  model.Undo();
  EXPECT_TRUE(model.Doc() == opened);
}

}  // namespace
