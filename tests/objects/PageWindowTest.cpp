// The page window driven offscreen: objects shown from the document's
// records, handles, resizing, moves, band selection, the tools, zoom and the
// object commands, each checked in the records the document would save.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "PageWindowFixture.h"
#include "app/ui/TfrmMain.h"
#include "document/DocumentCodec.h"
#include "editor/DocumentModel.h"
#include "editor/StorableText.h"

using namespace page_window;

namespace {

// Each handle is placed 2 pixels up and left of the edge pixel it marks. For the label, the right
// edge's last pixel is 50 + 100 - 1 = 149, so hdE has x 147; the middle of the top edge is 100, so
// hdN has x 98.
TEST_F(PageWindow, HandlesSitAroundTheObjectTheyServe) {
  Document doc;
  doc.Labels = {Label(50, 30, 100, 40)};
  doc.Pictures = {Picture(0, 0, 50, 30)};
  Load(doc);
  struct Case {
    ObjectId Id;
    std::vector<std::pair<THandle, QPoint>> Shown;
  };
  // A label gets eight handles, a picture the four on its sides. The label comes first so that its
  // corner handles are up when the picture takes over: one set of panels serves both, and a corner
  // left visible would spoil the count.
  const Case cases[] = {
      {0,
       {{hdN, {98, 28}},
        {hdE, {147, 48}},
        {hdS, {98, 67}},
        {hdW, {48, 48}},
        {hdNW, {48, 28}},
        {hdNE, {147, 28}},
        {hdSE, {147, 67}},
        {hdSW, {48, 67}}}},
      {1, {{hdN, {23, -2}}, {hdE, {47, 13}}, {hdS, {23, 27}}, {hdW, {-2, 13}}}},
  };
  for (const Case& c : cases) {
    page->ShowHandles(c.Id);
    int shown = 0;
    for (THandlePanel* h : page->Handles) shown += h->isVisible();
    EXPECT_EQ(shown, static_cast<int>(c.Shown.size())) << c.Id;
    for (const auto& [h, pos] : c.Shown) {
      EXPECT_TRUE(page->Handles[h]->isVisible()) << c.Id << " " << int(h);
      EXPECT_EQ(HandlePos(h), pos) << c.Id << " " << int(h);
      EXPECT_EQ(page->Handles[h]->Tag, c.Id);
    }
  }
}

TEST_F(PageWindow, GrabHandlesResizeTheRecord) {
  struct Case {
    const char* Name;
    bool Picture;
    TBounds Box;
    THandle Handle;
    QPoint Drag;
    TBounds Expected;
  };
  // A drag that moves takes the edge 2 pixels further than the mouse went, the offset of the press
  // inside the handle. The picture becomes 100 + 20 + 2 = 122 wide and, at its ratio of 2 to 1, 61
  // high. The top-left corner goes to 100 - 10 - 2 = 88 and 100 - 5 - 2 = 93, and the size grows
  // by the same 12 and 7, so the opposite corner stays put.
  const Case cases[] = {
      {"a picture keeps its aspect ratio", true, {100, 100, 100, 50}, hdE, {20, 0}, {100, 100, 122, 61}},
      {"a label's corner moves freely", false, {100, 100, 100, 40}, hdSE, {30, 7}, {100, 100, 132, 49}},
      {"shrunk to nothing leaves 10 x 10", false, {100, 100, 100, 40}, hdSE, {-300, -300}, {100, 100, 10, 10}},
      {"a press without moving keeps the box", false, {100, 100, 100, 40}, hdNW, {0, 0}, {100, 100, 100, 40}},
      {"the top-left corner", false, {100, 100, 100, 40}, hdNW, {-10, -5}, {88, 93, 112, 47}},
  };
  for (const Case& c : cases) {
    Document doc;
    if (c.Picture)
      doc.Pictures = {Picture(c.Box.Left, c.Box.Top, c.Box.Width, c.Box.Height)};
    else
      doc.Labels = {Label(c.Box.Left, c.Box.Top, c.Box.Width, c.Box.Height)};
    Load(doc);
    page->ShowHandles(0);
    DragHandle(c.Handle, c.Drag);
    const auto box = BoundsOf(0);
    EXPECT_EQ(*box, c.Expected) << c.Name << ": " << box->Left << "," << box->Top << " " << box->Width << "x"
                                << box->Height;
    EXPECT_EQ(page->HandleOwner(), 0) << c.Name;  // the handles come back
    EXPECT_TRUE(model.Modified()) << c.Name;
  }
}

// An end handle lies 4 pixels up and left of its end, so the press at {4, 4} is on the end itself.
// Dragging by the distance between the two handles then puts B exactly on A at (100, 100).
TEST_F(PageWindow, DraggingALineEndRefitsTheLine) {
  Document doc;
  doc.Lines = {Line({100, 100}, {200, 150})};
  Load(doc);
  page->ShowHandles(0);
  // pnlLineB onto pnlLineA: a horizontal line of length 0.
  DragHandle(hdLineB, HandlePos(hdLineA) - HandlePos(hdLineB), {4, 4});
  const LineRecord& l = Doc().Lines[0];
  EXPECT_EQ(l.SlantType, slHorizontal);
  EXPECT_EQ(l.FromX, l.ToX);
  EXPECT_EQ(l.FromY, l.ToY);
  // The ends are stored relative to the record's box, which is fitted anew by the drag, so the
  // fixed end has to be checked as box plus offset.
  EXPECT_EQ(l.Left + l.FromX, 100);
  EXPECT_EQ(l.Top + l.FromY, 100);
}

TEST_F(PageWindow, LinesOfTheFixedKindsOpenAsTheyArePainted) {
  // The horizontal and vertical kinds open in a box 30 pixels across the stroke, which runs at
  // offset 14; the other two keep the stored box. Ends lie on the box's last pixel, not past it: a
  // width of 120 gives 119 and a height of 50 gives 49.
  struct Case {
    TLineType Kind;
    TBounds Stored;
    TBounds Shown;
    TPoint From, To;
  } cases[] = {
      {ltHorizontal, {100, 100, 120, 50}, {100, 100, 120, 30}, {0, 14}, {119, 14}},
      {ltVertical, {100, 100, 50, 120}, {100, 100, 30, 120}, {14, 0}, {14, 119}},
      {ltTop, {100, 100, 120, 50}, {100, 100, 120, 50}, {0, 0}, {119, 0}},
      {ltUpDiagonal, {100, 100, 120, 50}, {100, 100, 120, 50}, {0, 49}, {119, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Kind));
    LineRecord r;
    r.Left = c.Stored.Left, r.Top = c.Stored.Top, r.Width = c.Stored.Width, r.Height = c.Stored.Height;
    r.Line = c.Kind;
    r.Pen.Width = 3;
    r.FromX = 5, r.FromY = 6, r.ToX = 40, r.ToY = 30;  // not where the kind draws
    Document doc;
    doc.Lines = {r};
    Load(doc);
    const LineRecord& l = Doc().Lines[0];
    // Loading rewrites the record, so the model's copy is compared and not the one handed in. The
    // stored ends 5, 6 and 40, 30 have to be gone.
    EXPECT_EQ((TBounds{l.Left, l.Top, l.Width, l.Height}), c.Shown);
    EXPECT_EQ((TPoint{l.FromX, l.FromY}), c.From);
    EXPECT_EQ((TPoint{l.ToX, l.ToY}), c.To);
    // The end handles sit on the drawn stroke.
    page->ShowHandles(0);
    EXPECT_EQ(HandlePos(hdLineA), QPoint(l.Left + c.From.x - 4, l.Top + c.From.y - 4));
    EXPECT_EQ(HandlePos(hdLineB), QPoint(l.Left + c.To.x - 4, l.Top + c.To.y - 4));
  }
}

TEST_F(PageWindow, AnObjectBandedAloneAndMovedLosesItsMarksAndShowsHandles) {
  Document doc;
  doc.Labels = {Label(100, 60, 200, 50)};
  Load(doc);
  DragOnPage({{80, 40}, {320, 130}});
  ASSERT_EQ(TagOf(0), kTagMultiSelected);
  // The move by (40, 30) takes the box from (100, 60) to (140, 90). A lone marked object ends up
  // like one that was simply clicked, with handles and no mark; several marked ones keep their
  // marks after a move.
  PressObject(0, {200, 85}, {240, 115});
  EXPECT_EQ(BoundsOf(0), (TBounds{140, 90, 200, 50}));
  EXPECT_EQ(TagOf(0), kTagPlain);
  EXPECT_TRUE(state.Selection().empty());
  EXPECT_EQ(page->HandleOwner(), 0);
}

TEST_F(PageWindow, MovesStayOnThePage) {
  // The right and bottom limits are for the label's top-left corner, so its own size of 100 x 40
  // comes off the page size.
  const QSize pagePx = state.PagePixelSize();
  struct Case {
    const char* Name;
    QPoint Drag;
    QPoint Expected;
  };
  const Case cases[] = {
      {"a plain move", {30, 20}, {80, 70}},
      {"not past the left and top edges", {-500, -500}, {0, 0}},
      {"up to the right and bottom edges", {5000, 5000}, {pagePx.width() - 100, pagePx.height() - 40}},
  };
  for (const Case& c : cases) {
    Document doc;
    doc.Labels = {Label(50, 50, 100, 40)};
    Load(doc);
    // Cleared here so that the check below can be met by this case's own move alone, not by an
    // earlier one.
    model.SetModified(false);
    PressObject(0, {60, 60}, QPoint(60, 60) + c.Drag);
    EXPECT_EQ(QPoint(Doc().Labels[0].Left, Doc().Labels[0].Top), c.Expected) << c.Name;
    EXPECT_TRUE(model.Modified()) << c.Name;
    EXPECT_EQ(page->HandleOwner(), 0) << c.Name;  // a single object gets the handles
    EXPECT_TRUE(state.Selection().empty()) << c.Name;
  }
}

TEST_F(PageWindow, ABandSelectsOnlyWhatItWhollyCovers) {
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40), Label(300, 50, 100, 40)};
  doc.Pictures = {Picture(50, 200, 60, 60), Picture(300, 200, 60, 60, kTagDeleted)};
  doc.Pictures[1].Visible = false;
  doc.Lines = {Line({60, 320}, {140, 360})};
  Load(doc);
  // Around the first label, the first picture, the line and the hidden
  // picture, and over half of the second label.
  DragOnPage({{40, 40}, {200, 300}, {350, 400}});
  // The band ends at x 350 and the second label reaches from 300 to 400, so it is left out. The
  // hidden picture is covered but keeps its deleted tag; marking it would bring it into later
  // moves and deletes.
  EXPECT_EQ(state.Selection(), (std::vector<int>{0, 2, 4}));
  const int tags[] = {kTagMultiSelected, kTagPlain, kTagMultiSelected, kTagDeleted, kTagMultiSelected};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(TagOf(c), tags[c]) << c;
  // Selecting changes the tags in the records, yet it does not count as a change to the document.
  EXPECT_FALSE(model.Modified());

  // Pressing one member and dragging moves them all and keeps the marks.
  PressObject(0, {60, 60}, {70, 65});
  EXPECT_EQ(Doc().Labels[0].Left, 60);
  EXPECT_EQ(Doc().Pictures[0].Left, 60);
  // Line() fits the box around the two ends, so the expected top is taken from the loaded record
  // plus the 5 pixels of the drag.
  EXPECT_EQ(Doc().Lines[0].Top, doc.Lines[0].Top + 5);
  EXPECT_EQ(Doc().Labels[1].Left, 300);
  EXPECT_EQ(state.Selection(), (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(page->HandleOwner(), -1);

  // A click on the empty page drops the multi-selection.
  DragOnPage({{700, 700}});
  // A single point makes DragOnPage press, move in place and release there. No object lies at
  // (700, 700), so the press goes to the page itself.
  EXPECT_TRUE(state.Selection().empty());
  for (int c : {0, 2, 4}) EXPECT_EQ(TagOf(c), kTagPlain);
}

// The line has id 1 and lies above the picture, id 0. Its box covers the whole picture, so testing
// the box alone would make the picture impossible to reach with the mouse.
TEST_F(PageWindow, PressesOffALinesStrokeReachWhatLiesBeneath) {
  Document doc;
  doc.Pictures = {Picture(100, 100, 100, 100)};
  doc.Lines = {Line({100, 100}, {200, 200})};
  Load(doc);
  EXPECT_EQ(page->ObjectAt({150, 150}), 1);  // on the stroke
  EXPECT_EQ(page->ObjectAt({180, 110}), 0);  // in the line's box, off the stroke: the picture
  EXPECT_EQ(page->ObjectAt({300, 300}), -1);
}

TEST_F(PageWindow, TheToolsMakeALabelAndALine) {
  ws.frmMain->btnLabel->click();
  // Choosing the tool already marks the document. The flag is cleared so that the later check
  // shows that placing the empty label does not set it again.
  EXPECT_TRUE(model.Modified());
  model.SetModified(false);
  DragOnPage({{100, 120}});
  ASSERT_EQ(Doc().Labels.size(), 1u);
  const LabelRecord& l = Doc().Labels[0];
  // A click without a drag gives the label a width of 50. The height is left at 0 on both sides
  // here because it depends on the font; it is checked next as one text line plus 8.
  EXPECT_EQ(QRect(l.Left, l.Top, l.Width, 0), QRect(100, 120, 50, 0));
  EXPECT_EQ(l.Height, 8 + QFontMetrics(FontOfRecord(l.Font)).height());
  EXPECT_EQ(l.Font.Height, -16);
  // A tool serves for one object and then gives way to the normal mode, in the state as well as on
  // the button.
  EXPECT_EQ(state.Tool(), TToolMode::Normal);
  EXPECT_TRUE(ws.frmMain->btnNormal->isChecked());
  EXPECT_EQ(page->HandleOwner(), 0);
  EXPECT_FALSE(model.Modified());

  // Typing goes into the label with the focus and into its record.
  page->ObjectMouseDown(0, Qt::LeftButton, Qt::LeftButton, Screen({110, 125}));
  page->ObjectMouseUp(0, Qt::LeftButton, Screen({110, 125}));
  // The keys are sent to whatever widget has the focus, so this also proves that the click moved
  // the focus into the label's editor.
  QWidget* keys = QApplication::focusWidget();
  ASSERT_TRUE(keys && page->WorkedLabel() == 0 && page->LabelEditorWidget()->isAncestorOf(keys));
  QTest::keyClicks(keys, "Hi");
  QTest::keyClick(keys, Qt::Key_Return);
  QTest::keyClicks(keys, "there");
  EXPECT_EQ(Doc().Labels[0].Lines, (std::vector<std::string>{"Hi", "there"}));
  // The Delete key edits the text; it deletes no object.
  QTest::keyClick(keys, Qt::Key_Delete);
  EXPECT_EQ(Doc().Labels.size(), 1u);
  EXPECT_TRUE(Doc().Labels[0].Visible);

  ws.frmMain->btnLine->click();
  DragOnPage({{300, 300}});
  ASSERT_EQ(Doc().Lines.size(), 1u);
  const LineRecord& line = Doc().Lines[0];
  // A click gives both ends the same point, (300, 300). The box reaches 4 pixels around it, from
  // 296 with a size of 8, which puts the ends at offset 4.
  EXPECT_EQ(QRect(line.Left, line.Top, line.Width, line.Height), QRect(296, 296, 8, 8));
  EXPECT_EQ(line.SlantType, slHorizontal);
  EXPECT_EQ(QPoint(line.FromX, line.FromY), QPoint(4, 4));
  EXPECT_EQ(page->HandleOwner(), 1);
}

TEST_F(PageWindow, DroppedTableTextBecomesALabelSizedToIt) {
  page->FormDragDrop(QStringLiteral("A&B"), {200, 100});
  ASSERT_EQ(Doc().Labels.size(), 1u);
  const LabelRecord& l = Doc().Labels[0];
  EXPECT_EQ(l.Lines, (std::vector<std::string>{"A&B"}));
  // The width is measured with a space after the text, the height is one line, and both get 8
  // pixels more. The ampersand must count as a character of its own, not as a shortcut mark.
  const QFontMetrics fm(FontOfRecord(l.Font));
  EXPECT_EQ(QPoint(l.Left, l.Top), QPoint(200, 100));
  EXPECT_EQ(l.Width, 8 + fm.horizontalAdvance(QStringLiteral("A&B ")));
  EXPECT_EQ(l.Height, 8 + fm.height());
  EXPECT_EQ(page->HandleOwner(), 0);
  EXPECT_TRUE(QToolTip::text().isEmpty()) << "text the document holds is dropped without a word";
}

TEST_F(PageWindow, DroppedTextSaysHowManyCharactersBecameQuestionMarks) {
  page->show();
  page->FormDragDrop(QString::fromUtf8("Tea \u2615 at 4 \U0001F600"), {200, 100});
  ASSERT_EQ(Doc().Labels.size(), 1u);
  // The second replaced character takes two UTF-16 units in a QString but becomes one question
  // mark and is counted once, which makes 2 and not 3.
  EXPECT_EQ(Doc().Labels[0].Lines, (std::vector<std::string>{"Tea ? at 4 ?"}));
  EXPECT_EQ(QToolTip::text(), ReplacedCharactersText(2));
}

TEST_F(PageWindow, ZoomRescalesEveryRecordAndRoundsAnew) {
  Document doc;
  doc.Labels = {Label(101, 50, 120, 30)};
  doc.Lines = {Line({100, 100}, {200, 200})};
  // Odd ends, so that halving them meets exact ties. After the step to 50 % both ends are 18 and
  // the difference is lost for good: the later steps give 54 and 72 for both.
  doc.Lines[0].FromX = 35, doc.Lines[0].ToX = 37;
  Load(doc);
  struct Step {
    int Percent;
    int LabelLeft;
    int FontHeight;
    int FromX;
    int ToX;
  };
  // 101 at 75 % is MulDiv(101, 75, 100) = 76; the line ends halve with ties
  // to even (17.5 -> 18, 18.5 -> 18); every step rounds anew.
  const Step steps[] = {{75, 76, -12, 26, 28},
                        {100, 101, -16, 35, 37},
                        {50, 51, -8, 18, 18},
                        {150, 153, -24, 54, 54},
                        {200, 204, -32, 72, 72}};
  // Each step starts from the rounded result of the one before, so the order of the table matters.
  // The label's left goes 101, 76, 101 (from 101.3), 51 (from 50.5), 153, 204; going straight from
  // 101 at 100 % to 200 % would give 202.
  for (const Step& s : steps) {
    ws.frmMain->ZoomTo(s.Percent);
    EXPECT_EQ(Doc().ZoomFactor, s.Percent / 100.0f);
    EXPECT_EQ(Doc().Labels[0].Left, s.LabelLeft) << s.Percent;
    EXPECT_EQ(Doc().Labels[0].Font.Height, s.FontHeight) << s.Percent;
    EXPECT_EQ(Doc().Lines[0].FromX, s.FromX) << s.Percent;
    EXPECT_EQ(Doc().Lines[0].ToX, s.ToX) << s.Percent;
    EXPECT_EQ(page->LabelRect(0).x(), s.LabelLeft) << s.Percent;
    EXPECT_TRUE(ws.frmMain->cbxZoom->currentText() == QString::number(s.Percent) + "%");
  }
  // Zooming rewrites the coordinates in the records but is a matter of view, so it must not ask
  // the user to save.
  EXPECT_FALSE(model.Modified());
}

TEST_F(PageWindow, ZoomAtOneHundredFiftyRoundTripsOneToTwo) {
  Document doc;
  // The loaded coordinates are taken as already being at 150 %, and the zoom menu follows the
  // document's factor.
  doc.ZoomFactor = 1.5f;
  doc.Labels = {Label(1, 1, 120, 30)};
  Load(doc);
  EXPECT_TRUE(ws.frmMain->mni150->isChecked());
  ws.frmMain->ZoomTo(100);
  // 1 x 100 / 150 = 0.67 rounds to 1, and on the way back 1 x 1.5 = 1.5 rounds to 2. Zooming out
  // and in again need not restore a position.
  EXPECT_EQ(Doc().Labels[0].Left, 1);
  ws.frmMain->ZoomTo(150);
  EXPECT_EQ(Doc().Labels[0].Left, 2);
}

TEST_F(PageWindow, ZoomKeepsTheSelectionAndHidesTheHandles) {
  Document doc;
  // The selection is rebuilt from the tags of a loaded document, so this label is selected without
  // a click.
  doc.Labels = {Label(100, 50, 120, 30, kTagMultiSelected), Label(300, 50, 120, 30)};
  Load(doc);
  // The handles go to the label that is not selected, to show that zooming treats the two
  // separately: the handles go away and the selection stays.
  page->ShowHandles(1);
  ws.frmMain->ZoomTo(150);
  EXPECT_EQ(state.Selection(), (std::vector<int>{0}));
  EXPECT_EQ(page->HandleOwner(), -1);
  const LabelRecord& l = Doc().Labels[0];
  EXPECT_EQ(QRect(l.Left, l.Top, l.Width, l.Height), QRect(150, 75, 180, 45));
  EXPECT_EQ(l.Font.Height, -24);  // 12 points become 18
}

TEST_F(PageWindow, DeleteTwiceThenUndeleteBringsBackOnlyTheSecond) {
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40, kTagMultiSelected), Label(300, 50, 100, 40)};
  doc.Lines = {Line({60, 320}, {140, 360})};
  Load(doc);
  // The menu's Delete hides the selected objects and tags them as deleted, but keeps their records
  // for one Undelete. The next Delete frees them to make room for its own.
  page->mniDeleteClick();
  EXPECT_TRUE(model.Modified());
  EXPECT_FALSE(ShowsLabel(0));
  EXPECT_EQ(TagOf(0), kTagDeleted);

  DragOnPage({{40, 40}, {450, 400}});  // the second label and the line; the hidden one stays out
  EXPECT_EQ(state.Selection(), (std::vector<int>{1, 2}));
  page->mniDeleteClick();
  // The first deletion is gone for good.
  EXPECT_EQ(Doc().Labels.size(), 1u);
  // The remaining label has moved to index 0 in the records but keeps its id 1. Doc().Labels and
  // ShowsLabel go by index, TagOf by id, so 0 means different things in the checks below.
  EXPECT_EQ(Doc().Labels[0].Left, 300);
  EXPECT_TRUE(state.Selection().empty());

  page->mniUndeleteClick();
  ASSERT_EQ(Doc().Labels.size(), 1u);
  EXPECT_TRUE(Doc().Labels[0].Visible);
  EXPECT_TRUE(Doc().Lines[0].Visible);
  EXPECT_EQ(TagOf(0), std::nullopt);  // freed: its id names nothing
  EXPECT_EQ(TagOf(1), kTagPlain);
  EXPECT_EQ(TagOf(2), kTagPlain);
  EXPECT_TRUE(ShowsLabel(0));
}

