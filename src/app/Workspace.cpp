#include "app/Workspace.h"

#include <QPoint>
#include <QRect>

#include "app/PageSettings.h"
#include "app/TAboutBox.h"
#include "app/TfrmMain.h"
#include "clock/TfrmSetClock.h"
#include "clock/TfrmSetPage.h"
#include "objects/TfrmClock.h"
#include "output/TfrmExport.h"
#include "platform/Dialogs.h"
#include "table/TfrmGrid.h"

int Workspace::PixelsPerInch() const { return frmMain ? frmMain->PixelsPerInch() : 96; }

QPoint Workspace::PageScrollPosition() const {
  return frmMain ? QPoint(frmMain->HorzScrollPos, frmMain->VertScrollPos) : QPoint();
}

bool Workspace::Closing() const { return frmMain && frmMain->Closing; }

void Workspace::ShowFormatClock() {
  if (frmSetClock) frmSetClock->Execute();
}

void Workspace::ShowFormatPage() {
  if (frmSetPage) frmSetPage->Execute();
}

void Workspace::ShowAboutBox() {
  if (AboutBox && services.dialogs) services.dialogs->RunModal(AboutBox);
}

void Workspace::ShowExport() {
  if (frmExport) frmExport->Execute();
}

std::optional<PageSettings> Workspace::PageDialogFields() const {
  if (!frmSetPage) return std::nullopt;
  return frmSetPage->Fields();
}

void Workspace::PlacePageWindow(const QRect& r) {
  if (frmClock) frmClock->setGeometry(r);
}

void Workspace::RepaintPageWindow() {
  if (frmClock) frmClock->update();
}

void Workspace::ScrollPageWindow(int dx, int dy) {
  if (frmClock) frmClock->ShiftChildren(dx, dy);
}

void Workspace::DrawClock() {
  if (frmClock) frmClock->DrawClock();
}

void Workspace::ShowTimeTotals(const TimeTotals& totals) {
  if (frmGrid) frmGrid->SetTimeLabels(totals);
}

void Workspace::DeleteSelectedObjects() {
  if (frmMain) frmMain->DeleteSelectedObjects();
}
