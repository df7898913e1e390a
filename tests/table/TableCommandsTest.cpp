/*
 * Runs the table window's commands (copy, cut, delete, paste, export, import, calendar import) and
 * checks what they leave in the rows, the clipboard, files on disk and the recorded dialogs. A
 * test fills the table, queues in dialogs the file names or answers a user would give, calls the
 * command on ws.frmGrid, and then reads rows, messages and the modified mark back. Messages pile
 * up within one test, so a second check for a single message needs dialogs.Messages cleared first.
 */
#include "editor/TableFile.h"
#include "table/ui/TableCommands.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <functional>
#include <memory>

#include "core/Cp1252.h"
#include "support/ChildProcess.h"
#include "support/TestWindows.h"
#include "table/RowPalette.h"
#include "table/TableText.h"
#include "table/ui/TDrawGrid.h"
#include "table/ui/TfrmGrid.h"
#include "table/ui/TfrmImportCalendar.h"

namespace {

// GoogleTest constructs the fixture anew for each test, so the temporary folder starts empty.
// Names used without a declaration, such as dialogs, clipboard, model, grid and ws, are inherited
// from TestWindows.
class TableCommands : public ::testing::Test, protected TestWindows {
 protected:
  void SetUp() override {
    CreateMainWindow();
    CreatePageAndTableWindows();
    ASSERT_TRUE(dir.isValid());
  }

  EventTable& Table() { return Rows(); }
  TableViewState& View() { return grid->View(); }
  // The hour is the row number's last two digits: row 7 gives 107, which loses its first digit and
  // becomes 07:00, and row 179 becomes 79:00. Hours repeat after 100 rows, so the Event text tells
  // row 5 from row 105. The rows go straight into the table, and tests still expect an unmodified
  // document afterwards.
  void Fill(int rows) {
    for (int r = 1; r <= rows; ++r) {
      Table().Row(r).Start = (QString::number(r % 100 + 100).mid(1) + ":00").toStdString();
      Table().Row(r).Event = "row " + std::to_string(r);
    }
  }
  QString Path(const QString& name) const { return dir.filePath(name); }
  // The file is closed when f goes out of scope, so the bytes are written out before a command
  // opens the path. A failed ASSERT leaves only this helper; the calling test goes on.
  static void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // A file that cannot be opened comes back as marker text, not as empty bytes, so a comparison
  // with an empty array passes only if the file exists and has no content.
  static QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  // The size check is fatal because the lines after it index element 0. Earlier messages of the
  // same test count too, so a pass also proves that the steps before showed nothing.
  void ExpectOneError(const QString& text) {
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text.toStdString(), text.toStdString());
    EXPECT_EQ(dialogs.Messages[0].Caption, "Sektorix");
    EXPECT_EQ(dialogs.Messages[0].Icon, MsgIcon::Error);
    EXPECT_EQ(dialogs.Messages[0].Buttons, MsgButtons::Ok);
  }

  QTemporaryDir dir;
};

}  // namespace

// A copied line has fixed columns: Start 5, Stop 5, Event 35, then colour 7 and pattern 10 for
// each of the two brushes, with one blank between fields, 85 characters in all. Windows-1252 bytes
// must become one character each, or the later columns would shift.
TEST_F(TableCommands, CopyPutsTheBlockOnTheClipboardAsUnicode) {
  Fill(5);
  Table().Row(3).Event = "caf\xE9 \x80";  // Windows-1252 bytes
  View().SelectionTop = 2;
  View().SelectionBottom = 3;
  TableCopy(*ws.frmGrid);
  const QStringList lines = clipboard.Text().split("\r\n");
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[0], QString::fromStdString(RowLine(Table().Row(2))));
  EXPECT_EQ(lines[1].size(), 85);  // one position per character
  // Event starts at position 12, after Start, a blank, Stop and a blank. The 6 characters of the
  // text and 4 blanks of padding fill the 10 compared.
  EXPECT_EQ(lines[1].mid(12, 10), QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC    "));
  EXPECT_FALSE(model.Modified());

  // Copy then Paste at the same row duplicates the block.
  View().CurrentRow = 2;
  // The paste inserts: rows from 2 on move down by two, so the old rows 2, 3 and 4 end up at 4, 5
  // and 6. Just empty rows leave at the end of the table, so no question is asked.
  TablePaste(*ws.frmGrid);
  EXPECT_EQ(Table().Row(4), Table().Row(2));
  EXPECT_EQ(Table().Row(5).Event.str(), "caf\xE9 \x80");
  EXPECT_EQ(Table().Row(6).Event.str(), "row 4");
  EXPECT_TRUE(model.Modified());
  EXPECT_TRUE(dialogs.Messages.empty());
}

