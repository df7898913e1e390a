// Loading a document, and the objects selected on the page.
#include <QKeyEvent>

#include "app/TfrmMain.h"
#include "document/DocumentModel.h"
#include "platform/Dialogs.h"

// The document reader comes with the document format; until it is here no
// file can be loaded, readable or not, and the program goes on with an empty
// untitled document.
bool TfrmMain::OpenFile(const QString& path) {
  if (ws_.services.dialogs) ws_.services.dialogs->ShowError(this, QStringLiteral("Cannot open ") + path);
  if (ws_.model) {
    ws_.model->SetDocumentFileName({});
    ws_.model->SetModified(false);
  }
  setWindowTitle(QStringLiteral("Sektorix"));
  return false;
}

// The page tools keep the selection; until they do, nothing is selected.
bool TfrmMain::HasSelectedObjects() const { return false; }

void TfrmMain::DeleteSelectedObjects() {}

bool TfrmMain::KeyPreview(QKeyEvent* key) {
  if (key->key() == Qt::Key_Delete && HasSelectedObjects()) {
    DeleteSelectedObjects();
    return true;
  }
  return false;
}
