/*
 * Carries the table window's commands from clipboard, file or calendar into the document model and
 * back. Commands that change rows follow one order: hide the cell editor, change the model, show
 * the editor again with the arrow row and block restored, then repaint. Failures are reported
 * after that, so the grid is already usable behind the message. Table text is held as Cp1252,
 * while the clipboard and Qt use Unicode, so text is converted at that border and replaced
 * characters are counted for the status line.
 */
#include "table/ui/TableCommands.h"

#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QFile>

#include "core/Cp1252.h"
#include "editor/CalendarImport.h"
#include "editor/DocumentModel.h"
#include "editor/FileName.h"
#include "editor/StorableText.h"
#include "editor/TableFile.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "table/CellPaste.h"
#include "table/RowPalette.h"
#include "table/SpreadsheetText.h"
#include "table/TableText.h"
#include "table/ui/TfrmGrid.h"

namespace {

const QString kWrongFormat = QStringLiteral("Wrong format..cannot paste clipboard into Sektorix!");

// Rejects an empty block, one whose ends are swapped and one that runs past the last row. A top of
// 3 with a bottom of 5 passes; a top of 0 does not.
bool HasBlock(const TableViewState& v) {
  return v.SelectionTop >= 1 && v.SelectionTop <= v.SelectionBottom && v.SelectionBottom <= kEventRowCount;
}

// Shows the cell editor again, loaded from the row now under it. Loading it
// counts as entering a cell, which drops the row block and moves the arrow;
// the table commands leave both where they were.
void ShowEditorKeepingRows(TfrmGrid& grid) {
  TableViewState& t = grid.View();
  // Copied by value because t refers to the live view, which DrawGrid1GetEditMask changes: it
  // clears the selection and puts CurrentRow on the editor's row.
  const int current = t.CurrentRow, top = t.SelectionTop, bottom = t.SelectionBottom;
  grid.ShowEditor();
  t.CurrentRow = current;
  t.SelectionTop = top;
  t.SelectionBottom = bottom;
}

// Read anew for each command, so toggling the menu item counts from the next paste or import on.
// Without settings the answer is false.
bool DistinctColorsOn(TfrmGrid& grid) {
  const Services& services = grid.Context().services;
  return services.settings && ReadDistinctRowColors(*services.settings);
}

QString RowsLostQuestion(std::size_t lost) {
  return lost == 1 ? QStringLiteral("1 row at the end of the table would be lost. Paste anyway?")
                   : QStringLiteral("%1 rows at the end of the table would be lost. Paste anyway?").arg(lost);
}

// Without a dialog service the message is dropped and the command simply ends.
void ShowError(TfrmGrid& grid, const QString& text) {
  WindowContext& ctx = grid.Context();
  if (ctx.services.dialogs) ctx.services.dialogs->ShowError(&grid, text);
}

}  // namespace

void TableCopy(TfrmGrid& grid) {
  WindowContext& ctx = grid.Context();
  if (!ctx.services.clipboard) return;
  const TableViewState& v = grid.View();
  if (!HasBlock(v)) return;
  const std::string text = ClipboardRowsText(grid.Table(), v.SelectionTop, v.SelectionBottom);
  // The rows' text is Cp1252 and has to pass through UTF-8, or accented letters would reach the
  // clipboard wrong.
  ctx.services.clipboard->SetText(QString::fromStdString(Cp1252ToUtf8(text)));
  grid.RepaintGrid();
}

// Needs a valid block and does nothing without one. The block's row numbers survive the deletion,
// so afterwards they mark whichever rows now stand in those places.
void TableDelete(TfrmGrid& grid, const std::string& stepName) {
  WindowContext& ctx = grid.Context();
  const TableViewState& v = grid.View();
  if (!HasBlock(v)) return;
  // The editor would otherwise keep the text of the row that moved away.
  grid.HideEditor();
  ctx.model.DeleteRows(v.SelectionTop, v.SelectionBottom, stepName);
  ShowEditorKeepingRows(grid);
  grid.RepaintGrid();
}

