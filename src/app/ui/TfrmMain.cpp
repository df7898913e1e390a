#include "app/ui/TfrmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <cstdio>

#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "platform/ContextHelp.h"
#include "platform/RecentFiles.h"
#include "platform/Resources.h"

TfrmMain::TfrmMain(WindowContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
  // "[*]": where the window manager's caption shows that the document has
  // unsaved changes; nothing otherwise.
  setWindowTitle(QStringLiteral("Sektorix[*]"));
  setWindowIcon(ProgramIcon());
  QFont font(QStringLiteral("System"));
  font.setPixelSize(13);
  setFont(font);

  SetHelpContext(this, 103);

  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client_);
  client_->installEventFilter(this);
  // Label fonts and the page's size follow the screen the program starts on.
  ctx_.state.SetPixelsPerInch(logicalDpiX());

  CreateMenus();
  CreateToolbar();
  CreateRulersAndScrollBars();
  ConnectCommands();
  // Key preview: the window sees key presses before the control that has
  // the focus, wherever that is inside the window.
  qApp->installEventFilter(this);
  FormCreate();
  ConnectDocument();
}

TfrmMain::~TfrmMain() {
  qApp->removeEventFilter(this);
  // The recent documents are stored once, as the window goes.
  if (MruList && !MruList->Save()) std::fprintf(stderr, "sektorix: the recent-file list could not be saved\n");
}

int TfrmMain::PixelsPerInch() const { return logicalDpiX(); }

void TfrmMain::FormCreate() {
  ctx_.model.MarkSaved();
  ctx_.model.SetDocumentFileName({});
  if (ctx_.services.settings) ctx_.model.TakeStartupPage(ReadPagePreferences(*ctx_.services.settings));
  Closing = false;
  mni100->setChecked(true);
  {
    // Selecting the entry from code is not the user's choice of a zoom.
    const QSignalBlocker block(cbxZoom);
    cbxZoom->setCurrentIndex(2);
  }
  ctx_.state.SetTool(TToolMode::Normal);
  ShowTool(TToolMode::Normal);
}

void TfrmMain::ConnectDocument() {
  // A new page size or a new clock lays the page out again; the page window
  // and the table window redraw what they show themselves.
  connect(&ctx_.model, &DocumentModel::pageChanged, this, &TfrmMain::DocumentPageChanged);
  connect(&ctx_.model, &DocumentModel::clockChanged, this, &TfrmMain::FormHousekeep);
  connect(&ctx_.model, &DocumentModel::zoomChanged, this, &TfrmMain::DocumentZoomChanged);
  connect(&ctx_.model, &DocumentModel::fileNameChanged, this, &TfrmMain::DocumentFileNameChanged);
  connect(&ctx_.model, &DocumentModel::modifiedChanged, this, &QWidget::setWindowModified);
  connect(&ctx_.state, &EditorState::toolChanged, this, &TfrmMain::ShowTool);
  connect(&ctx_.state, &EditorState::scrolled, this, &TfrmMain::PageScrolled);
  setWindowModified(ctx_.model.Modified());
}

void TfrmMain::DocumentPageChanged() {
  // The view goes back to the page's origin before the new size is laid out.
  ResetPageScroll();
  FormHousekeep();
}

void TfrmMain::DocumentFileNameChanged(const QString& path) {
  // A "[*]" of the path itself is doubled, which the caption shows as it is.
  QString shown = path;
  shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  const QString title = path.isEmpty() ? QStringLiteral("Sektorix") : QStringLiteral("Sektorix - ") + shown;
  setWindowTitle(title + QStringLiteral("[*]"));
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) {
    FormResize();
    return false;
  }
  // The wheel over the page (which passes it on to its parent) turns the
  // scroll bars, as over the bars themselves; with Shift it goes sideways.
  if (watched == client_ && event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    const bool sideways = wheel->modifiers() & Qt::ShiftModifier || wheel->angleDelta().x() != 0;
    QWheelEvent copy(wheel->position(), wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                     wheel->buttons(), wheel->modifiers() & ~Qt::ShiftModifier, wheel->phase(), wheel->inverted());
    QCoreApplication::sendEvent(sideways ? sbrHoriz : sbrVert, &copy);
    return true;
  }
  if (event->type() == QEvent::ShortcutOverride) {
    // A shortcut finds its item enabled or not as the menu would show it now
    // (Ctrl+Z right after a deletion), not as it was when last opened.
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->window() == this) mnuEditPopup();
  }
  if (event->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->window() == this) return KeyPreview(static_cast<QKeyEvent*>(event));
  }
  return QMainWindow::eventFilter(watched, event);
}