TEST_F(PageWindow, APopupDeleteRemovesItsTargetAndClearsTheMarks) {
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40, kTagMultiSelected), Label(300, 50, 100, 40)};
  doc.Pictures = {Picture(50, 200, 60, 60, kTagMultiSelected)};
  Load(doc);
  // The target is the one unmarked object. The marked label and picture must survive and merely
  // lose their marks, or a popup on one object would delete others.
  page->PopupTarget = 1;
  page->Delete1->trigger();
  EXPECT_EQ(TagOf(1), kTagDeleted);
  EXPECT_EQ(TagOf(0), kTagPlain);
  EXPECT_EQ(TagOf(2), kTagPlain);
  EXPECT_TRUE(state.Selection().empty());
}

TEST_F(PageWindow, SelectAllAndTheEditMenu) {
  // No objects at all: the message, and the document marked.
  page->mniSelectAllClick();
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "No labels, bitmaps or lines to select.");
  EXPECT_TRUE(model.Modified());

  // Only deleted objects: no message, nothing selected.
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40, kTagDeleted)};
  // A deleted object carries both the deleted tag and a cleared Visible, so the record needs both
  // to stand for one in the reserve.
  doc.Labels[0].Visible = false;
  Load(doc);
  page->mniSelectAllClick();
  EXPECT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_TRUE(state.Selection().empty());
  EXPECT_TRUE(model.Modified());
  // The menu items are enabled or disabled when the menu is about to open, so the signal is sent
  // by hand in place of opening it.
  emit ws.frmMain->mnuEdit->aboutToShow();
  EXPECT_TRUE(ws.frmMain->mniUndelete->isEnabled());
  EXPECT_FALSE(ws.frmMain->mniSelectAll->isEnabled());
  EXPECT_FALSE(ws.frmMain->mniDelete->isEnabled());

  // Undelete gives back a plain label, which Select All can then pick up; before it the same
  // command found nothing it could select.
  page->mniUndeleteClick();
  page->mniSelectAllClick();
  EXPECT_EQ(state.Selection(), (std::vector<int>{0}));
  emit ws.frmMain->mnuEdit->aboutToShow();
  EXPECT_FALSE(ws.frmMain->mniUndelete->isEnabled());
  EXPECT_TRUE(ws.frmMain->mniSelectAll->isEnabled());
  EXPECT_TRUE(ws.frmMain->mniDelete->isEnabled());
}

