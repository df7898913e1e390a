// What the menu items and toolbar buttons do. Every command of the window is
// wired here, in one place.
#include <QButtonGroup>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>

#include "app/TfrmMain.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/RecentFiles.h"

namespace {
// A command whose work is not in the program yet: shown, but greyed out
// rather than doing nothing when chosen.
void NotYetAvailable(QAction* a) { a->setEnabled(false); }
void NotYetAvailable(QToolButton* b) { b->setEnabled(false); }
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

  // Printing and export.
  for (QAction* a : {mniExport, mniPrint}) NotYetAvailable(a);
  NotYetAvailable(btnPrint);
  // The tools, the zoom and the object commands (TfrmMain_Page.cpp); the
  // Edit menu enables its items as it opens (mnuEditPopup).
  ConnectPageCommands();
  // Picture insertion.
  NotYetAvailable(btnBitmap);
  // Default label and line properties.
  for (QAction* a : {mniLabels, mniLines}) NotYetAvailable(a);
}
