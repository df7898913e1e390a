// The document commands: New, Open, Save, Save As and the recent-file
// entries, with the save and replace questions that guard them.

#include "app/ui/TfrmMain.h"
#include "editor/DocumentModel.h"
#include "editor/FileName.h"
#include "platform/Dialogs.h"

namespace {
FileDialogOptions DocumentDialog(const QString& title, const QString& initialPath) {
  FileDialogOptions o;
  o.Title = title;
  o.Filter = QStringLiteral("Sektorix Files (*.sek);;All Files (*.*)");
  o.InitialPath = initialPath;
  o.ConfirmOverwrite = false;  // the replace question is the command's own
  return o;
}
}  // namespace

QString TfrmMain::DocumentName() const {
  const QString name = ctx_.model.DocumentFileName();
  return name.isEmpty() ? QStringLiteral("Untitled.sek") : name;
}

bool TfrmMain::SaveQuestion() {
  if (!ctx_.model.Modified()) return true;
  if (!ctx_.services.dialogs) return false;  // nobody to ask: keep the document
  const MsgResult answer =
      ctx_.services.dialogs->MessageBox(this, QStringLiteral("Do you want to save changes to ") + DocumentName() + "?",
                                        QStringLiteral("Sektorix"), MsgIcon::Warning, MsgButtons::YesNoCancel);
  switch (answer) {
    case MsgResult::No: return true;
    case MsgResult::Yes: return SaveLoop(false);
    default: return false;
  }
}

void TfrmMain::FileNew() {
  if (!SaveQuestion()) return;
  // The page and clock settings, the zoom, the view and the tools stay: a
  // new document starts with the settings of the one before.
  ctx_.model.SetDocumentFileName({});
  ctx_.model.ClearDocument();
}

void TfrmMain::FileOpen() {
  if (!ctx_.services.dialogs) return;
  const std::optional<QString> chosen =
      ctx_.services.dialogs->OpenFileName(this, DocumentDialog(QStringLiteral("Open"), ctx_.model.DocumentFileName()));
  if (!chosen || !SaveQuestion()) return;
  OpenFile(*chosen);
}

void TfrmMain::FileSave() {
  const QString name = ctx_.model.DocumentFileName();
  if (!name.isEmpty() && IsRegularFile(name))
    WriteDocument(name);
  else
    FileSaveAs();  // untitled, or its file has gone
}

void TfrmMain::FileSaveAs() { SaveLoop(true); }

void TfrmMain::FileReopen(const QString& path) {
  // The entry has left the list already; a successful load puts it back on
  // top, a failed one leaves it out.
  if (!SaveQuestion()) return;
  OpenFile(path);
}

bool TfrmMain::SaveLoop(bool addExtension) {
  if (!ctx_.services.dialogs) return false;
  Dialogs& dialogs = *ctx_.services.dialogs;
  FileDialogOptions o = DocumentDialog(QStringLiteral("Save As"), DocumentName());
  for (;;) {
    const std::optional<QString> chosen = dialogs.SaveFileName(this, o);
    if (!chosen) return false;
    QString f = *chosen;
    // A dot anywhere in the path counts, also one in a folder's name.
    if (addExtension && !f.contains(QLatin1Char('.'))) f += QStringLiteral(".sek");
    o.InitialPath = f;
    // Saving under the document's own name never asks.
    if (FileExists(f) && f != ctx_.model.DocumentFileName()) {
      const MsgResult answer =
          dialogs.MessageBox(this, QStringLiteral("Do you want to replace the existing ") + f + QStringLiteral("?"),
                             QStringLiteral("Sektorix"), MsgIcon::Warning, MsgButtons::YesNoCancel, MsgResult::No);
      if (answer == MsgResult::No) continue;
      if (answer != MsgResult::Yes) return false;
    }
    ctx_.model.SetDocumentFileName(f);
    return WriteDocument(f);
  }
}
