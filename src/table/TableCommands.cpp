#include "table/TableCommands.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/TfrmMain.h"
#include "core/Cp1252.h"
#include "objects/TfrmClock.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/SafeFile.h"
#include "table/TableText.h"
#include "table/TfrmGrid.h"

namespace {

const QString kWrongFormat = QStringLiteral("Wrong format..cannot paste clipboard into Sektorix!");

bool HasBlock(const EventTable& t) {
  return t.SelectionTop >= 1 && t.SelectionTop <= t.SelectionBottom && t.SelectionBottom <= kEventRowCount;
}

void RedrawClock(Workspace& ws) {
  if (ws.frmClock) ws.frmClock->DrawClock();
}

void MarkModified(Workspace& ws) {
  if (ws.frmMain) ws.frmMain->SetModified();
}

// Shows the cell editor again, loaded from the row now under it. Loading it
// counts as entering a cell, which drops the row block and moves the arrow;
// the table commands leave both where they were.
void ShowEditorKeepingRows(TfrmGrid& grid) {
  EventTable& t = grid.Table();
  const int current = t.CurrentRow, top = t.SelectionTop, bottom = t.SelectionBottom;
  grid.ShowEditor();
  t.CurrentRow = current;
  t.SelectionTop = top;
  t.SelectionBottom = bottom;
}

void ShowError(Workspace& ws, const QString& text) {
  if (ws.services.dialogs) ws.services.dialogs->ShowError(ws.frmGrid, text);
}

// The whole file when it is a regular file no larger than any table file
// could sensibly be; read with that bound, so a huge file is never loaded.
std::optional<QByteArray> ReadTableFile(const QString& path) {
  // A pipe or device would block or never end.
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  if (f.size() > static_cast<qint64>(kMaxTableFileBytes)) return std::nullopt;
  QByteArray data = f.read(static_cast<qint64>(kMaxTableFileBytes) + 1);
  if (f.error() != QFileDevice::NoError || data.size() > static_cast<qsizetype>(kMaxTableFileBytes))
    return std::nullopt;
  return data;
}

}  // namespace

void TableCopy(Workspace& ws) {
  if (!ws.frmGrid || !ws.services.clipboard) return;
  const EventTable& t = ws.frmGrid->Table();
  if (!HasBlock(t)) return;
  const std::string text = ClipboardRowsText(t, t.SelectionTop, t.SelectionBottom);
  ws.services.clipboard->SetText(QString::fromStdString(Cp1252ToUtf8(text)));
  ws.frmGrid->RepaintGrid();
}

void TableDelete(Workspace& ws) {
  if (!ws.frmGrid) return;
  EventTable& t = ws.frmGrid->Table();
  if (!HasBlock(t)) return;
  // The editor would otherwise keep the text of the row that moved away.
  ws.frmGrid->HideEditor();
  t.DeleteRows(t.SelectionTop, t.SelectionBottom);
  MarkModified(ws);
  ShowEditorKeepingRows(*ws.frmGrid);
  ws.frmGrid->RepaintGrid();
  RedrawClock(ws);
}

void TableCut(Workspace& ws) {
  if (!ws.frmGrid || !ws.services.clipboard || !HasBlock(ws.frmGrid->Table())) return;
  TableCopy(ws);
  TableDelete(ws);
}

bool TablePasteAvailable(Workspace& ws) { return ws.services.clipboard && ws.services.clipboard->HasText(); }

void TablePaste(Workspace& ws) {
  if (!ws.frmGrid || !TablePasteAvailable(ws)) return;
  ws.frmGrid->HideEditor();
  const std::string text = Utf8ToCp1252(ws.services.clipboard->Text().toStdString());
  const PasteOutcome out = PasteRows(ws.frmGrid->Table(), text);
  if (out.Lines > 0 && !out.Error) MarkModified(ws);
  ShowEditorKeepingRows(*ws.frmGrid);
  ws.frmGrid->RepaintGrid();
  RedrawClock(ws);
  if (out.Error) ShowError(ws, kWrongFormat);
}

void TableImport(Workspace& ws) {
  if (!ws.frmGrid || !ws.services.dialogs) return;
  FileDialogOptions o;
  o.Title = QStringLiteral("Import Table");
  o.Filter = QStringLiteral("Text Files (*.txt);;ASCII Files (*.asc);;All Files (*)");
  const std::optional<QString> chosen = ws.services.dialogs->OpenFileName(ws.frmGrid, o);
  if (!chosen) return;
  const QString path = QFileInfo(*chosen).absoluteFilePath();
  const QString failure = QStringLiteral("Cannot open file ") + QDir::toNativeSeparators(path);

  // The file is read and checked whole before the table is touched: one that
  // cannot be read or holds a bad line leaves the table as it was.
  if (const std::optional<QByteArray> data = ReadTableFile(path)) {
    ws.frmGrid->HideEditor();
    const std::optional<TableTextError> err =
        ImportRows(ws.frmGrid->Table(), std::string_view(data->constData(), static_cast<size_t>(data->size())));
    if (err)
      ShowError(ws, failure);
    else
      MarkModified(ws);
  } else {
    ShowError(ws, failure);
  }
  ShowEditorKeepingRows(*ws.frmGrid);
  ws.frmGrid->RepaintGrid();
  RedrawClock(ws);
}

void TableExport(Workspace& ws) {
  if (!ws.frmGrid || !ws.services.dialogs) return;
  FileDialogOptions o;
  o.Title = QStringLiteral("Export Table");
  o.Filter = QStringLiteral("Text Files (*.txt);;All Files (*)");
  o.DefaultSuffix = QStringLiteral("txt");
  const std::optional<QString> chosen = ws.services.dialogs->SaveFileName(ws.frmGrid, o);
  if (!chosen) return;

  const FileWriteResult written = WriteFileSafely(*chosen, TableFileText(ws.frmGrid->Table()));
  if (!written) {
    ShowError(ws, QStringLiteral("Cannot write file ") +
                      QDir::toNativeSeparators(QFileInfo(*chosen).absoluteFilePath()) + QStringLiteral("\n") +
                      written.Error);
    return;
  }
  ws.frmGrid->RepaintGrid();
}
