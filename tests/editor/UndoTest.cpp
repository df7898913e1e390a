// The undo history through DocumentModel: every mutator that changes the
// document is one named step that Undo takes back to the very document before
// it and Redo brings again; Modified follows the saved state.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <ostream>
#include <string>

#include "editor/DocumentModel.h"
#include "objects/PageObjects.h"
#include "table/TableText.h"
#include "table/TimeText.h"

namespace {

// Five rows, two labels (the second deleted), a picture and a line.
Document Fixture() {
  Document d;
  for (int r = 1; r <= 5; ++r) {
    d.Table.Row(r).Start = "0" + std::to_string(r) + ":00";
    d.Table.Row(r).Event = "row " + std::to_string(r);
  }
  d.Labels.resize(2);
  d.Labels[0].Left = 10, d.Labels[0].Width = 100, d.Labels[0].Height = 40, d.Labels[0].Font.Height = -16;
  d.Labels[1].Left = 200, d.Labels[1].Tag = kTagDeleted, d.Labels[1].Visible = false;
  d.Pictures.resize(1);
  d.Pictures[0].Left = 300, d.Pictures[0].Width = 50, d.Pictures[0].Picture = {ImageClass::Bitmap, "BM first"};
  d.Lines.resize(1);
  d.Lines[0].Left = 400, d.Lines[0].FromX = 35, d.Lines[0].ToX = 37;
  return d;
}

std::string RowText(const std::string& start, const std::string& event) {
  EventRow r;
  r.Start = start;
  r.Event = event;
  return RowLine(r);
}

struct StepCase {
  const char* Step;  // the name in "Undo <name>"
  std::function<void(DocumentModel&)> Run;
  friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.Step; }
};

const StepCase kSteps[] = {
    {"Format Page",
     [](DocumentModel& m) {
       m.ApplyPageSettings({11, 8.5f, 1});
     }},
    {"Format Clock",
     [](DocumentModel& m) {
       ClockSettings c = m.Doc().Clock;
       c.Scale = ts24Hour;
       m.ApplyClockSettings(c);
     }},
    {"Typing",
     [](DocumentModel& m) {
       // Keystrokes into one cell are one step.
       m.StoreCell(7, EventField::Start, "5 :  ");
       m.StoreCell(7, EventField::Start, "51:  ");
     }},
    {"Color",
     [](DocumentModel& m) {
       m.SetRowColors(3, {0x0000FF, bsCross}, 0x00FFFF);
     }},
    {"Delete", [](DocumentModel& m) { m.DeleteRows(2, 3); }},
    {"Cut", [](DocumentModel& m) { m.DeleteRows(1, 1, "Cut"); }},
    {"Paste", [](DocumentModel& m) { m.PasteRows(2, RowText("09:00", "pasted") + "\r\n"); }},
    {"Import",
     [](DocumentModel& m) {
       EventRow r;
       r.Start = "09:00";
       m.ImportRows(FileLine(9, r) + "\r\n");
     }},
    {"Import", [](DocumentModel& m) { m.ImportTable(EventTable{}); }},
    {"Insert Picture", [](DocumentModel& m) { m.InsertPicture(PictureRecord{}); }},
    {"Change Picture",
     [](DocumentModel& m) {
       m.ReplacePictureImage(2, {ImageClass::Icon, "icon"}, {7, 9});
     }},
    {"Format Labels", [](DocumentModel& m) { m.SetLabelStyle({0}, LabelStyle{}, 96); }},
    {"Format Lines",
     [](DocumentModel& m) {
       m.SetLineStyle({3}, LineStyle{0x0000FF, 4});
     }},
    {"Move",
     [](DocumentModel& m) {
       const DocumentModel::ObjectMove moves[] = {{0, 5, 6}, {3, 7, 8}};
       m.MoveObjects(moves);
     }},
    {"Resize", [](DocumentModel& m) { m.ResizeObject(2, 1, 2, 122, 61); }},
    {"Resize",
     [](DocumentModel& m) {
       m.SetLineShape(3, LineShape{{400, 0, 80, 20}, TSlantType::slRightToLeft});
     }},
    {"Delete", [](DocumentModel& m) { m.ApplyObjectCommand(DeleteSelection(m.ObjectStates(), std::vector<int>{2})); }},
    {"Delete", [](DocumentModel& m) { m.ApplyObjectCommand(DeleteTarget(m.ObjectStates(), {}, 0)); }},
    {"Undelete", [](DocumentModel& m) { m.ApplyObjectCommand(Undelete(m.ObjectStates(), {})); }},
    {"Typing",
     [](DocumentModel& m) {
       m.SetLabelText(0, {"a", "b"});
     }},
    {"New Label", [](DocumentModel& m) { m.AddLabel(LabelRecord{}); }},
    {"Drop", [](DocumentModel& m) { m.DropLabel(LabelRecord{}); }},
    {"New Line", [](DocumentModel& m) { m.AddLine(LineRecord{}); }},
    {"Label the Wedges",
     [](DocumentModel& m) {
       m.PlaceChartObjects(ChartPart::WedgeLabels, {{LabelRecord{}}, {LineRecord{}}});
       // The labels it made are known as its own again after Undo and Redo.
       ASSERT_EQ(m.LabelMadeBy(2), ChartPart::WedgeLabels);
     }},
};

class UndoStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(UndoStep, UndoGivesTheDocumentBeforeAndRedoTheOneAfter) {
  const StepCase& c = GetParam();
  DocumentModel m;
  m.ReplaceDocument(Fixture());
  EXPECT_FALSE(m.CanUndo());
  const Document before = m.Doc();
  c.Run(m);
  const Document after = m.Doc();
  ASSERT_FALSE(after == before);
  ASSERT_TRUE(m.CanUndo());
  EXPECT_EQ(m.History().UndoSteps(), 1u);
  EXPECT_EQ(m.UndoName().toStdString(), c.Step);
  EXPECT_FALSE(m.CanRedo());

  QSignalSpy history(&m, &DocumentModel::historyChanged);
  m.Undo();
  EXPECT_TRUE(m.Doc() == before);
  EXPECT_FALSE(m.CanUndo());
  EXPECT_EQ(m.RedoName().toStdString(), c.Step);
  EXPECT_FALSE(m.Modified());
  m.Redo();
  EXPECT_TRUE(m.Doc() == after);
  if (std::string(c.Step) == "Label the Wedges") EXPECT_EQ(m.LabelMadeBy(2), ChartPart::WedgeLabels);
  EXPECT_EQ(m.UndoName().toStdString(), c.Step);
  EXPECT_FALSE(m.CanRedo());
  EXPECT_EQ(history.count(), 2);
}