// No selection is made here, and the three commands must then do nothing instead of falling back
// to the current row.
TEST_F(TableCommands, CommandsOnABlockNeedOne) {
  Fill(5);
  clipboard.SetText("before");
  TableCopy(*ws.frmGrid);
  TableCut(*ws.frmGrid);
  TableDelete(*ws.frmGrid);
  EXPECT_EQ(clipboard.Text(), "before");
  EXPECT_EQ(Table().Row(5).Event.str(), "row 5");
  EXPECT_FALSE(model.Modified());
}

TEST_F(TableCommands, CutOfTheLastTwoRowsEmptiesThem) {
  Fill(180);
  View().SelectionTop = 179;
  View().SelectionBottom = 180;
  TableCut(*ws.frmGrid);
  EXPECT_TRUE(Table().IsEmptyRow(179));
  EXPECT_TRUE(Table().IsEmptyRow(180));
  EXPECT_EQ(Table().Row(178).Event.str(), "row 178");
  EXPECT_TRUE(clipboard.Text().startsWith("79:00       row 179"));
  EXPECT_EQ(clipboard.Text().count("\r\n"), 2);
  EXPECT_EQ(View().SelectionTop, 179);  // the block keeps its numbers
  EXPECT_TRUE(model.Modified());
}

TEST_F(TableCommands, DeleteMovesTheRowsBelowUp) {
  Fill(10);
  View().SelectionTop = View().SelectionBottom = 1;
  TableDelete(*ws.frmGrid);
  EXPECT_EQ(Table().Row(1).Event.str(), "row 2");
  EXPECT_TRUE(Table().IsEmptyRow(10));
  EXPECT_TRUE(model.Modified());
}

TEST_F(TableCommands, ARefusedPasteChangesNothing) {
  Fill(180);
  EXPECT_FALSE(TablePasteAvailable(*ws.frmGrid));
  clipboard.SetText(QString::fromStdString(RowLine(EventRow{})) + "\r\nOrdinary words\r\nmore words\r\n");
  EXPECT_TRUE(TablePasteAvailable(*ws.frmGrid));
  View().CurrentRow = 2;
  const EventTable before = Table();
  TablePaste(*ws.frmGrid);
  // The table is full, so this paste would also push rows out. The single error shows that the
  // lines are checked before the user is asked about lost rows.
  ExpectOneError("Wrong format..cannot paste clipboard into Sektorix!\nLine 2: Start 'Ordin' is not a time");
  for (int r = 1; r <= kEventRowCount; ++r) EXPECT_EQ(Table().Row(r), before.Row(r)) << r;
  EXPECT_FALSE(model.Modified());
}

// Rows pushed past row 180 are lost for good: the paste asks first, and No
// (the default) leaves the table as it was.
TEST_F(TableCommands, APasteThatWouldLoseRowsAsksFirst) {
  Fill(180);
  const EventTable before = Table();
  clipboard.SetText(QString::fromStdString(ClipboardRowsText(before, 1, 2)));
  View().CurrentRow = 1;
  // With no answer queued the question ends as No.
  TablePaste(*ws.frmGrid);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "2 rows at the end of the table would be lost. Paste anyway?");
  EXPECT_EQ(dialogs.Messages[0].Icon, MsgIcon::Warning);
  EXPECT_EQ(dialogs.Messages[0].Buttons, MsgButtons::YesNo);
  EXPECT_EQ(dialogs.Messages[0].Default, MsgResult::No);
  for (int r = 1; r <= kEventRowCount; ++r) ASSERT_EQ(Table().Row(r), before.Row(r)) << r;
  EXPECT_FALSE(model.Modified());

  dialogs.Answers = {MsgResult::Yes};
  TablePaste(*ws.frmGrid);
  EXPECT_EQ(Table().Row(3), before.Row(1));
  EXPECT_EQ(Table().Row(180), before.Row(178));
  EXPECT_TRUE(model.Modified());

  // Where nothing with content is pushed out, nothing is asked.
  Table().Row(180) = EventRow{};
  Table().Row(179) = EventRow{};
  dialogs.Messages.clear();
  TablePaste(*ws.frmGrid);
  EXPECT_TRUE(dialogs.Messages.empty());
}

