// Moving a full table of 180 rows through the clipboard and text files: the
// commands as the table window runs them, grid repaint included (the clock
// redraw is left out, it has its own figures), and the text work alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/Shell.h"
#include "core/Cp1252.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "table/TableText.h"
#include "table/ui/TableCommands.h"
#include "table/ui/TfrmGrid.h"

namespace {

// Times the table's text work twice: through the grid's own commands, and through the plain text
// functions. FillFullTable gives all the benchmarks the same rows. The command runs build a Bench
// before their loop, which keeps window and file setup out of the figures, and look at its dialog
// error count afterwards; the plain runs need just an EventTable.
void FillFullTable(EventTable& t) {
  for (int r = 1; r <= kEventRowCount; ++r) {
    EventRow& row = t.Row(r);
    row.Start = FormatClockTime((r * 17) % 3600);
    row.Stop = FormatClockTime((r * 17 + 45) % 3600);
    // E9 is a single Windows-1252 byte and not valid UTF-8 here, so this text must pass through
    // Cp1252ToUtf8 before it can become a QString.
    row.Event = "Event number " + std::to_string(r) + " with a caf\xE9 and a long description";
    row.Foreground = {EventColors[r % 16].Color, EventPatterns[r % 7].Style};
    row.Background = {EventColors[(r * 5) % 16].Color, bsSolid};
  }
}

// Answers every file dialog with one path.
class FixedPathDialogs : public Dialogs {
 public:
  QString Path;
  int Errors = 0;
  // A message box counts as an error and is answered at once, so a failing command cannot wait for
  // a click yet still shows up after the loop.
  MsgResult MessageBox(QWidget*, const QString&, const QString&, MsgIcon, MsgButtons, MsgResult) override {
    ++Errors;
    return MsgResult::Ok;
  }
  std::optional<QString> OpenFileName(QWidget*, const FileDialogOptions&) override { return Path; }
  std::optional<QString> SaveFileName(QWidget*, const FileDialogOptions&) override { return Path; }
  int RunModal(QDialog*) override { return 0; }
  bool PrintDialog(QWidget*, QPrinter&) override { return false; }
};

// Member order matters: ws is built from model and state, and grid from ws.ctx, so they follow
// what they use; grid is also destroyed before the dialogs and clipboard that the services point
// to.
struct Bench {
  DocumentModel model;
  EditorState state;
  Shell ws{model, state};
  FixedPathDialogs dialogs;
  MemoryClipboard clipboard;
  QTemporaryDir dir;
  TfrmGrid grid{ws.ctx};
  Bench() {
    ws.ctx.services.dialogs = &dialogs;
    ws.ctx.services.clipboard = &clipboard;
    ws.frmGrid = &grid;
    dialogs.Path = dir.filePath("table.txt");
    Document doc;
    FillFullTable(doc.Table);
    model.ReplaceDocument(doc);
    // Shown, so that the grid's repaint and the editor's reload count.
    grid.show();
    // Handles the events waiting after show(), to keep that work out of the timed loop.
    QCoreApplication::processEvents();
  }
};

void BM_PasteCommand180Lines(benchmark::State& state) {
  Bench b;
  b.clipboard.SetText(QString::fromStdString(Cp1252ToUtf8(ClipboardRowsText(b.grid.Table(), 1, kEventRowCount))));
  for (auto _ : state) {
    // Starts the pass from row 1, whatever row the previous paste left current.
    b.grid.View().CurrentRow = 1;
    TablePaste(b.grid);
  }
  if (b.dialogs.Errors) state.SkipWithError("paste failed");
}
BENCHMARK(BM_PasteCommand180Lines)->Unit(benchmark::kMicrosecond);

void BM_ImportCommand180RowsFromDisk(benchmark::State& state) {
  Bench b;
  // Writes the file that the loop then reads; both file dialogs answer with the same path.
  TableExport(b.grid);
  for (auto _ : state) TableImport(b.grid);
  if (b.dialogs.Errors) state.SkipWithError("import failed");
}
BENCHMARK(BM_ImportCommand180RowsFromDisk)->Unit(benchmark::kMicrosecond);

void BM_ExportCommand180Rows(benchmark::State& state) {
  Bench b;
  for (auto _ : state) TableExport(b.grid);
  if (b.dialogs.Errors) state.SkipWithError("export failed");
}
BENCHMARK(BM_ExportCommand180Rows)->Unit(benchmark::kMicrosecond);

void BM_PasteRowsText(benchmark::State& state) {
  EventTable t;
  FillFullTable(t);
  // Stays in single bytes here, without the trip through QString that the clipboard needs.
  const std::string text = ClipboardRowsText(t, 1, kEventRowCount);
  for (auto _ : state) {
    benchmark::DoNotOptimize(PasteRows(t, 1, text));
  }
}
BENCHMARK(BM_PasteRowsText)->Unit(benchmark::kMicrosecond);

void BM_ImportRowsText(benchmark::State& state) {
  EventTable t;
  FillFullTable(t);
  const std::string text = TableFileText(t);
  for (auto _ : state) benchmark::DoNotOptimize(ImportRows(t, text));
}
BENCHMARK(BM_ImportRowsText)->Unit(benchmark::kMicrosecond);

void BM_TableFileText(benchmark::State& state) {
  EventTable t;
  FillFullTable(t);
  for (auto _ : state) benchmark::DoNotOptimize(TableFileText(t));
}
BENCHMARK(BM_TableFileText)->Unit(benchmark::kMicrosecond);

}  // namespace
