/*
 * Carries out requests between windows by passing each to the window, dialog or model that answers
 * it. Windows are reached through plain pointers that are null before creation and after
 * ForgetWindows, so a request whose window is absent does nothing or returns an empty result.
 * Property dialogs return an optional, and the model or editor state changes only when it holds a
 * value.
 */
#include "app/Shell.h"

#include "app/ui/TAboutBox.h"
#include "app/ui/TfrmMain.h"
#include "clock/ui/TfrmSetClock.h"
#include "clock/ui/TfrmSetPage.h"
#include "document/PageSettings.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "objects/ObjectStyles.h"
#include "objects/PageObjects.h"
#include "objects/ui/PictureCommands.h"
#include "objects/ui/TfrmClock.h"
#include "objects/ui/TfrmEditLine.h"
#include "objects/ui/TfrmEditMemo.h"
#include "output/ui/TfrmExport.h"
#include "platform/Dialogs.h"
#include "table/ui/TDrawGrid.h"
#include "table/ui/TfrmEditColor.h"
#include "table/ui/TfrmGrid.h"
#include "table/ui/TfrmImportCalendar.h"

// Only clears the pointers and deletes nothing. A window pointer added to Shell must be cleared
// here too, or the null checks below would let a dangling one through.
void Shell::ForgetWindows() {
  frmMain = nullptr;
  frmSetClock = nullptr;
  frmClock = nullptr;
  AboutBox = nullptr;
  frmSetPage = nullptr;
  frmEditMemo = nullptr;
  frmEditThisLine = nullptr;
  frmEditThisMemo = nullptr;
  frmGrid = nullptr;
  frmEditColor = nullptr;
  frmEditLine = nullptr;
  frmExport = nullptr;
}

bool Shell::Closing() const { return frmMain && frmMain->Closing; }

void Shell::ShowFormatClock() {
  if (frmSetClock) frmSetClock->Execute();
}

void Shell::ShowFormatPage() {
  if (frmSetPage) frmSetPage->Execute();
}

void Shell::ShowAboutBox() {
  if (AboutBox && ctx.services.dialogs) ctx.services.dialogs->RunModal(AboutBox);
}

void Shell::ShowExport() {
  if (frmExport) frmExport->Execute();
}

std::optional<PageSettings> Shell::PageDialogFields() const {
  if (!frmSetPage) return std::nullopt;
  return frmSetPage->Fields();
}

void Shell::ShowFormatLabels() {
  if (frmEditMemo) frmEditMemo->Execute();
}

void Shell::ShowFormatLines() {
  if (!frmEditLine) return;
  // The dialog opens on the current default pen; without a result the default stays as it was.
  if (const std::optional<LineStyle> pen = frmEditLine->Execute(ctx.state.DefaultLinePen()))
    ctx.state.SetDefaultLinePen(*pen);
}

void Shell::EditLabelProperties(ObjectId label) {
  DocumentModel& model = ctx.model;
  const std::optional<ObjectRef> ref = model.Find(label);
  // The id may no longer be in the document or may name another kind of object; Index is an index
  // into Labels only when Kind is Label.
  if (!frmEditThisMemo || !ref || ref->Kind != ObjectKind::Label) return;
  const LabelRecord& record = model.Doc().Labels[static_cast<size_t>(ref->Index)];
  // Read once, so the style is converted for the dialog and back into the record at the same
  // resolution.
  const int ppi = ctx.state.PixelsPerInch();
  if (const auto style = frmEditThisMemo->Execute(LabelStyleOf(record, model.Doc().ZoomFactor, ppi)))
    model.SetLabelStyle({label}, *style, ppi);
}

void Shell::EditLineProperties(ObjectId line) {
  DocumentModel& model = ctx.model;
  const std::optional<ObjectRef> ref = model.Find(line);
  if (!frmEditThisLine || !ref || ref->Kind != ObjectKind::Line) return;
  // The index serves only to read the pen before the dialog opens; the change itself goes by id.
  if (const auto pen = frmEditThisLine->Execute(LineStyleOf(model.Doc().Lines[static_cast<size_t>(ref->Index)])))
    model.SetLineStyle({line}, *pen);
}