TEST_F(PageWindow, SelectedAndDeletedObjectsComeBackAsSaved) {
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40, kTagMultiSelected), Label(300, 50, 100, 40)};
  doc.Labels[1].TabOrder = 1;  // their places in the keyboard order, as the program's labels carry them
  doc.Labels[0].TabOrder = 0;
  doc.Pictures = {Picture(50, 200, 60, 60)};
  doc.Lines = {Line({60, 320}, {140, 360}, kTagMultiSelected)};
  Load(doc);
  page->PopupTarget = 2;
  page->mnidelete->trigger();  // the picture goes into the reserve
  // Deleting through the popup cleared the loaded marks, so the band selects again. It covers the
  // first label and the line, ids 0 and 3; the picture lies inside it too but is hidden.
  DragOnPage({{40, 40}, {200, 400}});
  ASSERT_EQ(state.Selection(), (std::vector<int>{0, 3}));

  QTemporaryDir dir;
  const QString path = dir.filePath("objects.sek");
  ASSERT_TRUE(ws.frmMain->WriteDocument(path));
  const std::string saved = EncodeDocument(Doc());
  // An empty document in between, so that what is checked afterwards can come only from the file.
  Load(Document{});
  ASSERT_TRUE(ws.frmMain->OpenFile(path));
  EXPECT_EQ(state.Selection(), (std::vector<int>{0, 3}));
  EXPECT_FALSE(Doc().Pictures[0].Visible);
  EXPECT_EQ(EncodeDocument(Doc()), saved);
  EXPECT_TRUE(ShowsLabel(0));

  // The reserve can be undeleted.
  page->mniUndeleteClick();
  EXPECT_TRUE(Doc().Pictures[0].Visible);
  EXPECT_EQ(TagOf(2), kTagPlain);
}