void TableCut(TfrmGrid& grid) {
  WindowContext& ctx = grid.Context();
  // Tested here although TableCopy tests the same: it returns without a word when there is no
  // clipboard, and the deletion after it would then lose the rows.
  if (!ctx.services.clipboard || !HasBlock(grid.View())) return;
  TableCopy(grid);
  TableDelete(grid, "Cut");
}

bool TablePasteAvailable(TfrmGrid& grid) {
  Clipboard* clipboard = grid.Context().services.clipboard;
  // TablePaste also relies on this for its null check of the clipboard service.
  return clipboard && clipboard->HasText();
}

void TablePaste(TfrmGrid& grid) {
  WindowContext& ctx = grid.Context();
  if (!TablePasteAvailable(grid)) return;
  const QString clip = ctx.services.clipboard->Text();
  std::size_t replaced = 0;
  // Rows are pasted from this converted text; the cell editor path below starts from the Unicode
  // original instead.
  const std::string text = Utf8ToCp1252(clip.toStdString(), &replaced);
  // Taken by value before the editor is hidden and shown again, so the trial and the real paste
  // use the same row.
  const int at = grid.View().CurrentRow;
  TDrawGrid& cells = *grid.DrawGrid1;
  // Into a cell being edited goes any text that is not rows.
  if (cells.EditorShowing() && !PastesAsRows(ctx.model.Doc().Table, at, text, ctx.model.Doc().Clock.Scale)) {
    cells.InsertIntoEditor(QString::fromStdString(CellPasteText(clip.toStdString())));
    return;
  }
  // Rows pushed past the end are gone, and nothing can bring them back: a
  // paste that would lose some asks first (one that fails anyway does not).
  if (ctx.services.dialogs) {
    // The paste is tried on a copy, which leaves the document untouched while the question is
    // open. Only the outcome's error and line count are used.
    EventTable trial = grid.Table();
    const PasteOutcome would = PasteTableText(trial, at, text, ctx.model.Doc().Clock.Scale, DistinctColorsOn(grid));
    const std::size_t lost = would.Error ? 0 : RowsLostByPaste(grid.Table(), at, would.Lines);
    // No is the preset answer, and anything but Yes returns before the editor is hidden, so
    // cancelling changes nothing.
    if (lost > 0 &&
        ctx.services.dialogs->MessageBox(&grid, RowsLostQuestion(lost), QStringLiteral("Sektorix"), MsgIcon::Warning,
                                         MsgButtons::YesNo, MsgResult::No) != MsgResult::Yes)
      return;
  }
  grid.HideEditor();
  const PasteOutcome out = ctx.model.PasteRows(at, text, DistinctColorsOn(grid));
  ShowEditorKeepingRows(grid);
  grid.RepaintGrid();
  // A failed paste clears the status line instead of reporting replaced characters; the reason,
  // with the line at fault, goes into the error dialog.
  grid.ShowStatus(out.Error ? QString() : ReplacedCharactersText(replaced));
  if (out.Error) ShowError(grid, kWrongFormat + QLatin1Char('\n') + LineFailureText(*out.Error));
}

void TableImport(TfrmGrid& grid) {
  WindowContext& ctx = grid.Context();
  if (!ctx.services.dialogs) return;
  FileDialogOptions o;
  o.Title = QStringLiteral("Import Table");
  o.Filter =
      QStringLiteral("Text Files (*.txt);;ASCII Files (*.asc);;Spreadsheet Files (*.csv *.tsv);;All Files (*.*)");
  const std::optional<QString> chosen = ctx.services.dialogs->OpenFileName(&grid, o);
  // Cancelling leaves here, while the editor is still showing.
  if (!chosen) return;
  grid.HideEditor();
  // The page window draws the clock anew from the imported rows.
  std::size_t replaced = 0;
  const std::optional<TableFileFailure> failure =
      ImportTableFile(ctx.model, *chosen, DistinctColorsOn(grid), &replaced);
  // Runs after a failed import too, since the editor was hidden before the outcome was known.
  ShowEditorKeepingRows(grid);
  grid.RepaintGrid();
  grid.ShowStatus(ReplacedCharactersText(replaced));
  if (failure) ShowError(grid, failure->Text());
}