void Shell::ReplacePictureFromFile(ObjectId picture) {
  // The leading :: picks the free function; without it the name would find this member.
  if (ctx.services.dialogs) ::ReplacePictureFromFile(*ctx.services.dialogs, ctx.model, frmMain, picture);
}

std::optional<ObjectId> Shell::InsertPictureFromFile() {
  if (!ctx.services.dialogs) return std::nullopt;
  const std::optional<ObjectId> id =
      ::InsertPictureFromFile(*ctx.services.dialogs, ctx.model, frmMain, ctx.state.Scroll());
  // It shows its handles, as a picture does once chosen, and the page has
  // the keys that move it.
  if (id && frmClock) {
    frmClock->ShowHandles(*id);
    frmClock->setFocus(Qt::OtherFocusReason);
  }
  return id;
}

std::optional<EventRow> Shell::ChooseRowColors(int row, const EventRow& current) {
  if (!frmEditColor) return std::nullopt;
  // The dialog works on a copy, so cancelling leaves nothing to undo, and applying the returned
  // row is up to the caller.
  EventRow r = current;
  frmEditColor->LoadRow(r);
  frmEditColor->setWindowTitle(TfrmEditColor::RowCaption(row, r));
  // Without a dialog service the window runs its own modal loop, with the same result codes.
  const int result = ctx.services.dialogs ? ctx.services.dialogs->RunModal(frmEditColor) : frmEditColor->exec();
  if (result != QDialog::Accepted) return std::nullopt;
  frmEditColor->StoreRow(r);
  return r;
}

std::optional<ShellRequests::CalendarDayChoice> Shell::ChooseCalendarDay(const QString& fileName, TimeScale scale,
                                                                         QDate day, QTime from) {
  // Made anew for each call, unlike the windows Shell keeps, so the chosen day and time are copied
  // out before it goes out of scope.
  TfrmImportCalendar dialog(fileName, scale, day, from, frmGrid);
  const int result = ctx.services.dialogs ? ctx.services.dialogs->RunModal(&dialog) : dialog.exec();
  if (result != QDialog::Accepted) return std::nullopt;
  return CalendarDayChoice{dialog.Day(), dialog.From()};
}

std::vector<QAction*> Shell::DocumentCommands() const {
  if (!frmMain) return {};
  return {frmMain->mniNew,    frmMain->mniOpen,    frmMain->mniSave, frmMain->mniPrint,
          frmMain->mniZoomIn, frmMain->mniZoomOut, frmMain->mni100};
}

void Shell::ShowTableWindow() {
  if (!frmGrid) return;
  // In Qt, show() leaves a minimized window minimized, so that case needs showNormal(). Focus goes
  // to the grid last, once its window is up and active.
  if (frmGrid->isMinimized())
    frmGrid->showNormal();
  else
    frmGrid->show();
  frmGrid->raise();
  frmGrid->activateWindow();
  frmGrid->DrawGrid1->setFocus();
}

void Shell::ActivateMainWindow() {
  if (!frmMain) return;
  // Restores a minimized window but, unlike ShowTableWindow, does not show a hidden one.
  if (frmMain->isMinimized()) frmMain->showNormal();
  frmMain->raise();
  frmMain->activateWindow();
}

void Shell::FocusTopPanel() {
  // The panel is checked apart from its window, as either may be null.
  if (frmMain && frmMain->pnlTop) frmMain->pnlTop->setFocus();
}

bool Shell::PageHasSelection() const { return frmClock && frmClock->HasDeletableSelection(); }

void Shell::DeletePageSelection() {
  if (frmClock) frmClock->mniDeleteClick();
}

void Shell::UndeletePageObjects() {
  if (frmClock) frmClock->mniUndeleteClick();
}

void Shell::SelectAllPageObjects() {
  if (frmClock) frmClock->mniSelectAllClick();
}

void Shell::MakePageObject(TToolMode tool) {
  if (frmClock) frmClock->MakeObjectFromKeyboard(tool);
}

Shell::EditMenuEnabled Shell::PageEditMenu() const {
  if (!frmClock) return {};
  const EditMenuState s = frmClock->EditMenu();
  // Filled by position, so the order must match the fields of EditMenuEnabled.
  return {s.Undelete, s.Delete, s.SelectAll};
}