// Twelve characters stand before the event text, which puts it at the Event column. The second
// line has a NUL after its Stop, which must not upset the reading; the one digit 1 there becomes
// hour 1 and minute 0. The current row is not set, so the test relies on it starting at 1.
TEST_F(TableCommands, PasteMapsUnicodeToSingleBytePositions) {
  // Characters outside the code page and a lone surrogate each take one position.
  const QString event = QString::fromUtf8("\xE4\xB8\xAD\xC3\xA9") + QChar(0xD800) + "x";
  clipboard.SetText("12:00 12:3  " + event + "\n" + QString(" 1:00 1 ") + QChar(0) + "\r\n");
  TablePaste(*ws.frmGrid);
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(Table().Row(1).Event.str(), "?\xE9?x");
  EXPECT_EQ(Table().Row(1).Stop.str(), "12:30");
  EXPECT_EQ(Table().Row(2).Stop.str(), " 1: 0");
}

TEST_F(TableCommands, ExportThenImportRestoresTheTable) {
  Fill(180);
  Table().Row(7).Foreground = {0x0000FF, bsBDiagonal};
  Table().Row(8).Background.Color = 0x123456;  // not in the colour list
  const EventTable before = Table();
  View().CurrentRow = 33;
  View().SelectionTop = 4;
  View().SelectionBottom = 6;

  dialogs.SaveNames.push_back(Path("table.txt"));
  TableExport(*ws.frmGrid);
  ASSERT_EQ(dialogs.FileDialogsShown.size(), 1u);
  EXPECT_EQ(dialogs.FileDialogsShown[0].Filter, "Text Files (*.txt);;Spreadsheet Files (*.csv);;All Files (*.*)");
  EXPECT_EQ(dialogs.FileDialogsShown[0].DefaultSuffix, "txt");
  EXPECT_TRUE(dialogs.FileDialogsShown[0].InitialPath.isEmpty());
  // A file line is a row number three characters wide, a blank and the 85 characters of a copied
  // line; with CR LF that makes 91 bytes for each of the 180 rows.
  EXPECT_EQ(ReadFile(Path("table.txt")).size(), 180 * 91);
  EXPECT_FALSE(model.Modified());

  // Emptying the table first makes sure that the rows compared below come from the file.
  Table().ClearTable();
  dialogs.OpenNames.push_back(Path("table.txt"));
  TableImport(*ws.frmGrid);
  EXPECT_EQ(dialogs.FileDialogsShown[1].Filter,
            "Text Files (*.txt);;ASCII Files (*.asc);;Spreadsheet Files (*.csv *.tsv);;All Files (*.*)");
  EXPECT_TRUE(dialogs.Messages.empty());
  for (int r = 1; r <= kEventRowCount; ++r) EXPECT_EQ(Table().Row(r), before.Row(r)) << r;
  EXPECT_EQ(View().CurrentRow, 33);
  EXPECT_EQ(View().SelectionTop, 4);
  EXPECT_TRUE(model.Modified());
}

TEST_F(TableCommands, CopyAndExportAnnounceNoChange) {
  Fill(3);
  View().SelectionTop = 1;
  View().SelectionBottom = 2;
  // The spies are attached after the rows and the selection are set, so they count just the
  // signals sent during the two commands.
  QSignalSpy rows(&model, &DocumentModel::rowsChanged), marked(&model, &DocumentModel::modifiedChanged);
  TableCopy(*ws.frmGrid);
  dialogs.SaveNames.push_back(Path("table.txt"));
  TableExport(*ws.frmGrid);
  EXPECT_FALSE(clipboard.Text().isEmpty());
  EXPECT_EQ(ReadFile(Path("table.txt")).size(), 3 * 91);
  EXPECT_EQ(rows.count(), 0);
  EXPECT_EQ(marked.count(), 0);
}

