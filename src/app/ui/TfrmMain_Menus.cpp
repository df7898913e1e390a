// The menu bar of the main window.
#include <QActionGroup>
#include <QMenuBar>

#include "app/ui/TfrmMain.h"
#include "editor/DocumentModel.h"
#include "ui/widgets/UndoActions.h"

namespace {
// The menu owns the action. An empty key sequence, the default, means no shortcut.
QAction* Item(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {}) {
  QAction* a = menu->addAction(caption);
  a->setShortcut(shortcut);
  return a;
}
}  // namespace

// Fills the action members that ConnectCommands and ConnectPageCommands attach handlers to, so it
// has to run before them. Only what happens as a menu opens is connected here.
void TfrmMain::CreateMenus() {
  QMenuBar* bar = menuBar();

  mnuFile = bar->addMenu(QStringLiteral("&File"));
  mniNew = Item(mnuFile, QStringLiteral("&New..."), QKeySequence(Qt::CTRL | Qt::Key_N));
  mniOpen = Item(mnuFile, QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
  mnuFile->addSeparator();
  mniSave = Item(mnuFile, QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
  mniSaveAs = Item(mnuFile, QStringLiteral("Save &As..."));
  mnuFile->addSeparator();
  mniExport = Item(mnuFile, QStringLiteral("&Export..."));
  mnuFile->addSeparator();
  mniPrint = Item(mnuFile, QStringLiteral("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));
  // ConnectCommands hands this separator to the recent-file list, together with the menu, when
  // there are settings to keep the list in.
  mniRecentAnchor = mnuFile->addSeparator();
  mniExit = Item(mnuFile, QStringLiteral("E&xit"));

  mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
  // These two come from the document model's own undo support. The window connects no handler to
  // them, and mnuEditPopup leaves their enabled state alone.
  const UndoActions undo = AddUndoActions(mnuEdit, &ctx_.model);
  mniUndo = undo.Undo;
  mniRedo = undo.Redo;
  mnuEdit->addSeparator();
  // Undo takes back the last deletion too, and has Undelete's old Ctrl+Z.
  mniUndelete = Item(mnuEdit, QStringLiteral("&Undelete"));
  mnuEdit->addSeparator();
  mniDelete = Item(mnuEdit, QStringLiteral("&Delete"));
  mniSelectAll = Item(mnuEdit, QStringLiteral("&Select All"));
  // Undelete, Delete and Select All are enabled or disabled only as the menu opens. They carry no
  // shortcut that could fire on an outdated state; the Delete key goes through KeyPreview, which
  // checks the selection itself.
  connect(mnuEdit, &QMenu::aboutToShow, this, &TfrmMain::mnuEditPopup);

  mnuZoom = bar->addMenu(QStringLiteral("&Zoom"));
  // Ctrl+= as well: on most layouts "+" is the shifted "=".
  mniZoomIn = Item(mnuZoom, QStringLiteral("Zoom &In"));
  mniZoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  mniZoomOut = Item(mnuZoom, QStringLiteral("Zoom &Out"), QKeySequence::ZoomOut);
  mnuZoom->addSeparator();
  // An action group is exclusive by default, so DocumentZoomChanged only has to check the matching
  // item and the old mark goes away.
  auto* zoomGroup = new QActionGroup(this);
  // The 150% item answers to its % sign, as 1 and 5 already belong to 100% and 50%.
  const QString zoomCaptions[] = {QStringLiteral("&50%"), QStringLiteral("&75%"), QStringLiteral("&100%"),
                                  QStringLiteral("150&%"), QStringLiteral("&200%")};
  // Addresses of the members, so the loop can fill them in. The order must match the captions and
  // kZoomPercents: index 2 is mni100 here, "100%" above, and the third entry of the zoom box.
  QAction** zoomItems[] = {&mni50, &mni75, &mni100, &mni150, &mni200};
  for (int i = 0; i < 5; ++i) {
    QAction* a = Item(mnuZoom, zoomCaptions[i]);
    a->setCheckable(true);
    zoomGroup->addAction(a);
    *zoomItems[i] = a;
  }
  mni100->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

  // What the first tools make, where the keyboard can reach it.
  mnuInsert = bar->addMenu(QStringLiteral("&Insert"));
  // Label and Line make their object at once through the shell, whereas the tool buttons only
  // choose a tool. Picture shares the toolbar button's handler.
  mniInsertLabel = Item(mnuInsert, QStringLiteral("&Label"));
  mniInsertLine = Item(mnuInsert, QStringLiteral("L&ine"));
  mniInsertPicture = Item(mnuInsert, QStringLiteral("&Picture..."));

  mnuFormat = bar->addMenu(QStringLiteral("F&ormat"));
  mniLabels = Item(mnuFormat, QStringLiteral("&Labels.."));
  mniLines = Item(mnuFormat, QStringLiteral("L&ines..."));
  mnuFormat->addSeparator();
  mniClock = Item(mnuFormat, QStringLiteral("&Clock..."));
  mniPage = Item(mnuFormat, QStringLiteral("&Page..."));

  mnuChart = bar->addMenu(QStringLiteral("&Chart"));
  mniLabelWedges = Item(mnuChart, QStringLiteral("&Label the Wedges"));
  mnuNumerals = mnuChart->addMenu(QStringLiteral("Dial &Numerals"));
  mniNumeralsEvery = Item(mnuNumerals, QStringLiteral("Every &Hour"));
  mniNumeralsThird = Item(mnuNumerals, QStringLiteral("Every &3 Hours"));
  mniLegend = Item(mnuChart, QStringLiteral("Le&gend"));
  // The marks are minutes on the 60-minute scale.
  connect(mnuChart, &QMenu::aboutToShow, this, [this] {
    // Read afresh at each opening, since the scale can change in between. Only the captions
    // differ; the handlers stay the same. Every third mark is 3 hours on an hour scale, and 3 x 5
    // = 15 minutes on this one.
    const bool minutes = ctx_.model.Doc().Clock.Scale == tsMinSec;
    mniNumeralsEvery->setText(minutes ? QStringLiteral("Every &5 Minutes") : QStringLiteral("Every &Hour"));
    mniNumeralsThird->setText(minutes ? QStringLiteral("Every &15 Minutes") : QStringLiteral("Every &3 Hours"));
  });

  mnuWindow = bar->addMenu(QStringLiteral("&Window"));
  mniTable = Item(mnuWindow, QStringLiteral("&Table"), QKeySequence(Qt::CTRL | Qt::Key_T));
  // Runs the same command as Table, so F6 and Ctrl+T both show the table window.
  mniNextWindow = Item(mnuWindow, QStringLiteral("&Next Window"), QKeySequence(Qt::Key_F6));

  mnuHelp = bar->addMenu(QStringLiteral("&Help"));
  mniContents = Item(mnuHelp, QStringLiteral("&Contents"));
  mniGettingStarted = Item(mnuHelp, QStringLiteral("&Getting Started"));
  mnuHelp->addSeparator();
  mniAbout = Item(mnuHelp, QStringLiteral("&About Sektorix"));
}
