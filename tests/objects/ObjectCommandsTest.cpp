// Delete, Undelete, Select All and the Edit menu's enabling, played out on a
// small list of objects.
#include <gtest/gtest.h>

#include "objects/ObjectCommands.h"

namespace {

using K = ObjectKind;

// Plays the editing commands against a small in-memory page. Each command reads the objects and
// the selection and returns a CommandOutcome; Run applies it to the list and takes over the
// selection that results, so the next command sees the new state. Deleted objects stay in the
// list, hidden and tagged, as a reserve that Undelete brings back and the next deletion frees. The
// tests therefore depend on the order of their steps, and check both the outcome's flags and the
// page after it.
struct Page {
  std::vector<ObjectState> objects;
  std::vector<int> selection;
  // Hands the outcome back so that a test can still look at its flags and freed ids after it has
  // been applied.
  CommandOutcome Run(const CommandOutcome& o) {
    selection = ApplyOutcome(objects, o);
    return o;
  }
  std::vector<int> Visible() const {
    std::vector<int> out;
    for (const ObjectState& o : objects)
      if (o.Visible) out.push_back(o.Id);
    return out;
  }
};

// Four objects with ids from 14 on.
Page FourObjects() {
  return {{{14, K::Label, 0, true}, {15, K::Picture, 0, true}, {16, K::Line, 0, true}, {17, K::Label, 0, true}}, {}};
}

// Marks objects as a user's selection would, keeping tags and selection list in step. The values
// are matched against Id, not against positions, and hidden objects are passed over so that they
// keep their deletion mark.
void Select(Page& page, std::vector<int> indexes) {
  for (ObjectState& o : page.objects)
    if (o.Visible)
      o.Tag = std::find(indexes.begin(), indexes.end(), o.Id) != indexes.end() ? kTagMultiSelected : kTagPlain;
  page.selection = indexes;
}

// A deleted object keeps its place, so undeleting restores the very same list. The objects return
// with the plain tag, not as selected.
TEST(ObjectCommands, DeleteThenUndeleteBringsThemBackUnmarked) {
  Page page = FourObjects();
  Select(page, {14, 16});
  const CommandOutcome del = page.Run(DeleteSelection(page.objects, page.selection));
  EXPECT_TRUE(del.SetsModified);
  EXPECT_TRUE(page.selection.empty());
  EXPECT_EQ(page.Visible(), (std::vector<int>{15, 17}));
  EXPECT_EQ(page.objects[0], (ObjectState{14, K::Label, kTagDeleted, false}));
  page.Run(Undelete(page.objects, page.selection));
  EXPECT_EQ(page.objects, FourObjects().objects);
}

// The reserve holds one deletion only: the second one frees 14 and 15, which moves 16 to the front
// of the list, and Undelete can then reach 16 alone.
TEST(ObjectCommands, DeleteTwiceThenUndeleteBringsBackOnlyTheSecond) {
  Page page = FourObjects();
  Select(page, {14, 15});
  page.Run(DeleteSelection(page.objects, page.selection));
  Select(page, {16});
  const CommandOutcome second = page.Run(DeleteSelection(page.objects, page.selection));
  // The first two are freed; the others keep their ids.
  EXPECT_EQ(second.Freed, (std::vector<ObjectId>{14, 15}));
  ASSERT_EQ(page.objects.size(), 2u);
  EXPECT_EQ(page.objects[0], (ObjectState{16, K::Line, kTagDeleted, false}));
  EXPECT_EQ(page.objects[1], (ObjectState{17, K::Label, kTagPlain, true}));
  page.Run(Undelete(page.objects, page.selection));
  EXPECT_EQ(page.Visible(), (std::vector<ObjectId>{16, 17}));
  EXPECT_EQ(page.objects[0].Kind, K::Line);
}

// An empty selection does not make the command a no-op: 17 is freed for good, leaving three
// objects. The Undelete after it changes nothing, yet still sets the modified flag.
TEST(ObjectCommands, DeleteWithNothingSelectedEmptiesTheReserve) {
  Page page = FourObjects();
  Select(page, {17});
  page.Run(DeleteSelection(page.objects, page.selection));
  const CommandOutcome key = page.Run(DeleteSelection(page.objects, page.selection));
  EXPECT_TRUE(key.SetsModified);
  EXPECT_EQ(key.Freed, (std::vector<int>{17}));
  const CommandOutcome undo = page.Run(Undelete(page.objects, page.selection));
  EXPECT_TRUE(undo.Changed.empty());
  EXPECT_TRUE(undo.SetsModified);
  EXPECT_EQ(page.objects.size(), 3u);
}

// The message depends on the list being empty, not on nothing being visible. The hidden objects
// must keep their deletion tags, or Undelete could no longer find them.
TEST(ObjectCommands, SelectAllWithOnlyDeletedObjectsSelectsNothingQuietly) {
  Page page = FourObjects();
  Select(page, {14, 15, 16, 17});
  page.Run(DeleteSelection(page.objects, page.selection));
  const CommandOutcome all = page.Run(SelectAll(page.objects, page.selection));
  EXPECT_FALSE(all.ShowNothingToSelect);
  EXPECT_TRUE(all.SetsModified);
  EXPECT_TRUE(page.selection.empty());
  for (const ObjectState& o : page.objects) EXPECT_EQ(o.Tag, kTagDeleted);
}

TEST(ObjectCommands, SelectAllWithNoObjectsShowsTheMessage) {
  Page page;
  page.selection = {};
  const CommandOutcome all = page.Run(SelectAll(page.objects, page.selection));
  EXPECT_TRUE(all.ShowNothingToSelect);
  EXPECT_TRUE(all.SetsModified);
  EXPECT_FALSE(all.HideHandles);
  EXPECT_STREQ(kNothingToSelectMessage, "No labels, bitmaps or lines to select.");
}

// Select All passes over the hidden 15, and its later return neither joins it to the selection nor
// disturbs the marks of 14, 16 and 17.
TEST(ObjectCommands, SelectAllThenUndeleteKeepsTheMarks) {
  Page page = FourObjects();
  Select(page, {15});
  page.Run(DeleteSelection(page.objects, page.selection));
  const CommandOutcome all = page.Run(SelectAll(page.objects, page.selection));
  EXPECT_TRUE(all.HideHandles);
  EXPECT_EQ(page.selection, (std::vector<int>{14, 16, 17}));
  page.Run(Undelete(page.objects, page.selection));
  EXPECT_EQ(page.selection, (std::vector<int>{14, 16, 17}));
  EXPECT_EQ(page.objects[1], (ObjectState{15, K::Picture, kTagPlain, true}));
  EXPECT_EQ(page.objects[2].Tag, kTagMultiSelected);
}

// The popup deletes its own target, here one outside the selection. 14 and 15 stay on the page but
// lose their marks, since the selection is emptied.
TEST(ObjectCommands, PopupDeleteRemovesTheTargetAndDropsTheOthersMarks) {
  Page page = FourObjects();
  Select(page, {14, 15});
  const CommandOutcome del = page.Run(DeleteTarget(page.objects, page.selection, 17));
  EXPECT_TRUE(del.HideHandles);
  EXPECT_TRUE(page.selection.empty());
  EXPECT_EQ(page.objects[0], (ObjectState{14, K::Label, kTagPlain, true}));
  EXPECT_EQ(page.objects[1], (ObjectState{15, K::Picture, kTagPlain, true}));
  EXPECT_EQ(page.objects[3], (ObjectState{17, K::Label, kTagDeleted, false}));
}

// 17 is both selected and the target. Clearing the selection's marks must not overwrite its
// deletion tag with the plain one.
TEST(ObjectCommands, PopupDeleteOfASelectedObjectKeepsItsDeletionMark) {
  Page page = FourObjects();
  Select(page, {14, 17});
  page.Run(DeleteTarget(page.objects, page.selection, 17));
  EXPECT_EQ(page.objects[3], (ObjectState{17, K::Label, kTagDeleted, false}));
  EXPECT_EQ(page.objects[0].Tag, kTagPlain);
}

// The popup's deletion shares the one reserve with the ordinary one: 15, deleted before, is freed
// when 14 goes.
TEST(ObjectCommands, PopupDeleteFreesTheReserveAndMarksTheDocument) {
  Page page = FourObjects();
  Select(page, {15});
  page.Run(DeleteSelection(page.objects, page.selection));
  const CommandOutcome del = page.Run(DeleteTarget(page.objects, page.selection, 14));
  EXPECT_EQ(del.Freed, (std::vector<int>{15}));
  EXPECT_TRUE(del.SetsModified);
  EXPECT_EQ(page.objects[0], (ObjectState{14, K::Label, kTagDeleted, false}));
}

TEST(EditMenu, Enabling) {
  struct Case {
    const char* what;
    std::vector<ObjectState> objects;
    std::vector<int> selection;
    // By the rows, the first flag needs a hidden object, the second a selection and the third a
    // visible object.
    EditMenuState state;
  };
  for (const Case& c : {
           Case{"no objects", {}, {}, {false, false, false}},
           Case{"one visible", {{14, K::Label, 0, true}}, {}, {false, false, true}},
           Case{"one hidden", {{14, K::Line, 3, false}}, {}, {true, false, false}},
           Case{"both, selected", {{14, K::Line, 3, false}, {15, K::Picture, 1, true}}, {15}, {true, true, true}},
       })
    EXPECT_EQ(EditMenuEnabling(c.objects, c.selection), c.state) << c.what;
}

}  // namespace
