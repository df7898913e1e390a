#include "table/CellPaste.h"

#include <gtest/gtest.h>

#include "table/TableText.h"

TEST(PastesAsRows, RowsAreRowsAndASingleCellIsNot) {
  EventTable table;
  EventRow lunch;
  lunch.Start = "12:00";
  lunch.Event = "Lunch";
  table.Row(1) = lunch;
  const std::string rowLines = ClipboardRowsText(table, 1, 1);
  struct Case {
    std::string text;
    bool rows;
  } cases[] = {
      {rowLines, true},                       // the table's own clipboard lines
      {rowLines + "words\r\n", false},        // a line the rows cannot read refuses them all
      {"07:30\t08:00\tBreakfast\r\n", true},  // a spreadsheet's cells
      {"7:30,8:00,Breakfast", true},          // comma-separated, one line
      {"12:30", false},                       // a time alone is the cell's
      {"12:30\r\n", false},
      {"Lunch with the team", false},
      {"Lunch, then coffee", false},  // two cells, but no times: not rows
      {"\"two\nlines\"", false},      // one quoted cell across a line end
  };
  for (const Case& c : cases) EXPECT_EQ(PastesAsRows(table, 2, c.text, ts24Hour), c.rows) << c.text;
}

TEST(CellPasteText, OneLineForTheEditor) {
  EXPECT_EQ(CellPasteText("Lunch\r\n"), "Lunch");
  EXPECT_EQ(CellPasteText("7:30\n"), "7:30");
  EXPECT_EQ(CellPasteText("a\tb\r\nc\r"), "a b  c");
  EXPECT_EQ(CellPasteText("Caf\xC3\xA9\x7F"), "Caf\xC3\xA9 ");  // UTF-8 bytes pass untouched
}
