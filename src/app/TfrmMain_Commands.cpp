// What the menu items and toolbar buttons do. Every command of the window is
// wired here, in one place.
#include <QButtonGroup>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>

#include "app/TfrmMain.h"
#include "document/DocumentModel.h"
#include "output/PrintCommands.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/RecentFiles.h"

namespace {
// A command whose work is not in the program yet: shown, but greyed out
// rather than doing nothing when chosen.
void NotYetAvailable(QAction* a) { a->setEnabled(false); }
}  // namespace

void TfrmMain::ConnectCommands() {
  connect(mniExit, &QAction::triggered, this, &QWidget::close);

  connect(mniClock, &QAction::triggered, this, [this] { ws_.ShowFormatClock(); });
  connect(mniPage, &QAction::triggered, this, [this] { ws_.ShowFormatPage(); });

  connect(mniContents, &QAction::triggered, this, [this] {
    if (ws_.services.help) ws_.services.help->ShowContents();
  });
  connect(mniGettingStarted, &QAction::triggered, this, [this] {
    if (ws_.services.help) ws_.services.help->ShowTopic(QStringLiteral("CREATE_CLOCK"));
  });
  connect(mniAbout, &QAction::triggered, this, [this] { ws_.ShowAboutBox(); });

  connect(mniNew, &QAction::triggered, this, &TfrmMain::FileNew);
  connect(btnNew, &QToolButton::clicked, this, &TfrmMain::FileNew);
  connect(mniOpen, &QAction::triggered, this, &TfrmMain::FileOpen);
  connect(btnOpen, &QToolButton::clicked, this, &TfrmMain::FileOpen);
  connect(mniSave, &QAction::triggered, this, &TfrmMain::FileSave);
  connect(btnSave, &QToolButton::clicked, this, &TfrmMain::FileSave);
  connect(mniSaveAs, &QAction::triggered, this, &TfrmMain::FileSaveAs);
  if (ws_.services.settings) {
    MruList = new RecentFiles(*ws_.services.settings, mnuFile, mniRecentAnchor, this);
    connect(MruList, &RecentFiles::Reopen, this, &TfrmMain::FileReopen);
  }

  connect(mniExport, &QAction::triggered, this, [this] { ws_.ShowExport(); });
  connect(mniPrint, &QAction::triggered, this, [this] { PrintPage(ws_, this); });
  connect(btnPrint, &QToolButton::clicked, this, [this] { PrintPage(ws_, this); });
  // Object commands; their enabling step runs in mnuEditPopup.
  for (QAction* a : {mniUndelete, mniDelete, mniSelectAll}) NotYetAvailable(a);
  // Zoom: the menu items and the zoom box.
  for (QAction* a : {mni50, mni75, mni100, mni150, mni200}) NotYetAvailable(a);
  cbxZoom->setEnabled(false);
  // Default label and line properties.
  connect(mniLabels, &QAction::triggered, this, [this] { ws_.ShowFormatLabels(); });
  connect(mniLines, &QAction::triggered, this, [this] { ws_.ShowFormatLines(); });
  connect(btnBitmap, &QToolButton::clicked, this, &TfrmMain::btnBitmapClick);
  // The tool buttons take their radio behaviour from ToolButtons; choosing a
  // tool other than Select arrives with the page tools.
}

void TfrmMain::btnBitmapClick() {
  // Insert Picture is a command, not a tool: the Select tool is back before
  // the picture-open dialog comes up. The document counts as changed even if
  // the user then cancels.
  if (ws_.model) ws_.model->SetModified(true);
  btnNormal->setChecked(true);
  ToolMode = TToolMode::Normal;
  ws_.InsertPictureFromFile();
}

// Runs before the Edit menu drops down: the object commands enable
// themselves for the page's selection here.
void TfrmMain::mnuEditPopup() {}
