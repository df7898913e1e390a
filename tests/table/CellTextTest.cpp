/*
 * Checks the text rules of the table's cell editors and the keyboard and mouse movement between
 * cells. Times pass from stored text to the editor's mask and back, and must come out unchanged.
 * The movement tests work on plain column and row numbers, with no window.
 */
#include "table/CellText.h"

#include <gtest/gtest.h>

#include "table/GridNavigation.h"
#include "table/TimeText.h"

namespace {

TEST(CellText, EventTextIsCutTo100Characters) {
  EXPECT_EQ(NormaliseEventText("Lunch"), "Lunch");
  EXPECT_EQ(NormaliseEventText(std::string(150, 'x')), std::string(100, 'x'));
  EXPECT_EQ(NormaliseEventText("  lead and trail  "), "  lead and trail  ");
}

TEST(CellText, EditorLoadsStoredTimesInMaskForm) {
  EXPECT_EQ(TimeEditorText(""), "__:__");
  EXPECT_EQ(TimeEditorText("12:30"), "12:30");
  // A blank or a character that is no digit becomes an underscore, so the five mask places keep
  // their positions.
  EXPECT_EQ(TimeEditorText("70: 0"), "70:_0");
  EXPECT_EQ(TimeEditorText(" 5: 3"), "_5:_3");
  EXPECT_EQ(TimeEditorText("12:3"), "12:3_");  // a short pasted Stop
  EXPECT_EQ(TimeEditorText("1a:b9"), "1_:_9");
  // What the editor shows, read back, stores what was there.
  for (const char* stored : {"12:30", "70: 0", " 5: 3", "99:99"})
    EXPECT_EQ(NormalizeTableTime(DeliveredTimeText(TimeEditorText(stored))), stored);
}

TEST(CellText, DragTextOfTheEditor) {
  // A time editor holding only the bare mask counts as empty, so there is nothing to drag.
  EXPECT_EQ(EditorDragText("__:__", true), "");
  EXPECT_EQ(EditorDragText("12:3_", true), "12:3_");
  EXPECT_EQ(EditorDragText("", false), "");
  EXPECT_EQ(EditorDragText("__:__", false), "__:__");  // an Event is taken as typed
}

TEST(GridNavigation, TabAndShiftTabWalkTheTextColumns) {
  using C = GridCellRef;
  EXPECT_EQ(TabTarget(C{1, 5}, false), (C{2, 5}));
  EXPECT_EQ(TabTarget(C{2, 5}, false), (C{3, 5}));
  EXPECT_EQ(TabTarget(C{3, 5}, false), (C{1, 6}));
  // The last text cell of row 180 has no next cell, and the first of row 1 none before it; both
  // give nullopt, without wrapping round.
  EXPECT_EQ(TabTarget(C{3, 180}, false), std::nullopt);
  EXPECT_EQ(TabTarget(C{1, 180}, false), (C{2, 180}));
  EXPECT_EQ(TabTarget(C{3, 5}, true), (C{2, 5}));
  EXPECT_EQ(TabTarget(C{2, 5}, true), (C{1, 5}));
  EXPECT_EQ(TabTarget(C{1, 5}, true), (C{3, 4}));
  EXPECT_EQ(TabTarget(C{1, 1}, true), std::nullopt);
  EXPECT_EQ(TabTarget(C{3, 1}, true), (C{2, 1}));
}

TEST(GridNavigation, BlockStepsStayWithinTheTableRows) {
  struct Case {
    int From;
    BlockStep Step;
    int To;
  } const cases[] = {
      {5, BlockStep::Down, 6},     {5, BlockStep::Up, 4},        {1, BlockStep::Up, 1},
      {180, BlockStep::Down, 180}, {5, BlockStep::PageDown, 12}, {178, BlockStep::PageDown, 180},
      {5, BlockStep::PageUp, 1},   {20, BlockStep::PageUp, 13},  {90, BlockStep::First, 1},
      {90, BlockStep::Last, 180},
  };
  // A page is 7 rows here: 5 goes to 12, while 178 would reach 185 and is held at 180, and 5 would
  // reach -2 and is held at 1.
  for (const Case& c : cases)
    EXPECT_EQ(BlockStepTarget(c.From, c.Step, 7), c.To) << c.From << " step " << static_cast<int>(c.Step);
}

TEST(GridNavigation, RowBlockRunsFromAnchorToDragRow) {
  RowBlockDrag d;
  d.Begin(10);
  EXPECT_EQ(d.Top(), 10);
  EXPECT_EQ(d.Bottom(), 10);
  auto changed = d.MoveTo(14);
  EXPECT_EQ(changed.First, 10);
  EXPECT_EQ(changed.Last, 14);
  EXPECT_EQ(d.Bottom(), 14);
  changed = d.MoveTo(7);  // back over the anchor
  // The block shrinks from 10-14 to 7-10. The changed range spans both the old and the new block,
  // 7-14, so rows 11-14 can lose their highlight.
  EXPECT_EQ(changed.First, 7);
  EXPECT_EQ(changed.Last, 14);
  EXPECT_EQ(d.Top(), 7);
  EXPECT_EQ(d.Bottom(), 10);
}

}  // namespace