// No file name is queued, which counts as a cancel. Both file dialogs are shown, and neither
// command may report the cancel as an error.
TEST_F(TableCommands, CancelledDialogsDoNothing) {
  Fill(3);
  TableImport(*ws.frmGrid);
  TableExport(*ws.frmGrid);
  EXPECT_EQ(dialogs.FileDialogsShown.size(), 2u);
  EXPECT_EQ(Table().Row(3).Event.str(), "row 3");
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_FALSE(model.Modified());
}

TEST_F(TableCommands, AFailedImportLeavesTheTableAsItWas) {
  // A valid line for row 12 with its own Event text, which starts at 16: 4 characters for the row
  // number and blank, 12 for Start and Stop with their blanks. Placed before a bad line, it shows
  // that good lines read earlier are not stored either.
  const QByteArray good = QByteArray::fromStdString(FileLine(12, EventRow{}).replace(16, 4, "kept") + "\r\n");
  WriteFile(Path("empty.txt"), "");
  WriteFile(Path("extra.txt"), good + "\r\n");
  WriteFile(Path("words.txt"), good + "an ordinary line of words\r\n");
  WriteFile(Path("row0.txt"), good + "  0" + good.mid(3));
  WriteFile(Path("huge.txt"), QByteArray(static_cast<qsizetype>(kMaxTableFileBytes) + 1, ' '));
  QDir(dir.path()).mkdir("folder");
  // The second line says why; for a file that cannot be read, as the system
  // words it.
  const std::pair<const char*, QString> cases[] = {
      {"missing.txt", ""},
      {"folder", ""},
      {"huge.txt", ""},
      {"empty.txt", "Line 1: line shorter than 11 characters"},
      {"extra.txt", "Line 2: line shorter than 11 characters"},
      {"words.txt", "Line 2: row number is not an integer"},
      {"row0.txt", "Line 2: row number outside 1 to 180"},
  };
  for (const auto& [name, why] : cases) {
    SCOPED_TRACE(name);
    // Row 12 gets other text than the good line holds, so a partly applied import would show.
    Table().ClearTable();
    Fill(20);
    const EventTable before = Table();
    dialogs.Messages.clear();
    dialogs.OpenNames.push_back(Path(name));
    TableImport(*ws.frmGrid);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    const QStringList lines = dialogs.Messages[0].Text.split('\n');
    ASSERT_EQ(lines.size(), 2) << dialogs.Messages[0].Text.toStdString();
    if (!why.isEmpty()) EXPECT_EQ(lines[1].toStdString(), why.toStdString());
    // Passing lines[1] back in leaves the system's wording open, while the first line, caption,
    // icon and buttons are still checked.
    ExpectOneError("Cannot open file " + QDir::toNativeSeparators(Path(name)) + "\n" + lines[1]);
    for (int r = 1; r <= kEventRowCount; ++r) EXPECT_EQ(Table().Row(r), before.Row(r)) << r;
    EXPECT_FALSE(model.Modified());
  }
}

// A fresh table has no rows to write, so the export yields zero bytes. The old content must go,
// but the file must stay: ReadFile would return its marker text for a missing one.
TEST_F(TableCommands, ExportOfAFreshTableWritesAnEmptyFileOverTheOldOne) {
  WriteFile(Path("old.txt"), "old content that is longer than nothing");
  dialogs.SaveNames.push_back(Path("old.txt"));
  TableExport(*ws.frmGrid);
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(ReadFile(Path("old.txt")), QByteArray());
}

