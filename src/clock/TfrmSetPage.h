#pragma once
// The Format Page dialog: paper width, height and orientation.
#include <QDialog>

#include "app/PageSettings.h"
#include "app/Workspace.h"

class TfrmSetPage : public QDialog {
  Q_OBJECT
 public:
  TfrmSetPage(Workspace& ws, QWidget* parent = nullptr);

  PageSettings Fields() const;
  // Fills the fields from code; swaps nothing.
  void SetFields(const PageSettings& p);

  // Shows the dialog modally through the Dialogs seam (the Format menu's
  // command).
  void Execute();

  // OK's action, also run after a document load.
  void ApplyPageSettings();

 private:
  Workspace& ws_;
  PageSettings fields_;
};
