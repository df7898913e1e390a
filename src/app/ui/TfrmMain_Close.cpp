// Closing the program: the save question asked, and the page preferences
// written at exit.
#include <QCloseEvent>

#include "app/ui/TfrmMain.h"
#include "editor/DocumentModel.h"
#include "platform/Dialogs.h"

bool TfrmMain::CloseQuery() {
  if (!SaveQuestion()) return false;
  ctx_.model.ForgetChanges();
  Closing = true;
  return true;
}

void TfrmMain::FormClose() {
  if (!ctx_.services.settings) return;
  const PageSettings fields = ctx_.shell.PageDialogFields().value_or(ctx_.model.Doc().Page);
  WritePagePreferences(*ctx_.services.settings, fields);
  // Told once, at the end: preferences that did not reach their file (a full
  // disk, a read-only file) are otherwise lost without a word.
  const std::string unsaved = ctx_.services.settings->UnsavedReason();
  if (!unsaved.empty() && ctx_.services.dialogs)
    ctx_.services.dialogs->ShowError(
        this, QStringLiteral("Your preferences could not be saved.\n") + QString::fromStdString(unsaved));
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  // A second close (the window system's, after Exit) finds the query done.
  if (!Closing && !CloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
  emit Closed();
}
