// Open and Save of a full document in the program: the windows made as at
// start-up (offscreen), the file read, decoded and applied to every view with
// one clock render; then the document encoded and written safely.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "FullDocument.h"
#include "app/Shell.h"
#include "app/Startup.h"
#include "app/ui/TfrmMain.h"
#include "core/PreferenceStore.h"
#include "document/DocumentCodec.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "platform/Dialogs.h"

namespace {
// Errors would spoil the timing; none is expected.
class SilentDialogs : public Dialogs {
 public:
  int Errors = 0;
  MsgResult MessageBox(QWidget*, const QString&, const QString&, MsgIcon, MsgButtons, MsgResult) override {
    ++Errors;
    return MsgResult::Ok;
  }
  std::optional<QString> OpenFileName(QWidget*, const FileDialogOptions&) override { return std::nullopt; }
  std::optional<QString> SaveFileName(QWidget*, const FileDialogOptions&) override { return std::nullopt; }
  int RunModal(QDialog*) override { return 0; }
  bool PrintDialog(QWidget*, QPrinter&) override { return false; }
};

struct Program {
  SilentDialogs dialogs;
  MemoryPreferenceStore store;
  DocumentModel model;
  EditorState state;
  Shell ws{model, state};
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("full.sek"));
  Program() {
    ws.ctx.services.dialogs = &dialogs;
    ws.ctx.services.settings = &store;
    CreateWindows(ws);
    ws.frmMain->resize(1280, 1000);
    ws.frmMain->show();
    const std::string bytes = EncodeDocument(bench::FullDocument());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  ~Program() { DestroyWindows(ws); }
};

void BM_OpenFile(benchmark::State& state) {
  Program p;
  for (auto _ : state) {
    if (!p.ws.frmMain->OpenFile(p.path)) state.SkipWithError("the document did not open");
    // What the open leaves for the event loop (the labels of the document
    // before going, layouts of the new ones) is part of what the user waits
    // for.
    QCoreApplication::sendPostedEvents();
  }
  if (p.dialogs.Errors) state.SkipWithError("an error box came up");
}
BENCHMARK(BM_OpenFile)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
  Program p;
  p.ws.frmMain->OpenFile(p.path);
  for (auto _ : state)
    if (!p.ws.frmMain->WriteDocument(p.path)) state.SkipWithError("the document was not written");
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);
}  // namespace
