// Closing the program: the save question, the page preferences written at
// exit, and the document's name.
#include <QCloseEvent>

#include "app/ui/TfrmMain.h"
#include "editor/DocumentModel.h"
#include "platform/Dialogs.h"

QString TfrmMain::DocumentName() const {
  const QString name = ws_.model ? ws_.model->DocumentFileName() : QString();
  return name.isEmpty() ? QStringLiteral("Untitled.sek") : name;
}

bool TfrmMain::SaveQuestion() {
  if (!ws_.model || !ws_.model->Modified()) return true;
  if (!ws_.services.dialogs) return false;  // nobody to ask: keep the document
  const MsgResult answer =
      ws_.services.dialogs->MessageBox(this, QStringLiteral("Do you want to save changes to ") + DocumentName() + "?",
                                       QStringLiteral("Sektorix"), MsgIcon::Warning, MsgButtons::YesNoCancel);
  switch (answer) {
    case MsgResult::No: return true;
    case MsgResult::Yes: return SaveLoop(false);
    default: return false;
  }
}

bool TfrmMain::CloseQuery() {
  if (!SaveQuestion()) return false;
  if (ws_.model) ws_.model->ForgetChanges();
  Closing = true;
  return true;
}

void TfrmMain::FormClose() {
  if (!ws_.services.settings) return;
  const PageSettings fields = ws_.PageDialogFields().value_or(ws_.model ? ws_.model->Doc().Page : PageSettings{});
  WritePagePreferences(*ws_.services.settings, fields);
  // Told once, at the end: preferences that did not reach their file (a full
  // disk, a read-only file) are otherwise lost without a word.
  const std::string unsaved = ws_.services.settings->UnsavedReason();
  if (!unsaved.empty() && ws_.services.dialogs)
    ws_.services.dialogs->ShowError(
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
