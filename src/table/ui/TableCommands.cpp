#include "table/ui/TableCommands.h"

#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QFile>

#include "core/Cp1252.h"
#include "editor/CalendarImport.h"
#include "editor/DocumentModel.h"
#include "editor/FileName.h"
#include "editor/TableFile.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "table/CellPaste.h"
#include "table/RowPalette.h"
#include "table/SpreadsheetText.h"
#include "table/TableText.h"
#include "table/ui/TfrmGrid.h"
#include "table/ui/TfrmImportCalendar.h"

namespace {

const QString kWrongFormat = QStringLiteral("Wrong format..cannot paste clipboard into Sektorix!");

bool HasBlock(const TableViewState& v) {
  return v.SelectionTop >= 1 && v.SelectionTop <= v.SelectionBottom && v.SelectionBottom <= kEventRowCount;
}

// Shows the cell editor again, loaded from the row now under it. Loading it
// counts as entering a cell, which drops the row block and moves the arrow;
// the table commands leave both where they were.
void ShowEditorKeepingRows(TfrmGrid& grid) {
  TableViewState& t = grid.View();
  const int current = t.CurrentRow, top = t.SelectionTop, bottom = t.SelectionBottom;
  grid.ShowEditor();
  t.CurrentRow = current;
  t.SelectionTop = top;
  t.SelectionBottom = bottom;
}

bool DistinctColorsOn(Workspace& ws) { return ws.services.settings && ReadDistinctRowColors(*ws.services.settings); }

QString RowsLostQuestion(std::size_t lost) {
  return lost == 1 ? QStringLiteral("1 row at the end of the table would be lost. Paste anyway?")
                   : QStringLiteral("%1 rows at the end of the table would be lost. Paste anyway?").arg(lost);
}

void ShowError(Workspace& ws, const QString& text) {
  if (ws.services.dialogs) ws.services.dialogs->ShowError(ws.frmGrid, text);
}

}  // namespace

void TableCopy(Workspace& ws) {
  if (!ws.frmGrid || !ws.services.clipboard) return;
  const TableViewState& v = ws.frmGrid->View();
  if (!HasBlock(v)) return;
  const std::string text = ClipboardRowsText(ws.frmGrid->Table(), v.SelectionTop, v.SelectionBottom);
  ws.services.clipboard->SetText(QString::fromStdString(Cp1252ToUtf8(text)));
  ws.frmGrid->RepaintGrid();
}

void TableDelete(Workspace& ws, const std::string& stepName) {
  if (!ws.frmGrid || !ws.model) return;
  const TableViewState& v = ws.frmGrid->View();
  if (!HasBlock(v)) return;
  // The editor would otherwise keep the text of the row that moved away.
  ws.frmGrid->HideEditor();
  ws.model->DeleteRows(v.SelectionTop, v.SelectionBottom, stepName);
  ShowEditorKeepingRows(*ws.frmGrid);
  ws.frmGrid->RepaintGrid();
}

void TableCut(Workspace& ws) {
  if (!ws.frmGrid || !ws.services.clipboard || !HasBlock(ws.frmGrid->View())) return;
  TableCopy(ws);
  TableDelete(ws, "Cut");
}

bool TablePasteAvailable(Workspace& ws) { return ws.services.clipboard && ws.services.clipboard->HasText(); }

void TablePaste(Workspace& ws) {
  if (!ws.frmGrid || !ws.model || !TablePasteAvailable(ws)) return;
  const QString clip = ws.services.clipboard->Text();
  const std::string text = Utf8ToCp1252(clip.toStdString());
  const int at = ws.frmGrid->View().CurrentRow;
  TDrawGrid& cells = *ws.frmGrid->DrawGrid1;
  // Into a cell being edited goes any text that is not rows.
  if (cells.EditorShowing() && !PastesAsRows(ws.model->Doc().Table, at, text, ws.model->Doc().Clock.Scale)) {
    cells.InsertIntoEditor(QString::fromStdString(CellPasteText(clip.toStdString())));
    return;
  }
  // Rows pushed past the end are gone, and nothing can bring them back: a
  // paste that would lose some asks first (one that fails anyway does not).
  if (ws.services.dialogs) {
    EventTable trial = ws.frmGrid->Table();
    const PasteOutcome would = PasteTableText(trial, at, text, ws.model->Doc().Clock.Scale, DistinctColorsOn(ws));
    const std::size_t lost = would.Error ? 0 : RowsLostByPaste(ws.frmGrid->Table(), at, would.Lines);
    if (lost > 0 &&
        ws.services.dialogs->MessageBox(ws.frmGrid, RowsLostQuestion(lost), QStringLiteral("Sektorix"),
                                        MsgIcon::Warning, MsgButtons::YesNo, MsgResult::No) != MsgResult::Yes)
      return;
  }
  ws.frmGrid->HideEditor();
  const PasteOutcome out = ws.model->PasteRows(at, text, DistinctColorsOn(ws));
  ShowEditorKeepingRows(*ws.frmGrid);
  ws.frmGrid->RepaintGrid();
  if (out.Error) ShowError(ws, kWrongFormat + QLatin1Char('\n') + LineFailureText(*out.Error));
}