TEST_F(TableCommands, FailedExportLeavesTheTargetAsItWas) {
  Fill(3);
  QDir(dir.path()).mkdir("folder");
  WriteFile(Path("folder/inside.txt"), "untouched");
  for (const QString& target : {Path("no/such/folder/t.txt"), Path("folder")}) {
    SCOPED_TRACE(target.toStdString());
    dialogs.Messages.clear();
    dialogs.SaveNames.push_back(target);
    TableExport(*ws.frmGrid);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_TRUE(dialogs.Messages[0].Text.startsWith("Cannot write file " + QDir::toNativeSeparators(target) + "\n"));
    EXPECT_EQ(dialogs.Messages[0].Icon, MsgIcon::Error);
  }
  EXPECT_FALSE(QFile::exists(Path("no")));
  EXPECT_EQ(ReadFile(Path("folder/inside.txt")), "untouched");
  // The listing shows that no half-written or temporary file is left beside the target.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"folder"});
}

TEST_F(TableCommands, AnExportOntoAFullDiskSaysSoAndKeepsTheOldFile) {
  Fill(180);
  const QString disk = Path("disk");
  ASSERT_TRUE(QDir().mkpath(disk));
  const QByteArray old = QByteArray::fromStdString(FileLine(3, EventRow{}) + "\r\n");
  // The first function puts the old file in place. The second holds the checks, which go to f
  // instead of through EXPECT and come back as text in run.Findings; empty text means that none of
  // them failed.
  const FullDiskRun run = RunOnFullDisk(
      disk, [&] { WriteFile(disk + "/old.txt", old); },
      [&](Findings& f) {
        const std::vector<std::string> before = FolderEntries(disk);
        for (const QString& name : {disk + "/old.txt", disk + "/new.txt"}) {
          const std::string what = name.toStdString() + ": ";
          dialogs.Messages.clear();
          dialogs.SaveNames.push_back(name);
          TableExport(*ws.frmGrid);
          f.Check(dialogs.Messages.size() == 1, what + "no message");
          // A failed Check does not leave the function, so the name has to be skipped here before
          // Messages[0] is read.
          if (dialogs.Messages.size() != 1) continue;
          const QString text = dialogs.Messages[0].Text;
          // The system words a write without room in one of two ways, for a full device or for a
          // file size limit. Either is accepted, since it depends on how the shortage is produced.
          f.Check(text == "Cannot write file " + name + "\nNo space left on device" ||
                      text == "Cannot write file " + name + "\nFile too large",
                  what + "message " + text.toStdString());
          f.Check(dialogs.Messages[0].Icon == MsgIcon::Error, what + "not an error");
          f.Check(FolderEntries(disk) == before, what + "the folder changed");
        }
        f.Check(ReadFile(disk + "/old.txt") == old, "the old file changed");
      });
  std::printf("full disk made by %s\n", run.How.c_str());
  EXPECT_EQ(run.Findings, "");
}

// An open cell editor shows text of its own. When rows move, it must load the row now under the
// cell and must not store the old text there.
TEST_F(TableCommands, TheCellEditorShowsTheRowThatMovedUnderIt) {
  Fill(5);
  grid->show();
  grid->DrawGrid1->MoveCurrent(1, 2);
  ASSERT_EQ(grid->DrawGrid1->EditorDisplayText(), "02:00");

  View().SelectionTop = View().SelectionBottom = 1;
  TableDelete(*ws.frmGrid);
  EXPECT_EQ(grid->DrawGrid1->EditorDisplayText(), "03:00");

  // A blank row goes in at row 2, so the editor shows its bare mask and 03:00 moves on to row 3.
  clipboard.SetText(QString::fromStdString(RowLine(EventRow{})) + "\r\n");
  View().CurrentRow = 2;
  TablePaste(*ws.frmGrid);
  EXPECT_EQ(grid->DrawGrid1->EditorDisplayText(), "__:__");
  EXPECT_EQ(Table().Row(3).Start.str(), "03:00");  // the editor wrote nothing back
}

