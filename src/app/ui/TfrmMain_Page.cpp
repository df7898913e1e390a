// The page's commands in the main window: the tool buttons, the five zoom
// commands (menu and zoom box), Zoom In and Zoom Out, the Edit menu's object
// commands and the Insert menu.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>

#include "app/ui/TfrmMain.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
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
  for (QAction* a : {mniZoomIn, mniZoomOut})
    connect(a, &QAction::triggered, this, [this, in = a == mniZoomIn] {
      const int percent = ZoomPercent(ctx_.model.Doc().ZoomFactor);
      if (const std::optional<int> next = NextZoomPercent(percent, in)) ZoomTo(*next);
    });
  connect(cbxZoom, &QComboBox::activated, this, [this](int index) {
    if (index >= 0 && index < kZoomCount) ZoomTo(kZoomPercents[index]);
    pnlTop->setFocus();
  });

  connect(mniDelete, &QAction::triggered, this, [this] { ctx_.shell.DeletePageSelection(); });
  connect(mniUndelete, &QAction::triggered, this, [this] { ctx_.shell.UndeletePageObjects(); });
  connect(mniSelectAll, &QAction::triggered, this, [this] { ctx_.shell.SelectAllPageObjects(); });

  connect(mniInsertLabel, &QAction::triggered, this, [this] { ctx_.shell.MakePageObject(TToolMode::Label); });
  connect(mniInsertLine, &QAction::triggered, this, [this] { ctx_.shell.MakePageObject(TToolMode::Line); });
  connect(mniInsertPicture, &QAction::triggered, this, &TfrmMain::btnBitmapClick);
}

void TfrmMain::ChooseTool(TToolMode mode) {
  if (mode == TToolMode::Label || mode == TToolMode::Line)
    ctx_.model.MarkChanged(DocumentModel::MarkingCommand::ObjectToolChosen);
  ctx_.state.SetTool(mode);
}

void TfrmMain::ShowTool(TToolMode tool) {
  switch (tool) {
    case TToolMode::Label: btnLabel->setChecked(true); break;
    case TToolMode::Line: btnLine->setChecked(true); break;
    default: btnNormal->setChecked(true); break;
  }
}

void TfrmMain::ZoomTo(int percent) {
  ResetPageScroll();
  // The zoom box, the check marks, the page layout and the clock follow the
  // document's new zoom (DocumentZoomChanged); the page window builds its
  // objects anew, without handles.
  ctx_.model.ZoomTo(static_cast<float>(percent) / 100.0f, ctx_.state.PixelsPerInch());
}

void TfrmMain::DocumentZoomChanged() {
  // Opening a document with a zoom of its own lands here as well.
  const int percent = ZoomPercent(ctx_.model.Doc().ZoomFactor);
  mniZoomIn->setEnabled(NextZoomPercent(percent, true).has_value());
  mniZoomOut->setEnabled(NextZoomPercent(percent, false).has_value());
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
  const ShellRequests::EditMenuEnabled e = ctx_.shell.PageEditMenu();
  mniUndelete->setEnabled(e.Undelete);
  mniSelectAll->setEnabled(e.SelectAll);
  mniDelete->setEnabled(e.Delete);
}
