/*
 * Passes requests from one window to another through the shared window pointers, so a caller needs
 * no access to another window's controls. Each operation tests the pointer it goes through:
 * without that window a request does nothing, and a question gets a neutral answer such as 96
 * pixels per inch or no selection. The main window answers for scroll bars, tool and page size;
 * the page window handles drawing, selection and handles.
 */
#include "app/Workspace.h"

#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QSize>

#include "app/PageSettings.h"
#include "app/TAboutBox.h"
#include "app/TfrmMain.h"
#include "clock/TfrmSetClock.h"
#include "clock/TfrmSetPage.h"
#include "objects/TfrmClock.h"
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
  // The dialog service is needed as well as the window, because it is the service that runs the
  // box modally.
  if (AboutBox && services.dialogs) services.dialogs->RunModal(AboutBox);
}

// An empty optional means there is no page dialog, which a caller can tell apart from fields that
// hold default values.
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

TToolMode Workspace::PageTool() const { return frmMain ? frmMain->ToolMode : TToolMode::Normal; }

void Workspace::PageToolDone() {
  if (frmMain) frmMain->ToolDone();
}

TPen Workspace::DefaultLinePen() const { return frmMain ? frmMain->DefaultLinePen : TPen{}; }

// Without a main window this is QSize(), which Qt holds as -1 by -1, so test isValid() or
// isEmpty() rather than comparing with zero.
QSize Workspace::PagePixelSize() const {
  return frmMain ? QSize(frmMain->PagePixelWidth, frmMain->PagePixelHeight) : QSize();
}

QPoint Workspace::PageScrollMaximum() const {
  return frmMain ? QPoint(frmMain->sbrHoriz->maximum(), frmMain->sbrVert->maximum()) : QPoint();
}

// The steps are relative, and setValue keeps the result within the bar's range: at 95 with a
// maximum of 100, a step of 10 stops at 100. A step of zero leaves that bar alone.
void Workspace::ScrollPageStep(int horz, int vert) {
  if (!frmMain) return;
  // Vertical first, as the scroll bars move their children.
  if (vert) frmMain->sbrVert->setValue(frmMain->sbrVert->value() + vert);
  if (horz) frmMain->sbrHoriz->setValue(frmMain->sbrHoriz->value() + horz);
}

void Workspace::FocusTopPanel() {
  if (frmMain && frmMain->pnlTop) frmMain->pnlTop->setFocus();
}

bool Workspace::PageHasSelection() const { return frmClock && !frmClock->SelectionList.empty(); }

void Workspace::DeletePageSelection() {
  if (frmClock) frmClock->mniDeleteClick();
}

void Workspace::UndeletePageObjects() {
  if (frmClock) frmClock->mniUndeleteClick();
}

void Workspace::SelectAllPageObjects() {
  if (frmClock) frmClock->mniSelectAllClick();
}

void Workspace::HidePageHandles() {
  if (frmClock) frmClock->HideHandles();
}

Workspace::EditMenuEnabled Workspace::PageEditMenu() const {
  if (!frmClock) return {};
  const EditMenuState s = frmClock->EditMenu();
  return {s.Undelete, s.Delete, s.SelectAll};
}

void Workspace::SetPageCursor(int cursorId) {
  if (frmClock) frmClock->SetToolCursor(cursorId);
}