TEST_F(TableCommands, SpreadsheetRowsPasteWithTheColoursOfNewRows) {
  model.ApplyClockSettings([] {
    ClockSettings c;
    c.Scale = ts24Hour;
    return c;
  }());
  model.SetModified(false);
  Fill(4);
  Table().Row(2).Foreground = {0x0000FF, bsCross};  // the row the paste lands on
  View().CurrentRow = 2;
  // The first line names the columns and becomes no row. Times may be fractions of a day: 0.4375
  // times 24 is 10.5 hours, or 10:30, and 0.5 is 12:00. The dash is the single byte 96 hex in
  // Windows-1252.
  clipboard.SetText(
      QString::fromUtf8("Start\tStop\tEvent\tForeground\r\n9:00\t10:30\tStand-up \xE2\x80\x93 team\r\n"
                        "0.4375\t0.5\tReview\tLime\r\n"));
  TablePaste(*ws.frmGrid);
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(Table().Row(2).Start.str(), "09:00");
  EXPECT_EQ(Table().Row(2).Event.str(), "Stand-up \x96 team");
  EXPECT_EQ(Table().Row(2).Foreground, (TBrush{clBlack, bsSolid}));  // not the old row's
  EXPECT_EQ(Table().Row(3).Stop.str(), "12:00");
  EXPECT_EQ(Table().Row(3).Foreground, (TBrush{0x00FF00, bsSolid}));
  EXPECT_EQ(Table().Row(4).Foreground, (TBrush{0x0000FF, bsCross}));  // moved down
  EXPECT_EQ(Table().Row(6).Event.str(), "row 4");
  EXPECT_TRUE(model.Modified());

  // A bad line refuses the paste and says which and why.
  const EventTable before = Table();
  clipboard.SetText("9:00,10:00,ok\n25:00,26:00,late\n");
  TablePaste(*ws.frmGrid);
  ExpectOneError("Wrong format..cannot paste clipboard into Sektorix!\nLine 2: '25:00' is not a time");
  for (int r = 1; r <= kEventRowCount; ++r) EXPECT_EQ(Table().Row(r), before.Row(r)) << r;
}

// Row 1 has the first colour of the list, so the pasted rows go on with the second and third,
// while the row that names Navy keeps it. With the preference off, rows that name no colour are
// black.
TEST_F(TableCommands, DistinctColoursFollowThePreference) {
  clipboard.SetText("1:00\t2:00\ta\n2:00\t3:00\tb\n3:00\t4:00\tc\tNavy\n");
  WriteDistinctRowColors(store, true);
  Table().Row(1).Foreground = {kDistinctRowColors[0], bsSolid};  // the row above
  View().CurrentRow = 2;
  TablePaste(*ws.frmGrid);
  EXPECT_EQ(Table().Row(2).Foreground, (TBrush{kDistinctRowColors[1], bsSolid}));
  EXPECT_EQ(Table().Row(3).Foreground, (TBrush{kDistinctRowColors[2], bsSolid}));
  EXPECT_EQ(Table().Row(4).Foreground.Color, 0x800000u);  // its own colour

  WriteDistinctRowColors(store, false);
  EXPECT_FALSE(ReadDistinctRowColors(store));
  TablePaste(*ws.frmGrid);
  EXPECT_EQ(Table().Row(2).Foreground, (TBrush{clBlack, bsSolid}));
}

TEST_F(TableCommands, SpreadsheetFilesImportByTheirEnding) {
  // A semicolon file with a byte-order mark and a quoted cell that contains the separator itself.
  // In the tab file the comma is plain text.
  WriteFile(Path("day.csv"),
            "\xEF\xBB\xBF"
            "Start;Stop;Event\r\n00:05;00:10;\"Warm-up; easy\"\r\n");
  WriteFile(Path("day.tsv"), "00:05\t00:10\tWarm-up, easy\n");
  WriteFile(Path("bad.csv"), "Start,Stop,Event\n00:05,00:10,a\n00:10,\"unclosed\n");
  for (const char* name : {"day.csv", "day.tsv"}) {
    SCOPED_TRACE(name);
    // Refilled for each file: an empty row 2 afterwards shows that an import replaces the table,
    // unlike a paste, which inserts.
    Fill(20);
    dialogs.OpenNames.push_back(Path(name));
    TableImport(*ws.frmGrid);
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(Table().Row(1).Start.str(), "00:05");  // minutes and seconds on the minute scale
    EXPECT_EQ(Table().Row(1).Stop.str(), "00:10");
    EXPECT_TRUE(Table().IsEmptyRow(2));
  }
  EXPECT_EQ(Table().Row(1).Event.str(), "Warm-up, easy");

  Fill(20);
  const EventTable before = Table();
  dialogs.OpenNames.push_back(Path("bad.csv"));
  TableImport(*ws.frmGrid);
  ExpectOneError("Cannot open file " + QDir::toNativeSeparators(Path("bad.csv")) +
                 "\nLine 3: a quoted cell is not closed");
  for (int r = 1; r <= kEventRowCount; ++r) EXPECT_EQ(Table().Row(r), before.Row(r)) << r;

  // More rows than the table holds are refused, not cut off.
  QByteArray many;
  for (int i = 0; i < 181; ++i) many += "00:01,00:02,x\n";
  WriteFile(Path("many.csv"), many);
  dialogs.Messages.clear();
  dialogs.OpenNames.push_back(Path("many.csv"));
  TableImport(*ws.frmGrid);
  ExpectOneError("Cannot open file " + QDir::toNativeSeparators(Path("many.csv")) +
                 "\nLine 181: the table holds no more than 180 rows");
}

