/*
 * Carries each request by forwarding it through one of the window pointers in the Workspace
 * struct. A pointer may still be null during start-up, so a missing window turns a command into a
 * no-op and a query into a neutral answer: 96 pixels per inch, an empty point or size, false, or
 * no value. Nothing is cached here: defaults, scroll positions and the tool are read from the
 * windows at each call. Edits to labels and lines pass through a dialog first and reach the
 * DocumentModel only when the dialog returns a value.
 */
#include "ui/Workspace.h"

#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QSize>

#include "app/ui/TAboutBox.h"
#include "app/ui/TfrmMain.h"
#include "clock/ui/TfrmSetClock.h"
#include "clock/ui/TfrmSetPage.h"
#include "document/PageSettings.h"
#include "editor/DocumentModel.h"
#include "objects/ObjectStyles.h"
#include "objects/PageObjects.h"
#include "objects/ui/PictureCommands.h"
#include "objects/ui/TfrmClock.h"
#include "objects/ui/TfrmEditLine.h"
#include "objects/ui/TfrmEditMemo.h"
#include "output/ui/TfrmExport.h"
#include "platform/Dialogs.h"
#include "table/ui/TfrmGrid.h"

int Workspace::PixelsPerInch() const { return frmMain ? frmMain->PixelsPerInch() : 96; }

QPoint Workspace::PageScrollPosition() const {
  return frmMain ? QPoint(frmMain->HorzScrollPos, frmMain->VertScrollPos) : QPoint();
}

// Without a main window the answer is false, the same as when the main window has not agreed to
// close.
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

// update() only schedules the paint, so several calls before the next event loop pass merge into
// one repaint.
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

// The fallback still scales by PixelsPerInch(), which itself falls back to 96 when there is no
// main window.
LabelStyle Workspace::LabelDefaults() const {
  return frmEditMemo ? frmEditMemo->memMaster : StartupLabelStyle(PixelsPerInch());
}

LineStyle Workspace::DefaultLinePen() const {
  if (!frmMain) return LineStyle{};
  return {frmMain->DefaultLinePen.Color, frmMain->DefaultLinePen.Width};
}

namespace {
// The records of one kind among the page's selection list, in list order.
std::vector<int> SelectedOfKind(const Workspace& ws, ObjectKind kind) {
  std::vector<int> out;
  if (!ws.frmClock || !ws.model) return out;
  for (int component : ws.frmClock->SelectionList)
    if (const std::optional<ObjectRef> ref = RefOf(ws.model->Doc(), component); ref && ref->Kind == kind)
      out.push_back(ref->Index);
  return out;
}
}  // namespace

std::vector<int> Workspace::SelectedLabels() const { return SelectedOfKind(*this, ObjectKind::Label); }

std::vector<int> Workspace::SelectedLines() const { return SelectedOfKind(*this, ObjectKind::Line); }

void Workspace::ShowFormatLabels() {
  if (frmEditMemo) frmEditMemo->Execute();
}

void Workspace::ShowFormatLines() {
  // Both windows are needed: the dialog picks the pen, but the main window stores it.
  if (!frmEditLine || !frmMain) return;
  // The dialog opens on the current default; without a returned value the stored pen keeps its
  // colour and width.
  if (const std::optional<LineStyle> pen = frmEditLine->Execute(DefaultLinePen())) {
    frmMain->DefaultLinePen.Color = pen->Color;
    frmMain->DefaultLinePen.Width = pen->Width;
  }
}

// The index is tested for negative values before the cast to size_t, where -1 would become a huge
// number. With three labels, 0 to 2 pass while -1 and 3 return without opening the dialog.
void Workspace::EditLabelProperties(int labelIndex) {
  if (!frmEditThisMemo || !model || labelIndex < 0 || static_cast<size_t>(labelIndex) >= model->Doc().Labels.size())
    return;
  const LabelRecord& label = model->Doc().Labels[static_cast<size_t>(labelIndex)];
  // One ppi value serves both conversions, from record to dialog and back, so that the style is
  // read and written at the same scale.
  const int ppi = PixelsPerInch();
  if (const auto style = frmEditThisMemo->Execute(LabelStyleOf(label, model->Doc().ZoomFactor, ppi)))
    model->SetLabelStyle({labelIndex}, *style, ppi);
}