TEST_F(PageWindow, ScrollingShiftsTheObjectsButNotTheirRecords) {
  Document doc;
  doc.Labels = {Label(50, 500, 100, 40)};
  Load(doc);
  ws.frmMain->sbrVert->setValue(100);
  EXPECT_EQ(page->LabelRect(0).y(), 400);
  // Mouse points are in the window, 100 pixels above the page's own here. The drag by 10 takes the
  // record from 500 to 510 while the window shows the label at 410.
  PressObject(0, {60, 410}, {70, 420});
  EXPECT_EQ(Doc().Labels[0].Top, 510);
  EXPECT_EQ(page->LabelRect(0).y(), 410);
  // Handles follow the shown position: 60 - 2 = 58 and 410 - 2 = 408, not the record's 510.
  EXPECT_EQ(HandlePos(hdNW), QPoint(58, 408));
}

}  // namespace

namespace {

TEST_F(PageWindow, ExtremeRecordsAreShownClampedAndKeptAsRead) {
  Document doc;
  LabelRecord tall = Label(10, 10, 200, 2147483647);
  tall.Lines.assign(100000, "line");
  tall.Font.Height = -2147483647;
  doc.Labels = {tall, Label(-2000000000, 2000000000, 100, 40, kTagMultiSelected)};
  doc.Pictures = {Picture(0, 0, 2147483647, 2147483647, kTagMultiSelected)};
  // The length is given because the bytes contain zeros; built from the bare literal, the string
  // would end at the first one.
  doc.Pictures[0].Picture = {ImageClass::Bitmap, std::string("BM\x10\0\0\0garbage", 13)};
  LineRecord wide = Line({100, 100}, {300, 200}, kTagMultiSelected);
  wide.Pen.Width = 2000000000;
  LineRecord far = Line({0, 0}, {10, 10});
  far.Left = 2147483000, far.Top = -2147483000, far.FromX = -2147483647, far.ToY = 2147483647;
  doc.Lines = {wide, far};
  Load(doc);
  // Compared in encoded form: loading may clamp what is shown, but a document merely opened has to
  // be saved with the values it was read with.
  const std::string asRead = EncodeDocument(Doc());
  EXPECT_EQ(asRead, EncodeDocument(doc));

  (void)page->grab();
  for (QPoint p : {QPoint(150, 150), QPoint(5, 5), QPoint(700, 900)}) (void)page->ObjectAt(p);
  page->ShowHandles(4);
  page->ShowHandles(2);
  // This works on the picture because it was the last to be given the handles; the line before it
  // has no side handles to drag.
  DragHandle(hdE, {20, 0});  // the huge picture, through its right handle
  EXPECT_EQ(EncodeDocument(Doc()).size() > 0, true);
  for (int percent : {50, 200, 150, 100}) {
    ws.frmMain->ZoomTo(percent);
    (void)page->grab();
  }
  page->mniSelectAllClick();
  page->mniDeleteClick();
  page->mniUndeleteClick();
  (void)page->grab();
  // None of the five may be lost on the way through Delete and Undelete, whatever their
  // coordinates have become.
  EXPECT_EQ(ObjectCount(Doc()), 5);
}

}  // namespace

