// Loading and storing a document, and the objects selected on the page.
#include <QApplication>
#include <QKeyEvent>
#include <new>

#include "app/ui/TfrmMain.h"
#include "editor/DocumentFile.h"
#include "editor/DocumentModel.h"
#include "editor/FileName.h"
#include "platform/Dialogs.h"
#include "platform/RecentFiles.h"

bool TfrmMain::OpenFile(const QString& path) {
  DocumentModel& model = ctx_.model;
  const QString fullPath = AbsoluteFileName(path);
  // The whole file is decoded before anything changes. A file that does not
  // load leaves the open document as it was, under its own name and with its
  // changes: the user may just have declined to save them.
  QString error;
  try {
    DocumentLoad load = LoadDocumentFile(fullPath, model.Doc());
    error = load.Error;
    // A document that reads but does not fit once the windows show it is a
    // failure like the others: the model puts the open one back.
    if (error.isEmpty()) model.ReplaceDocument(std::move(load.Doc));
  } catch (const std::bad_alloc&) {
    error = QStringLiteral("out of memory");
  }
  if (!error.isEmpty()) {
    if (ctx_.services.dialogs)
      ctx_.services.dialogs->ShowError(this, QStringLiteral("Cannot open ") + fullPath + QLatin1Char('\n') + error);
    return false;
  }
  model.SetDocumentFileName(fullPath);
  if (MruList) MruList->Add(fullPath);
  return true;
}

bool TfrmMain::WriteDocument(const QString& path) {
  if (const std::optional<QString> failure = WriteDocumentFile(ctx_.model.Doc(), path)) {
    if (ctx_.services.dialogs) ctx_.services.dialogs->ShowError(this, *failure);
    return false;
  }
  ctx_.model.MarkSaved();
  if (MruList) MruList->Add(ctx_.model.DocumentFileName());
  return true;
}

bool TfrmMain::HasSelectedObjects() const { return ctx_.shell.PageHasSelection(); }

void TfrmMain::DeleteSelectedObjects() { ctx_.shell.DeletePageSelection(); }

bool TfrmMain::KeyPreview(QKeyEvent* key) {
  // Keys typed into a label are the label's text; the focus is in its editor.
  for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (w->inherits("TClockMemo")) return false;
  if (key->key() == Qt::Key_Delete && HasSelectedObjects()) {
    DeleteSelectedObjects();
    return true;
  }
  return false;
}