void TableExport(TfrmGrid& grid) {
  WindowContext& ctx = grid.Context();
  if (!ctx.services.dialogs) return;
  FileDialogOptions o;
  o.Title = QStringLiteral("Export Table");
  o.Filter = QStringLiteral("Text Files (*.txt);;Spreadsheet Files (*.csv);;All Files (*.*)");
  o.DefaultSuffix = QStringLiteral("txt");
  const std::optional<QString> chosen = ctx.services.dialogs->SaveFileName(&grid, o);
  if (!chosen) return;
  // Export only reads the table, so the editor can stay open: each change in it was stored as it
  // was typed.
  if (const std::optional<QString> error = ExportTableFile(grid.Table(), *chosen)) {
    ShowError(grid, *error);
    return;
  }
  grid.RepaintGrid();
}

void TableImportCalendar(TfrmGrid& grid) {
  WindowContext& ctx = grid.Context();
  if (!ctx.services.dialogs) return;
  FileDialogOptions o;
  o.Title = QStringLiteral("Import Calendar");
  o.Filter = QStringLiteral("Calendar Files (*.ics);;All Files (*.*)");
  const std::optional<QString> chosen = ctx.services.dialogs->OpenFileName(&grid, o);
  if (!chosen) return;
  TableFileFailure failure;
  // The file is read before a day is asked for, so an unreadable one is reported without opening
  // the second dialog.
  const std::optional<CalendarFile> file = ReadCalendarFile(*chosen, failure);
  if (!file) {
    ShowError(grid, failure.Text());
    return;
  }
  const QTimeZone local = QTimeZone::systemTimeZone();
  const TimeScale scale = ctx.model.Doc().Clock.Scale;
  // The dial starts on the hour of the day's first event, where there is one.
  const QDate first = file->FirstDay(local);
  QTime from(0, 0);
  if (scale != ts24Hour) {
    // This reading covers the whole day from midnight and serves only to find the first event; the
    // import itself reads again with the day and start chosen.
    const CalendarDay whole = file->Day(first, ts24Hour, QTime(0, 0), local);
    // Start is in seconds: 34200 (09:30) / 3600 gives 9, so the dial is offered from 09:00. The
    // remainder by 24 keeps the hour in the 0 to 23 that QTime accepts; 86400 gives 24 and becomes
    // 0.
    if (!whole.Events.empty()) from = QTime(static_cast<int>(whole.Events.front().Start / 3600 % 24), 0);
  }
  const std::optional<ShellRequests::CalendarDayChoice> day = ctx.shell.ChooseCalendarDay(*chosen, scale, first, from);
  // Cancelling the day dialog leaves the table and the editor as they were.
  if (!day) return;

  grid.HideEditor();
  CalendarDay read;
  const std::optional<TableFileFailure> failed =
      ImportCalendarDay(ctx.model, *file, *chosen, day->Day, day->From, DistinctColorsOn(grid), local, read);
  ShowEditorKeepingRows(grid);
  grid.RepaintGrid();
  grid.ShowStatus(failed ? QString() : ReplacedCharactersText(read.Replaced));
  if (failed) {
    ShowError(grid, failed->Text());
    // Returning here keeps the note about skipped events for imports that succeeded.
    return;
  }
  // Empty when there is nothing to tell; otherwise the text comes without its full stop, which is
  // added below.
  const QString skipped = CalendarSkippedText(read);
  if (!skipped.isEmpty())
    ctx.services.dialogs->MessageBox(&grid, skipped + QLatin1Char('.'), QStringLiteral("Sektorix"),
                                     MsgIcon::Information, MsgButtons::Ok);
}
