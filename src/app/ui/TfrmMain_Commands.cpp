// What the menu items and toolbar buttons do. Every command of the window is
// wired here, in one place.
#include <QButtonGroup>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>

#include "app/ui/TfrmMain.h"
#include "editor/DocumentModel.h"
#include "output/ui/PrintCommands.h"
#include "platform/ChartCommands.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/RecentFiles.h"

void TfrmMain::ConnectCommands() {
  connect(mniExit, &QAction::triggered, this, &QWidget::close);

  connect(mniClock, &QAction::triggered, this, [this] { ws_.ShowFormatClock(); });
  connect(mniPage, &QAction::triggered, this, [this] { ws_.ShowFormatPage(); });
  for (QAction* a : {mniTable, mniNextWindow}) connect(a, &QAction::triggered, this, [this] { ws_.ShowTableWindow(); });
  connect(mniLabelWedges, &QAction::triggered, this, [this] {
    if (ws_.model) LabelTheWedges(*ws_.model, ws_.LabelDefaults(), ws_.DefaultLinePen(), ws_.PixelsPerInch());
  });
  for (QAction* a : {mniNumeralsEvery, mniNumeralsThird})
    connect(a, &QAction::triggered, this, [this, third = a == mniNumeralsThird] {
      if (ws_.model) PlaceDialNumerals(*ws_.model, ws_.LabelDefaults(), third, ws_.PixelsPerInch());
    });
  connect(mniLegend, &QAction::triggered, this, [this] {
    if (ws_.model && !PlaceLegend(*ws_.model, ws_.LabelDefaults(), ws_.PixelsPerInch()) && ws_.services.dialogs)
      ws_.services.dialogs->ShowError(this, QStringLiteral("The legend does not fit on the page beside the dial."));
  });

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
  // The tools, the zoom and the object commands (TfrmMain_Page.cpp); the
  // Edit menu enables its items as it opens (mnuEditPopup).
  ConnectPageCommands();
  // Default label and line properties.
  connect(mniLabels, &QAction::triggered, this, [this] { ws_.ShowFormatLabels(); });
  connect(mniLines, &QAction::triggered, this, [this] { ws_.ShowFormatLines(); });
  connect(btnBitmap, &QToolButton::clicked, this, &TfrmMain::btnBitmapClick);
}

void TfrmMain::btnBitmapClick() {
  // Insert Picture is a command, not a tool: the Select tool is back before
  // the picture-open dialog comes up. The document counts as changed even if
  // the user then cancels.
  if (ws_.model) ws_.model->MarkChanged(DocumentModel::MarkingCommand::PictureCommand);
  ToolDone();
  ws_.InsertPictureFromFile();
}