INSTANTIATE_TEST_SUITE_P(EveryMutator, UndoStep, ::testing::ValuesIn(kSteps), [](const auto& info) {
  std::string n = info.param.Step + std::to_string(info.index);
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

TEST(Undo, AnnouncesOnlyWhatDiffersAndLeavesOtherObjectsStanding) {
  DocumentModel m;
  m.ReplaceDocument(Fixture());
  const DocumentModel::ObjectMove moves[] = {{3, 7, 8}};
  m.MoveObjects(moves);
  m.StoreCell(4, EventField::Event, "x");
  QSignalSpy rows(&m, &DocumentModel::rowsChanged), edited(&m, &DocumentModel::objectEdited),
      replaced(&m, &DocumentModel::objectsChanged), page(&m, &DocumentModel::pageChanged);
  m.Undo();  // the typing: row 4 only
  ASSERT_EQ(rows.count(), 1);
  EXPECT_EQ(rows[0][0].toInt(), 4);
  EXPECT_EQ(rows[0][1].toInt(), 4);
  m.Undo();  // the move: the line only, and no object is made anew
  ASSERT_EQ(edited.count(), 1);
  EXPECT_EQ(edited[0][0].toInt(), 3);
  EXPECT_EQ(replaced.count(), 0);
  EXPECT_EQ(page.count(), 0);
}

// Freeing an object renumbers the records after it but no id: Undo and Redo
// bring the records back under the ids they had, and a new object never
// takes an id that an undone state may bring back.
TEST(Undo, ObjectsKeepTheirIdsThroughFreeingUndoAndRedo) {
  DocumentModel m;
  m.ReplaceDocument(Fixture());  // ids 0, 1 labels (1 deleted); 2 the picture; 3 the line
  const ObjectId added = m.AddLine(LineRecord{});
  m.ApplyObjectCommand(DeleteSelection(m.ObjectStates(), std::vector<ObjectId>{0}));  // frees label 1
  ASSERT_EQ(m.Find(1), std::nullopt);
  EXPECT_EQ(m.Find(2), (ObjectRef{ObjectKind::Picture, 0}));
  const DocumentModel::ObjectMove moves[] = {{added, 7, 8}};
  m.MoveObjects(moves);

  QSignalSpy edited(&m, &DocumentModel::objectEdited);
  m.Undo();  // the move: announced by the line's id
  ASSERT_EQ(edited.count(), 1);
  EXPECT_EQ(edited[0][0].toInt(), added);
  m.Undo();  // the deletion
  EXPECT_EQ(m.Find(1), (ObjectRef{ObjectKind::Label, 1}));
  EXPECT_EQ(m.Find(added), (ObjectRef{ObjectKind::Line, 1}));
  m.Undo();  // the new line
  EXPECT_EQ(m.Find(added), std::nullopt);
  m.Redo();
  EXPECT_EQ(m.Find(added), (ObjectRef{ObjectKind::Line, 1}));
  m.Undo();
  EXPECT_GT(m.AddLine(LineRecord{}), added);
}

TEST(Undo, ModifiedFollowsTheSavedState) {
  DocumentModel m;
  m.ReplaceDocument(Fixture());
  // Type, Undo: as opened.
  m.StoreCell(1, EventField::Event, "a");
  EXPECT_TRUE(m.Modified());
  m.Undo();
  EXPECT_FALSE(m.Modified());
  // Type, save, type, Undo: as saved.
  m.StoreCell(1, EventField::Event, "b");
  m.MarkSaved();
  EXPECT_FALSE(m.Modified());
  m.StoreCell(1, EventField::Event, "bc");  // the same cell, but after the save: a step of its own
  EXPECT_TRUE(m.Modified());
  m.Undo();
  EXPECT_FALSE(m.Modified());
  EXPECT_EQ(m.Doc().Table.Row(1).Event.str(), "b");
  // Undo past the save, Redo back to it.
  m.Undo();
  EXPECT_TRUE(m.Modified());
  m.Redo();
  EXPECT_FALSE(m.Modified());
  // A new step after undoing the saved one makes the saved state unreachable.
  m.Undo();
  m.StoreCell(2, EventField::Event, "c");
  m.Undo();
  EXPECT_TRUE(m.Modified());
  // A command that marks without a step keeps the mark through undoing.
  m.MarkSaved();
  m.MarkChanged(DocumentModel::MarkingCommand::ObjectToolChosen);
  m.AddLine(LineRecord{});
  m.Undo();
  EXPECT_TRUE(m.Modified());
  // Opening starts a new history.
  m.ReplaceDocument(Fixture());
  EXPECT_FALSE(m.Modified());
  EXPECT_FALSE(m.CanUndo());
  EXPECT_FALSE(m.CanRedo());
}

TEST(Undo, TypingIsOneStepPerCellUntilTheCellIsLeft) {
  DocumentModel m;
  for (const char* text : {"0", "01", "01:"}) m.StoreCell(1, EventField::Start, text);
  m.StoreCell(1, EventField::Stop, "02");
  m.StoreCell(1, EventField::Stop, "02:");
  m.EndTyping();
  m.StoreCell(1, EventField::Stop, "03");
  EXPECT_EQ(m.History().UndoSteps(), 3u);
  m.Undo();
  EXPECT_EQ(m.Doc().Table.Row(1).Stop.str(), NormalizeTableTime("02:"));
  m.Undo();
  EXPECT_TRUE(m.Doc().Table.Row(1).Stop.str() == EventRow{}.Stop.str());
  EXPECT_EQ(m.Doc().Table.Row(1).Start.str(), NormalizeTableTime("01:"));
}

TEST(Undo, TypingThatGivesBackTheTextIsNoStep) {
  DocumentModel m;
  m.StoreCell(2, EventField::Event, "x");
  m.StoreCell(2, EventField::Event, "");
  EXPECT_FALSE(m.CanUndo());
  EXPECT_FALSE(m.Modified());
}

TEST(Undo, UnchangedContentAndViewMarksAreNoSteps) {
  DocumentModel m;
  m.ReplaceDocument(Fixture());
  m.StoreCell(1, EventField::Event, "row 1");  // the text it holds
  const ObjectState marks[] = {{0, ObjectKind::Label, kTagMultiSelected, true}};
  m.MarkObjects(marks);
  m.SetLabelCursor(0, crIBeam);
  m.ApplyObjectCommand(SelectAll(m.ObjectStates(), {}));
  m.ZoomTo(0.5f, 96);
  EXPECT_FALSE(m.CanUndo());
}

TEST(Undo, StepsFollowTheZoom) {
  DocumentModel m;
  m.ReplaceDocument(Fixture());
  const DocumentModel::ObjectMove moves[] = {{0, 20, 30}};
  m.MoveObjects(moves);
  m.ZoomTo(0.5f, 96);
  m.Undo();
  // The label is back where it was, at the zoom in force.
  EXPECT_EQ(m.Doc().Labels[0].Left, 5);
  EXPECT_EQ(m.Doc().Labels[0].Width, 50);
  EXPECT_EQ(m.Doc().ZoomFactor, 0.5f);
}

TEST(UndoHistory, KeepsTheNewestStepsWithinItsBounds) {
  UndoHistory h;
  Document d;
  for (std::size_t i = 0; i < UndoHistory::kMaxSteps + 5; ++i) h.Record("Typing", HistoryState{d}, d, true);
  EXPECT_EQ(h.UndoSteps(), UndoHistory::kMaxSteps);
  EXPECT_TRUE(h.ChangedSinceSave());  // the saved state went with the oldest steps

  // Steps that each replace a picture of 40 MiB: the bytes bound keeps six.
  h.Clear();
  Document shown;
  for (int i = 0; i < 10; ++i) {
    Document next = shown;
    next.Pictures.assign(1, PictureRecord{});
    next.Pictures[0].Picture = {ImageClass::Bitmap, std::string(std::size_t{40} << 20, static_cast<char>('a' + i))};
    h.Record("Change Picture", HistoryState{shown}, next, true);
    shown = std::move(next);
  }
  EXPECT_LE(h.Bytes(), UndoHistory::kMaxBytes);
  EXPECT_EQ(h.UndoSteps(), 6u);
}

TEST(UndoHistory, CopiesShareTheirPicturesBytes) {
  Document d = Fixture();
  d.Pictures[0].Picture.Data = std::string(1 << 20, 'p');
  const Document copy = d;
  EXPECT_TRUE(copy.Pictures[0].Picture.Data.SharesWith(d.Pictures[0].Picture.Data));
  EXPECT_LT(DocumentFootprint(copy, d), std::size_t{64} << 10);
  Document other = d;
  other.Pictures[0].Picture.Data = std::string(1 << 20, 'q');
  EXPECT_GT(DocumentFootprint(copy, other), std::size_t{1} << 20);
  EXPECT_EQ(d.Pictures[0].Picture.Data.str()[0], 'p');  // the copy's new bytes leave the original alone
}

}  // namespace
