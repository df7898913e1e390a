// A window that runs out of memory while it takes a new document (Open, a
// whole replaced document, Redo and Undo): the model puts back what was
// open, announces it again so that every window shows it, and lets the
// failure go on to the command.
#include <gtest/gtest.h>

#include <new>

#include "editor/DocumentModel.h"

namespace {
Document WithRows(int rows, const char* event) {
  Document d;
  for (int r = 1; r <= rows; ++r) d.Table.Row(r).Event = event;
  return d;
}

// A window whose rebuild of the objects runs out of memory whenever the
// document holds a label.
struct GreedyWindow {
  int rebuilt = 0;
  explicit GreedyWindow(DocumentModel& model) {
    QObject::connect(&model, &DocumentModel::objectsChanged, [&model, this] {
      if (!model.Doc().Labels.empty()) throw std::bad_alloc();
      ++rebuilt;
    });
  }
};
}  // namespace

TEST(OutOfMemory, AReplacedDocumentThatDoesNotFitPutsTheOpenOneBack) {
  DocumentModel model;
  model.ReplaceDocument(WithRows(2, "open"));
  model.StoreCell(3, EventField::Event, "typed");
  const Document open = model.Doc();
  GreedyWindow window(model);
  Document big = WithRows(9, "big");
  big.Labels.resize(3);
  EXPECT_THROW(model.ReplaceDocument(big), std::bad_alloc);
  EXPECT_EQ(model.Doc(), open);
  EXPECT_TRUE(model.Modified());
  EXPECT_EQ(model.UndoName(), "Typing");
  EXPECT_EQ(window.rebuilt, 1) << "the open document was not announced again";
  EXPECT_EQ(model.Objects().Labels.size(), 0u);
}

TEST(OutOfMemory, ARedoThatDoesNotFitLeavesDocumentAndHistoryAsTheyWere) {
  DocumentModel model;
  model.ReplaceDocument(WithRows(1, "one"));
  model.AddLabel(LabelRecord{});
  model.Undo();
  const Document before = model.Doc();
  GreedyWindow window(model);
  EXPECT_THROW(model.Redo(), std::bad_alloc);
  EXPECT_EQ(model.Doc(), before);
  EXPECT_TRUE(model.CanRedo());
  EXPECT_FALSE(model.CanUndo());
  EXPECT_EQ(model.RedoName(), "New Label");
  EXPECT_EQ(window.rebuilt, 1);
}