void TableImport(Workspace& ws) {
  if (!ws.frmGrid || !ws.model || !ws.services.dialogs) return;
  FileDialogOptions o;
  o.Title = QStringLiteral("Import Table");
  o.Filter =
      QStringLiteral("Text Files (*.txt);;ASCII Files (*.asc);;Spreadsheet Files (*.csv *.tsv);;All Files (*.*)");
  const std::optional<QString> chosen = ws.services.dialogs->OpenFileName(ws.frmGrid, o);
  if (!chosen) return;
  ws.frmGrid->HideEditor();
  // The page window draws the clock anew from the imported rows.
  if (const std::optional<TableFileFailure> failure = ImportTableFile(*ws.model, *chosen, DistinctColorsOn(ws)))
    ShowError(ws, failure->Text());
  ShowEditorKeepingRows(*ws.frmGrid);
  ws.frmGrid->RepaintGrid();
}

void TableExport(Workspace& ws) {
  if (!ws.frmGrid || !ws.services.dialogs) return;
  FileDialogOptions o;
  o.Title = QStringLiteral("Export Table");
  o.Filter = QStringLiteral("Text Files (*.txt);;Spreadsheet Files (*.csv);;All Files (*.*)");
  o.DefaultSuffix = QStringLiteral("txt");
  const std::optional<QString> chosen = ws.services.dialogs->SaveFileName(ws.frmGrid, o);
  if (!chosen) return;
  if (const std::optional<QString> error = ExportTableFile(ws.frmGrid->Table(), *chosen)) {
    ShowError(ws, *error);
    return;
  }
  ws.frmGrid->RepaintGrid();
}

void TableImportCalendar(Workspace& ws) {
  if (!ws.frmGrid || !ws.model || !ws.services.dialogs) return;
  FileDialogOptions o;
  o.Title = QStringLiteral("Import Calendar");
  o.Filter = QStringLiteral("Calendar Files (*.ics);;All Files (*.*)");
  const std::optional<QString> chosen = ws.services.dialogs->OpenFileName(ws.frmGrid, o);
  if (!chosen) return;
  TableFileFailure failure;
  const std::optional<CalendarFile> file = ReadCalendarFile(*chosen, failure);
  if (!file) {
    ShowError(ws, failure.Text());
    return;
  }
  const QTimeZone local = QTimeZone::systemTimeZone();
  const TimeScale scale = ws.model->Doc().Clock.Scale;
  // The dial starts on the hour of the day's first event, where there is one.
  const QDate first = file->FirstDay(local);
  QTime from(0, 0);
  if (scale != ts24Hour) {
    const CalendarDay whole = file->Day(first, ts24Hour, QTime(0, 0), local);
    if (!whole.Events.empty()) from = QTime(static_cast<int>(whole.Events.front().Start / 3600 % 24), 0);
  }
  TfrmImportCalendar dialog(*chosen, scale, first, from, ws.frmGrid);
  if (ws.services.dialogs->RunModal(&dialog) != QDialog::Accepted) return;

  ws.frmGrid->HideEditor();
  CalendarDay read;
  const std::optional<TableFileFailure> failed =
      ImportCalendarDay(*ws.model, *file, *chosen, dialog.Day(), dialog.From(), DistinctColorsOn(ws), local, read);
  ShowEditorKeepingRows(*ws.frmGrid);
  ws.frmGrid->RepaintGrid();
  if (failed) {
    ShowError(ws, failed->Text());
    return;
  }
  const QString skipped = CalendarSkippedText(read);
  if (!skipped.isEmpty())
    ws.services.dialogs->MessageBox(ws.frmGrid, skipped + QLatin1Char('.'), QStringLiteral("Sektorix"),
                                    MsgIcon::Information, MsgButtons::Ok);
}