void Workspace::EditLineProperties(int lineIndex) {
  if (!frmEditThisLine || !model || lineIndex < 0 || static_cast<size_t>(lineIndex) >= model->Doc().Lines.size())
    return;
  if (const auto pen = frmEditThisLine->Execute(LineStyleOf(model->Doc().Lines[static_cast<size_t>(lineIndex)])))
    model->SetLineStyle({lineIndex}, *pen);
}

void Workspace::ReplacePictureFromFile(int pictureIndex) {
  // The leading :: selects the free function; the bare name would find this member instead.
  if (services.dialogs && model) ::ReplacePictureFromFile(*services.dialogs, *model, frmMain, pictureIndex);
}

std::optional<int> Workspace::InsertPictureFromFile() {
  if (!services.dialogs || !model) return std::nullopt;
  // The scroll position is passed along with the main window, which may be null here.
  const std::optional<int> index = ::InsertPictureFromFile(*services.dialogs, *model, frmMain, PageScrollPosition());
  // The new picture shows its handles, as a picture does once chosen.
  if (index && frmClock) frmClock->ShowHandles(ComponentOf(model->Doc(), {ObjectKind::Picture, *index}));
  // The index is returned even when there is no page window to show the handles.
  return index;
}

TToolMode Workspace::PageTool() const { return frmMain ? frmMain->ToolMode : TToolMode::Normal; }

void Workspace::PageToolDone() {
  if (frmMain) frmMain->ToolDone();
}

QSize Workspace::PagePixelSize() const {
  return frmMain ? QSize(frmMain->PagePixelWidth, frmMain->PagePixelHeight) : QSize();
}

QPoint Workspace::PageScrollMaximum() const {
  return frmMain ? QPoint(frmMain->sbrHoriz->maximum(), frmMain->sbrVert->maximum()) : QPoint();
}

// A step of 0 leaves that bar untouched, and setValue keeps the result within the bar's range, so
// stepping past an end has no effect.
void Workspace::ScrollPageStep(int horz, int vert) {
  if (!frmMain) return;
  // Vertical first, as the scroll bars move their children.
  if (vert) frmMain->sbrVert->setValue(frmMain->sbrVert->value() + vert);
  if (horz) frmMain->sbrHoriz->setValue(frmMain->sbrHoriz->value() + horz);
}

std::vector<QAction*> Workspace::DocumentCommands() const {
  if (!frmMain) return {};
  // These are the main window's own actions, not copies, so enabling or disabling one shows in
  // both windows.
  return {frmMain->mniNew, frmMain->mniOpen, frmMain->mniSave, frmMain->mniPrint};
}

void Workspace::ShowTableWindow() {
  if (!frmGrid) return;
  // show() would leave a minimised window minimised; showNormal() restores it.
  if (frmGrid->isMinimized())
    frmGrid->showNormal();
  else
    frmGrid->show();
  frmGrid->raise();
  frmGrid->activateWindow();
  // Focus goes to the grid last, once its window is visible and asked to become active, so that
  // typing lands in the cells.
  frmGrid->DrawGrid1->setFocus();
}

void Workspace::ActivateMainWindow() {
  if (!frmMain) return;
  // Restoring only when minimised keeps a maximised window maximised.
  if (frmMain->isMinimized()) frmMain->showNormal();
  frmMain->raise();
  frmMain->activateWindow();
}

void Workspace::FocusTopPanel() {
  if (frmMain && frmMain->pnlTop) frmMain->pnlTop->setFocus();
}

bool Workspace::PageHasSelection() const { return frmClock && frmClock->HasDeletableSelection(); }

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
  // The defaults of EditMenuEnabled are all true, so without a page window the three commands stay
  // enabled, although PageHasSelection() answers false.
  if (!frmClock) return {};
  const EditMenuState s = frmClock->EditMenu();
  // The values are matched by position: their order must follow the fields of EditMenuEnabled.
  return {s.Undelete, s.Delete, s.SelectAll};
}

void Workspace::SetPageCursor(int cursorId) {
  if (frmClock) frmClock->SetToolCursor(cursorId);
}
