// What the menu items and toolbar buttons do. Every command of the window is
// wired here, in one place.
#include <QButtonGroup>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>

#include "app/ui/TfrmMain.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "output/ui/PrintCommands.h"
#include "platform/ChartCommands.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/RecentFiles.h"

void TfrmMain::ConnectCommands() {
  connect(mniExit, &QAction::triggered, this, &QWidget::close);

  connect(mniClock, &QAction::triggered, this, [this] { ctx_.shell.ShowFormatClock(); });
  connect(mniPage, &QAction::triggered, this, [this] { ctx_.shell.ShowFormatPage(); });
  for (QAction* a : {mniTable, mniNextWindow})
    connect(a, &QAction::triggered, this, [this] { ctx_.shell.ShowTableWindow(); });
  connect(mniLabelWedges, &QAction::triggered, this, [this] {
    LabelTheWedges(ctx_.model, ctx_.state.LabelDefaults(), ctx_.state.DefaultLinePen(), ctx_.state.PixelsPerInch());
  });
  for (QAction* a : {mniNumeralsEvery, mniNumeralsThird})
    connect(a, &QAction::triggered, this, [this, third = a == mniNumeralsThird] {
      PlaceDialNumerals(ctx_.model, ctx_.state.LabelDefaults(), third, ctx_.state.PixelsPerInch());
    });
  connect(mniLegend, &QAction::triggered, this, [this] {
    if (!PlaceLegend(ctx_.model, ctx_.state.LabelDefaults(), ctx_.state.PixelsPerInch()) && ctx_.services.dialogs)
      ctx_.services.dialogs->ShowError(this, QStringLiteral("The legend does not fit on the page beside the dial."));
  });

  connect(mniContents, &QAction::triggered, this, [this] {
    if (ctx_.services.help) ctx_.services.help->ShowContents();
  });
  connect(mniGettingStarted, &QAction::triggered, this, [this] {
    if (ctx_.services.help) ctx_.services.help->ShowTopic(QStringLiteral("CREATE_CLOCK"));
  });
  connect(mniAbout, &QAction::triggered, this, [this] { ctx_.shell.ShowAboutBox(); });

  connect(mniNew, &QAction::triggered, this, &TfrmMain::FileNew);
  connect(btnNew, &QToolButton::clicked, this, &TfrmMain::FileNew);
  connect(mniOpen, &QAction::triggered, this, &TfrmMain::FileOpen);
  connect(btnOpen, &QToolButton::clicked, this, &TfrmMain::FileOpen);
  connect(mniSave, &QAction::triggered, this, &TfrmMain::FileSave);
  connect(btnSave, &QToolButton::clicked, this, &TfrmMain::FileSave);
  connect(mniSaveAs, &QAction::triggered, this, &TfrmMain::FileSaveAs);
  if (ctx_.services.settings) {
    MruList = new RecentFiles(*ctx_.services.settings, mnuFile, mniRecentAnchor, this);
    connect(MruList, &RecentFiles::Reopen, this, &TfrmMain::FileReopen);
  }

  connect(mniExport, &QAction::triggered, this, [this] { ctx_.shell.ShowExport(); });
  connect(mniPrint, &QAction::triggered, this, [this] { PrintPage(ctx_, this); });
  connect(btnPrint, &QToolButton::clicked, this, [this] { PrintPage(ctx_, this); });
  // The tools, the zoom and the object commands (TfrmMain_Page.cpp); the
  // Edit menu enables its items as it opens (mnuEditPopup).
  ConnectPageCommands();
  // Default label and line properties.
  connect(mniLabels, &QAction::triggered, this, [this] { ctx_.shell.ShowFormatLabels(); });
  connect(mniLines, &QAction::triggered, this, [this] { ctx_.shell.ShowFormatLines(); });
  connect(btnBitmap, &QToolButton::clicked, this, &TfrmMain::btnBitmapClick);
}

void TfrmMain::btnBitmapClick() {
  // Insert Picture is a command, not a tool: the Select tool is back before
  // the picture-open dialog comes up. The document counts as changed even if
  // the user then cancels.
  ctx_.model.MarkChanged(DocumentModel::MarkingCommand::PictureCommand);
  ctx_.state.SetTool(TToolMode::Normal);
  ShowTool(TToolMode::Normal);
  ctx_.shell.InsertPictureFromFile();
}
