#include "clock/TfrmSetPage.h"

TfrmSetPage::TfrmSetPage(Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws) {
  setWindowTitle(QStringLiteral("Format Page"));
}

PageSettings TfrmSetPage::Fields() const { return fields_; }
void TfrmSetPage::SetFields(const PageSettings& p) { fields_ = p; }
void TfrmSetPage::ApplyPageSettings() {}
void TfrmSetPage::Execute() {}
