#include "app/Startup.h"

#include "ui/widgets/AccessibleNames.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessCommands.h"
#include "app/ui/TAboutBox.h"
#include "app/ui/TSplash.h"
#include "app/ui/TfrmMain.h"
#include "clock/ui/TfrmSetClock.h"
#include "clock/ui/TfrmSetPage.h"
#include "editor/DocumentModel.h"
#include "editor/FileName.h"
#include "objects/ui/TfrmClock.h"
#include "objects/ui/TfrmEditLine.h"
#include "objects/ui/TfrmEditMemo.h"
#include "output/ui/TfrmExport.h"
#include "platform/Clipboard.h"
#include "platform/ContextHelp.h"
#include "platform/CursorClip.h"
#include "platform/Dialogs.h"
#include "platform/ModalStacking.h"
#include "platform/QtHelpViewer.h"
#include "platform/SettingsStore.h"
#include "table/ui/TDrawGrid.h"
#include "table/ui/TfrmEditColor.h"
#include "table/ui/TfrmGrid.h"

namespace {
struct Program {
  QtDialogs dialogs;
  SystemClipboard clipboard;
  QtHelpViewer help;
  QtCursorClip cursorClip;
  SettingsStore settings;
  DocumentModel model;  // outlives the windows, which are its views
  Workspace ws;
  ContextHelpFilter* contextHelp = nullptr;
  ModalStacking modalStacking;  // every modal window above the table window

  Program() {
    ws.services.dialogs = &dialogs;
    ws.services.clipboard = &clipboard;
    ws.services.help = &help;
    ws.services.cursorClip = &cursorClip;
    ws.services.settings = &settings;
    ws.model = &model;
    contextHelp = InstallContextHelp(help);
  }

  ~Program() {
    DestroyWindows(ws);
    delete contextHelp;  // before the viewer it shows topics in
  }
};
}  // namespace

void CreateWindows(Workspace& ws) {
  ws.frmMain = new TfrmMain(ws);
  ws.frmSetClock = new TfrmSetClock(ws, ws.frmMain);
  ws.frmClock = new TfrmClock(ws, ws.frmMain->ClientArea());
  ws.frmMain->FormHousekeep();
  ws.AboutBox = new TAboutBox(ws, ws.frmMain);
  ws.frmSetPage = new TfrmSetPage(ws, ws.frmMain);
  ws.frmEditMemo = new TfrmEditMemo(ws, ws.frmMain);
  ws.frmEditThisLine = new TfrmEditThisLine(ws, ws.frmMain);
  ws.frmEditThisMemo = new TfrmEditThisMemo(ws, ws.frmMain);
  ws.frmGrid = new TfrmGrid(ws);
  ws.frmEditColor = new TfrmEditColor(ws, ws.frmGrid);
  ws.frmEditLine = new TfrmEditLine(ws, ws.frmMain);
  ws.frmExport = new TfrmExport(ws, ws.frmMain);
  // Controls captioned by a label or a group are announced by that caption.
  for (QWidget* window : std::initializer_list<QWidget*>{ws.frmMain, ws.frmGrid, ws.frmSetClock, ws.frmSetPage,
                                                         ws.AboutBox, ws.frmEditColor, ws.frmExport, ws.frmEditLine,
                                                         ws.frmEditThisLine, ws.frmEditThisMemo, ws.frmEditMemo})
    NameControlsForAccessibility(window);
}

void DestroyWindows(Workspace& ws) {
  TfrmGrid* grid = ws.frmGrid;
  TfrmMain* main = ws.frmMain;
  // No window reaches another while they are being taken down: the
  // workspace forgets them all first.
  const Services services = ws.services;
  DocumentModel* model = ws.model;
  ws = Workspace{};
  ws.services = services;
  ws.model = model;
  delete grid;  // and the colour dialog it parents
  delete main;  // and the dialogs and the page window it parents
}

int SektorixMain(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const CommandLine cl = ParseCommandLine(args);
  if (cl.Action != CommandAction::Run) return RunHeadlessCommand(cl, argv[0]);

  // Qt's own options are not taken from the command line: only ours are.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  QApplication::setApplicationName(QStringLiteral("Sektorix"));
  QApplication::setOrganizationName(QStringLiteral("Sektorix"));
  QApplication::setApplicationVersion(QString::fromStdString(VersionText()).section(QLatin1Char(' '), 1));

  std::unique_ptr<TSplash> splash;
  if (!cl.NoSplash) {
    splash = std::make_unique<TSplash>();
    splash->show();
    splash->repaint();
    QApplication::processEvents();
  }

  Program program;
  CreateWindows(program.ws);
  Workspace& ws = program.ws;
  QApplication::setWindowIcon(ws.frmMain->windowIcon());

  // The splash stays for its full time, however quickly the windows came up.
  if (splash && !splash->Done()) {
    QEventLoop wait;
    QObject::connect(splash.get(), &TSplash::Finished, &wait, &QEventLoop::quit);
    wait.exec();
  }

  ws.frmClock->DrawClock();
  ws.frmGrid->show();
  ws.frmGrid->activateWindow();
  ws.frmGrid->DrawGrid1->setFocus();
  if (cl.Document) ws.frmMain->OpenFile(DecodeFileName(QByteArray::fromStdString(*cl.Document)));

  QObject::connect(ws.frmMain, &TfrmMain::Closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
  QTimer::singleShot(0, ws.frmMain, [&ws] {
    // Without a window manager nobody maximizes: fill the screen ourselves.
    if (const QScreen* s = ws.frmMain->screen()) ws.frmMain->setGeometry(s->availableGeometry());
    ws.frmMain->showMaximized();
    ws.frmMain->activateWindow();
    ws.frmGrid->raise();
  });
  return app.exec();
}