// On 5 January 2027 the file has a repeat of the daily stand-up, an all-day holiday and a dinner,
// so one import covers repetition, skipping and a single event.
TEST_F(TableCommands, ImportCalendarAsksForTheDayAndCountsWhatItSkips) {
  model.ApplyClockSettings([] {
    ClockSettings c;
    c.Scale = tsHourMin;
    return c;
  }());
  // Floating times: the local wall clock, whatever zone the tests run in.
  WriteFile(
      Path("week.ics"),
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
      "BEGIN:VEVENT\r\nUID:a\r\nSUMMARY:Stand-up\r\nDTSTART:20270104T090000\r\nDTEND:20270104T093000\r\n"
      "RRULE:FREQ=DAILY\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:b\r\nSUMMARY:Holiday\r\nDTSTART;VALUE=DATE:20270105\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:c\r\nSUMMARY:Dinner\r\nDTSTART:20270105T190000\r\nDTEND:20270105T210000\r\nEND:VEVENT\r\n"
      "END:VCALENDAR\r\n");
  Fill(10);
  QDate shownDay;
  QTime shownFrom;
  bool fromEnabled = false;
  // Runs in place of the modal dialog: it notes what the dialog offers, then changes the day as a
  // user would and accepts. A dialog of another type is rejected.
  dialogs.OnModal = [&](QDialog* d) {
    auto* dialog = qobject_cast<TfrmImportCalendar*>(d);
    if (!dialog) return int(QDialog::Rejected);
    shownDay = dialog->Day();
    shownFrom = dialog->From();
    fromEnabled = dialog->edtFrom->isEnabled();
    dialog->edtDay->setDate(QDate(2027, 1, 5));
    return int(QDialog::Accepted);
  };
  dialogs.OpenNames.push_back(Path("week.ics"));
  TableImportCalendar(*ws.frmGrid);
  EXPECT_EQ(dialogs.FileDialogsShown.back().Filter, "Calendar Files (*.ics);;All Files (*.*)");
  EXPECT_EQ(shownDay, QDate(2027, 1, 4));  // the first day with events
  EXPECT_EQ(shownFrom, QTime(9, 0));       // the hour of its first event
  EXPECT_TRUE(fromEnabled);
  // The 12-hour dial from 09:00 ends at 21:00.
  EXPECT_EQ(Table().Row(1).Start.str(), "09:00");
  EXPECT_EQ(Table().Row(1).Event.str(), "Stand-up");
  EXPECT_EQ(Table().Row(2).Start.str(), "19:00");
  EXPECT_EQ(Table().Row(2).Stop.str(), "21:00");
  EXPECT_TRUE(Table().IsEmptyRow(3));
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text.toStdString(), "1 all-day event skipped.");
  EXPECT_EQ(dialogs.Messages[0].Icon, MsgIcon::Information);

  // Cancel in the dialog, or a file that is no calendar, leaves the table.
  const EventTable before = Table();
  dialogs.Messages.clear();
  // The cancelled import and the unreadable file share one check: a single message means that the
  // cancel showed none.
  dialogs.OnModal = [](QDialog*) { return int(QDialog::Rejected); };
  dialogs.OpenNames.push_back(Path("week.ics"));
  TableImportCalendar(*ws.frmGrid);
  WriteFile(Path("not.ics"), "just text");
  dialogs.OpenNames.push_back(Path("not.ics"));
  TableImportCalendar(*ws.frmGrid);
  ExpectOneError("Cannot open file " + QDir::toNativeSeparators(Path("not.ics")) + "\nnot an iCalendar file");
  for (int r = 1; r <= kEventRowCount; ++r) EXPECT_EQ(Table().Row(r), before.Row(r)) << r;
}