namespace {

TEST_F(PageWindow, ABandAtTheEdgeScrollsThePageOnePixelAMove) {
  // Without room to scroll the bar would stay at 0 and the test would say nothing about the band.
  ASSERT_GT(ws.frmMain->sbrVert->maximum(), 0);
  Document doc;
  doc.Labels = {Label(50, 300, 100, 40)};
  Load(doc);
  const int h = page->height();
  page->FormMouseDown(Qt::LeftButton, Screen({40, 290}));
  // The points lie 10 pixels below the window. Each of the three moves scrolls by one pixel,
  // however far out the mouse is, so the label at 300 is shown at 297.
  for (int i = 0; i < 3; ++i) page->FormMouseMove(Screen({200 + i, h + 10}));
  EXPECT_EQ(ws.frmMain->sbrVert->value(), 3);
  EXPECT_EQ(page->LabelRect(0).y(), 297);
  // Released apart from the moves, because the scroll position had to be read while the band was
  // still open.
  page->FormMouseUp(Qt::LeftButton, Screen({202, h + 10}));
  // The band kept its page point: the label inside it is selected.
  EXPECT_EQ(state.Selection(), (std::vector<int>{0}));
  EXPECT_EQ(Doc().Labels[0].Top, 300);
}

}  // namespace

namespace {

TEST_F(PageWindow, PicturesPaintTheirPayloadStretchedOrAtItsOwnSize) {
  // Much smaller than the 50 x 50 boxes, so that a stretched picture and one at its own size
  // differ at the points looked at.
  QImage red(4, 4, QImage::Format_RGB32);
  red.fill(Qt::red);
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  // Encoded in memory to get a complete bitmap file, which is what the record holds as its
  // payload.
  red.save(&buffer, "BMP");
  Document doc;
  doc.Pictures = {Picture(100, 100, 50, 50), Picture(200, 100, 50, 50), Picture(300, 100, 50, 50),
                  Picture(400, 100, 50, 50)};
  for (PictureRecord& p : doc.Pictures) p.Picture = {ImageClass::Bitmap, bmp.toStdString()};
  doc.Pictures[1].Stretch = false;
  doc.Pictures[2].Picture = {ImageClass::Metafile, "not drawn"};
  doc.Pictures[3].Picture = {ImageClass::None, "\x89PNG", "TPngImage", ""};
  Load(doc);
  const QImage shown = page->grab().toImage();
  struct Case {
    QPoint At;
    QColor Expected;
  };
  // The frames are checked at x 300 and 400, the first column of their boxes, and the inside at
  // 320, which has to stay the white of the page.
  const Case cases[] = {
      {{140, 140}, Qt::red},                             // stretched to the box
      {{202, 102}, Qt::red},                             // at its own size in the corner
      {{240, 140}, Qt::white},                           // ... and nothing beyond it
      {{300, 120}, Qt::black},                           // a metafile: a plain frame
      {{320, 120}, Qt::white}, {{400, 120}, Qt::black},  // a class the program does not know: the same
  };
  for (const Case& c : cases) EXPECT_EQ(shown.pixelColor(c.At), c.Expected) << c.At.x() << "," << c.At.y();
}

}  // namespace

