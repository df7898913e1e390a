// The page's commands in the main window: the tool buttons, the five zoom
// commands (menu and zoom box) and the Edit menu's object commands.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>

#include "app/ui/TfrmMain.h"
#include "editor/DocumentModel.h"
#include "objects/ZoomArithmetic.h"

namespace {
constexpr int kZoomCount = 5;
}  // namespace

void TfrmMain::ConnectPageCommands() {
  connect(btnNormal, &QToolButton::clicked, this, [this] { ChooseTool(TToolMode::Normal); });
  connect(btnLabel, &QToolButton::clicked, this, [this] { ChooseTool(TToolMode::Label); });
  connect(btnLine, &QToolButton::clicked, this, [this] { ChooseTool(TToolMode::Line); });

  QAction* zoomItems[kZoomCount] = {mni50, mni75, mni100, mni150, mni200};
  for (int i = 0; i < kZoomCount; ++i) {
    const int percent = kZoomPercents[i];
    connect(zoomItems[i], &QAction::triggered, this, [this, percent] { ZoomTo(percent); });
  }
  connect(cbxZoom, &QComboBox::activated, this, [this](int index) {
    if (index >= 0 && index < kZoomCount) ZoomTo(kZoomPercents[index]);
    pnlTop->setFocus();
  });

  connect(mniDelete, &QAction::triggered, this, [this] { ws_.DeletePageSelection(); });
  connect(mniUndelete, &QAction::triggered, this, [this] { ws_.UndeletePageObjects(); });
  connect(mniSelectAll, &QAction::triggered, this, [this] { ws_.SelectAllPageObjects(); });
}

void TfrmMain::ChooseTool(TToolMode mode) {
  ToolMode = mode;
  switch (mode) {
    case TToolMode::Label:
      if (ws_.model) ws_.model->MarkChanged(DocumentModel::MarkingCommand::ObjectToolChosen);
      ws_.SetPageCursor(crText);
      break;
    case TToolMode::Line:
      if (ws_.model) ws_.model->MarkChanged(DocumentModel::MarkingCommand::ObjectToolChosen);
      ws_.SetPageCursor(crPencil);
      break;
    default: ws_.SetPageCursor(crDefault); break;
  }
}

void TfrmMain::ToolDone() {
  btnNormal->setChecked(true);
  ChooseTool(TToolMode::Normal);
}

void TfrmMain::ZoomTo(int percent) {
  if (!ws_.model) return;
  ResetPageScroll();
  ws_.HidePageHandles();
  // The zoom box, the check marks, the page layout and the clock follow the
  // document's new zoom (DocumentZoomChanged).
  ws_.model->ZoomTo(static_cast<float>(percent) / 100.0f, PixelsPerInch());
}

void TfrmMain::DocumentZoomChanged() {
  // Opening a document with a zoom of its own lands here as well.
  const int percent = ZoomPercent(ws_.model ? ws_.model->Doc().ZoomFactor : 1.0f);
  QAction* zoomItems[kZoomCount] = {mni50, mni75, mni100, mni150, mni200};
  for (int i = 0; i < kZoomCount; ++i) {
    if (kZoomPercents[i] != percent) continue;
    zoomItems[i]->setChecked(true);
    // Selecting the entry from code is not the user's choice of a zoom.
    const QSignalBlocker block(cbxZoom);
    cbxZoom->setCurrentIndex(i);
  }
  ResetPageScroll();
  FormHousekeep();
}

void TfrmMain::mnuEditPopup() {
  const Workspace::EditMenuEnabled e = ws_.PageEditMenu();
  mniUndelete->setEnabled(e.Undelete);
  mniSelectAll->setEnabled(e.SelectAll);
  mniDelete->setEnabled(e.Delete);
}
