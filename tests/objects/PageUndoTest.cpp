// Undo and Redo seen on the page: a whole drag is one step, and the page
// shows what Undo brings back.
#include <gtest/gtest.h>

#include <QTest>

#include "PageWindowFixture.h"
#include "app/ui/TfrmMain.h"
#include "editor/DocumentModel.h"
#include "objects/PageObjects.h"

namespace {

using namespace page_window;

TEST_F(PageWindow, ADragOfFiveObjectsIsOneStep) {
  Document doc;
  // Ids count through the labels, then the pictures, then the lines, so these five are 0 to 4 and
  // the second picture is 3.
  doc.Labels = {Label(50, 50, 100, 40), Label(200, 50, 100, 40)};
  doc.Pictures = {Picture(50, 200, 60, 60), Picture(200, 200, 60, 60)};
  doc.Lines = {Line({60, 320}, {140, 360})};
  Load(doc);
  DragOnPage({{40, 40}, {400, 400}});
  ASSERT_EQ(state.Selection(), (std::vector<int>{0, 1, 2, 3, 4}));
  // Copied after the band, because selecting changes the records' tags: undoing the move has to
  // give back the marked objects, not the document as it was loaded.
  const Document selected = model.Doc();

  page->ObjectMouseDown(0, Qt::LeftButton, Qt::LeftButton, Screen({60, 60}));
  // Thirty moves of one pixel have to end as a single step. The second picture goes from 200 to
  // 230 and the second label from (200, 50) to (230, 80).
  for (int i = 1; i <= 30; ++i) page->ObjectMouseMove(0, Screen({60 + i, 60 + i}));
  page->ObjectMouseUp(0, Qt::LeftButton, Screen({90, 90}));
  EXPECT_EQ(Doc().Pictures[1].Left, 230);
  EXPECT_EQ(model.History().UndoSteps(), 1u);
  EXPECT_EQ(ws.frmMain->mniUndo->text(), "&Undo Move");

  ws.frmMain->mniUndo->trigger();
  EXPECT_TRUE(Doc() == selected);
  EXPECT_EQ(page->LabelRect(1).topLeft(), QPoint(200, 50));
  EXPECT_FALSE(model.Modified());
  EXPECT_EQ(ws.frmMain->mniRedo->text(), "&Redo Move");
  ws.frmMain->mniRedo->trigger();
  EXPECT_EQ(page->LabelRect(1).topLeft(), QPoint(230, 80));
  EXPECT_TRUE(model.Modified());
}

TEST_F(PageWindow, UndoBringsBackADeletedLineAndUndeleteIsAStepToo) {
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40)};
  doc.Lines = {Line({60, 320}, {140, 360})};
  Load(doc);
  // The label has id 0, so the line is 1. The popup's Delete acts on PopupTarget; nothing is
  // selected here.
  page->PopupTarget = 1;
  page->Delete1->trigger();
  ASSERT_FALSE(Doc().Lines[0].Visible);
  EXPECT_EQ(ws.frmMain->mniUndo->text(), "&Undo Delete");
  ws.frmMain->mniUndo->trigger();
  EXPECT_TRUE(Doc().Lines[0].Visible);
  EXPECT_EQ(page->ObjectAt({100, 340}), 1);  // the page reaches it again

  page->PopupTarget = 1;
  page->Delete1->trigger();
  // Undelete is now the newest step, so a single Undo hides the line again and leaves the delete
  // before it in place.
  page->mniUndeleteClick();
  EXPECT_EQ(ws.frmMain->mniUndo->text(), "&Undo Undelete");
  ws.frmMain->mniUndo->trigger();
  EXPECT_FALSE(Doc().Lines[0].Visible);
}

TEST_F(PageWindow, APictureInsertedBeforeASelectedLineLeavesItSelectedWithItsHandles) {
  Document doc;
  doc.Labels = {Label(50, 50, 100, 40)};
  doc.Lines = {Line({60, 320}, {140, 360}), Line({300, 320}, {400, 360})};
  Load(doc);
  PressObject(2, {350, 340}, {350, 340});  // the second line alone: its handles
  ASSERT_EQ(page->HandleOwner(), 2);
  const QPoint handle = HandlePos(hdLineA);
  // An ObjectRef's index counts within its kind, so the line stays {Line, 1} although a record now
  // stands before it in the document. The id 2 must not shift to 3 either, or the handles and
  // their Tags would name another object.
  model.InsertPicture(Picture(500, 500, 20, 20));
  // The picture's record comes before the lines'; the second line still
  // carries the handles, by the same id.
  EXPECT_EQ(model.Find(page->HandleOwner()), (ObjectRef{ObjectKind::Line, 1}));
  EXPECT_EQ(page->HandleOwner(), 2);
  for (THandle h : {hdLineA, hdLineB}) {
    EXPECT_TRUE(page->Handles[h]->isVisible());
    EXPECT_EQ(page->Handles[h]->Tag, 2);
  }
  EXPECT_EQ(HandlePos(hdLineA), handle);

  // And a line selected with others stays selected.
  DragOnPage({{290, 310}, {410, 370}});
  ASSERT_EQ(state.Selection(), (std::vector<ObjectId>{2}));
  model.InsertPicture(Picture(600, 500, 20, 20));
  EXPECT_EQ(state.Selection(), (std::vector<ObjectId>{2}));
  EXPECT_EQ(model.Find(2), (ObjectRef{ObjectKind::Line, 1}));
  EXPECT_EQ(TagOf(2), kTagMultiSelected);
}

}  // namespace