// Every import keeps what the document cannot hold as "?" and says in the
// table window's status line how many characters that was.
TEST_F(TableCommands, EachImportSaysHowManyCharactersBecameQuestionMarks) {
  // Neither character exists in Windows-1252. They take 4 and 3 bytes in UTF-8, yet the status
  // line counts characters.
  const QByteArray emoji = "\xF0\x9F\x98\x80", han = "\xE4\xB8\xAD";
  EventTable fixed;
  fixed.Row(1).Start = "05:00";
  fixed.Row(1).Event = "Tea @ caf\xE9";
  // The @ holds the place, since the table cannot contain the emoji itself. One character is
  // exchanged for one, so the columns stay right when counted in characters.
  const QByteArray fixedText = QByteArray::fromStdString(Cp1252ToUtf8(TableFileText(fixed))).replace("@", emoji);
  WriteFile(Path("week.txt"), fixedText);
  // Two characters are lost in row 1 and one in row 2; the count covers the whole file.
  WriteFile(Path("week.csv"), "Start,Stop,Event\n05:00,06:00,Tea " + emoji + han + "\n06:00,07:00," + han + "\n");
  WriteFile(Path("week.ics"),
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
            "BEGIN:VEVENT\r\nUID:a\r\nSUMMARY:Tea " +
                emoji + "\r\nDTSTART:20270104T090000\r\nDTEND:20270104T093000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
  dialogs.OnModal = [](QDialog*) { return int(QDialog::Accepted); };
  const std::string why = "\xE2\x80\x9C?\xE2\x80\x9D: the document keeps Windows-1252 text";
  struct Case {
    const char* name;
    std::function<void()> run;
    std::string status;
    std::string event;  // row 1 afterwards
  } cases[] = {
      {"fixed-column file",
       [&] {
         dialogs.OpenNames.push_back(Path("week.txt"));
         TableImport(*ws.frmGrid);
       },
       "1 character became " + why, "Tea ? caf\xE9"},
      {"spreadsheet file",
       [&] {
         dialogs.OpenNames.push_back(Path("week.csv"));
         TableImport(*ws.frmGrid);
       },
       "3 characters became " + why, "Tea ??"},
      {"calendar",
       [&] {
         dialogs.OpenNames.push_back(Path("week.ics"));
         TableImportCalendar(*ws.frmGrid);
       },
       "1 character became " + why, "Tea ?"},
      {"rows pasted",
       [&] {
         clipboard.SetText(QString::fromUtf8("07:30\t08:00\t" + han + "Tea\n"));
         TablePaste(*ws.frmGrid);
       },
       "1 character became " + why, "?Tea"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The older message must be replaced, so a command that leaves the status line alone cannot
    // pass.
    grid->ShowStatus("an older message");
    Table().ClearTable();
    c.run();
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(Table().Row(1).Event.str(), c.event);
    EXPECT_EQ(grid->lblStatus->text().toStdString(), c.status);
  }

  // An import that keeps every character says nothing; one that fails
  // says only why.
  WriteFile(Path("plain.csv"), "05:00,06:00,caf\xC3\xA9\n");
  dialogs.OpenNames.push_back(Path("plain.csv"));
  TableImport(*ws.frmGrid);
  EXPECT_TRUE(grid->lblStatus->text().isEmpty());
  WriteFile(Path("bad.csv"), "05:00,06:00," + emoji + "\n75:00,76:00,x\n");
  dialogs.OpenNames.push_back(Path("bad.csv"));
  TableImport(*ws.frmGrid);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_TRUE(grid->lblStatus->text().isEmpty());
  EXPECT_EQ(Table().Row(1).Event.str(), "caf\xE9");
}