namespace {

TEST_F(PageWindow, ADoubleClickedLabelTakesTheMouseForItsText) {
  Document doc;
  doc.Labels = {Label(50, 50, 200, 40)};
  doc.Labels[0].Lines = {"some words"};
  Load(doc);
  TClockMemo* memo = page->WorkOnLabel(0);
  // The double click switches the label from being moved to having its text edited; the I-beam
  // cursor stands for that state and is written to the record.
  QTest::mouseDClick(memo, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(memo->TextEditing());
  EXPECT_EQ(Doc().Labels[0].Cursor, crIBeam);  // kept with the label

  // A drag inside selects text and moves nothing.
  QWidget* text = memo->Editor()->viewport();
  // The text area's viewport receives the mouse events of a QPlainTextEdit, so they go there and
  // not to the editor. If the label still took them, this drag would move it by about 57 pixels.
  QTest::mousePress(text, Qt::LeftButton, {}, QPoint(3, 10));
  QTest::mouseMove(text, QPoint(60, 12));
  QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(60, 12));
  EXPECT_FALSE(memo->Editor()->textCursor().selectedText().isEmpty());
  EXPECT_EQ(QPoint(Doc().Labels[0].Left, Doc().Labels[0].Top), QPoint(50, 50));

  // A press on the empty page ends text editing.
  DragOnPage({{600, 600}});
  EXPECT_FALSE(memo->TextEditing());
  EXPECT_EQ(Doc().Labels[0].Cursor, crHandMove);
}

}  // namespace

