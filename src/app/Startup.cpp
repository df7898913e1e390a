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
#include "app/ProgramApplication.h"
#include "app/Shell.h"
#include "app/ui/TAboutBox.h"
#include "app/ui/TSplash.h"
#include "app/ui/TfrmMain.h"
#include "clock/ui/TfrmSetClock.h"
#include "clock/ui/TfrmSetPage.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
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
  DocumentModel model;  // model and state outlive the windows, which are their views
  EditorState state;
  Shell shell{model, state};
  ContextHelpFilter* contextHelp = nullptr;
  ModalStacking modalStacking;  // every modal window above the table window

  Program() {
    shell.ctx.services = {&dialogs, &clipboard, &help, &cursorClip, &settings};
    contextHelp = InstallContextHelp(help);
  }

  ~Program() {
    DestroyWindows(shell);
    delete contextHelp;  // before the viewer it shows topics in
  }
};
}  // namespace

void CreateWindows(Shell& shell) {
  WindowContext& ctx = shell.ctx;
  shell.frmMain = new TfrmMain(ctx);
  shell.frmSetClock = new TfrmSetClock(ctx, shell.frmMain);
  shell.frmClock = new TfrmClock(ctx, shell.frmMain->ClientArea());
  shell.frmMain->FormHousekeep();
  shell.AboutBox = new TAboutBox(ctx, shell.frmMain);
  shell.frmSetPage = new TfrmSetPage(ctx, shell.frmMain);
  shell.frmEditMemo = new TfrmEditMemo(ctx, shell.frmMain);
  shell.frmEditThisLine = new TfrmEditThisLine(ctx, shell.frmMain);
  shell.frmEditThisMemo = new TfrmEditThisMemo(ctx, shell.frmMain);
  shell.frmGrid = new TfrmGrid(ctx);
  shell.frmEditColor = new TfrmEditColor(ctx, shell.frmGrid);
  shell.frmEditLine = new TfrmEditLine(ctx, shell.frmMain);
  shell.frmExport = new TfrmExport(ctx, shell.frmMain);
  // Controls captioned by a label or a group are announced by that caption.
  for (QWidget* window : std::initializer_list<QWidget*>{
           shell.frmMain, shell.frmGrid, shell.frmSetClock, shell.frmSetPage, shell.AboutBox, shell.frmEditColor,
           shell.frmExport, shell.frmEditLine, shell.frmEditThisLine, shell.frmEditThisMemo, shell.frmEditMemo})
    NameControlsForAccessibility(window);
}

void DestroyWindows(Shell& shell) {
  TfrmGrid* grid = shell.frmGrid;
  TfrmMain* main = shell.frmMain;
  // No window reaches another while they are being taken down: the shell
  // forgets them all first.
  shell.ForgetWindows();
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
  ProgramApplication app(qtArgc, qtArgv);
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
  CreateWindows(program.shell);
  Shell& shell = program.shell;
  QApplication::setWindowIcon(shell.frmMain->windowIcon());
  // A command that ran out of memory has ended: the user is told, and the
  // windows, which it may have left part way, show the document again.
  app.OnOutOfMemory = [&shell] {
    if (shell.ctx.services.dialogs)
      shell.ctx.services.dialogs->ShowError(shell.frmMain,
                                            QStringLiteral("There is not enough memory to finish this command."));
    try {
      shell.ctx.model.AnnounceAgain();
    } catch (const std::bad_alloc&) {
      // Told already; the windows catch up with the next change.
    }
  };

  // The splash stays for its full time, however quickly the windows came up.
  if (splash && !splash->Done()) {
    QEventLoop wait;
    QObject::connect(splash.get(), &TSplash::Finished, &wait, &QEventLoop::quit);
    wait.exec();
  }

  shell.frmClock->DrawClock();
  shell.frmGrid->show();
  shell.frmGrid->activateWindow();
  shell.frmGrid->DrawGrid1->setFocus();
  if (cl.Document) shell.frmMain->OpenFile(DecodeFileName(QByteArray::fromStdString(*cl.Document)));

  QObject::connect(shell.frmMain, &TfrmMain::Closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
  QTimer::singleShot(0, shell.frmMain, [&shell] {
    // Without a window manager nobody maximizes: fill the screen ourselves.
    if (const QScreen* s = shell.frmMain->screen()) shell.frmMain->setGeometry(s->availableGeometry());
    shell.frmMain->showMaximized();
    shell.frmMain->activateWindow();
    shell.frmGrid->raise();
  });
  return app.exec();
}