namespace {

TEST_F(PageWindow, ALabelToolBandSelectsWhatItHoldsAndMakesTheLabel) {
  Document doc;
  doc.Labels = {Label(500, 500, 100, 40)};
  doc.Pictures = {Picture(100, 100, 50, 50)};
  Load(doc);
  ws.frmMain->btnLabel->click();
  // One drag does two things: it marks the picture it wholly covers and makes a label of its own
  // size, 200 - 90 = 110 each way.
  DragOnPage({{90, 90}, {200, 200}});
  // The new label goes after the other labels with a new id; the picture
  // keeps its id 1.
  ASSERT_EQ(Doc().Labels.size(), 2u);
  EXPECT_EQ(state.Selection(), (std::vector<ObjectId>{1}));
  EXPECT_EQ(TagOf(1), kTagMultiSelected);
  const ObjectId label = model.IdOf({ObjectKind::Label, 1});
  EXPECT_EQ(BoundsOf(label), (TBounds{90, 90, 110, 110}));
  // The handles belong to the new label although the picture is the one selected; the handle owner
  // need not be part of the selection.
  EXPECT_EQ(page->HandleOwner(), label);
  EXPECT_EQ(page->Handles[hdNW]->Tag, label);
  // The picture added later lies at the top of the pictures and lines, the
  // labels above them all.
  PictureRecord added = Picture(120, 120, 20, 20);
  const ObjectId picture = model.InsertPicture(added);
  EXPECT_EQ(page->ObjectAt({130, 130}), label);
  // (130, 130) lies in the label and in both pictures. With the label moved away, the newer
  // picture has to answer before the older one.
  model.MoveObjects(std::vector<DocumentModel::ObjectMove>{{label, 300, 300}});
  EXPECT_EQ(page->ObjectAt({130, 130}), picture);
}

}  // namespace
