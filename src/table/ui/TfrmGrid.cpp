#include "table/ui/TfrmGrid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Cp1252.h"
#include "core/WindowPlace.h"
#include "editor/StorableText.h"
#include "output/ui/PrintCommands.h"
#include "platform/ContextHelp.h"
#include "platform/QtCanvas.h"
#include "platform/Resources.h"
#include "table/CellText.h"
#include "table/GridPainting.h"
#include "table/RowPalette.h"
#include "table/TimeText.h"
#include "table/ui/TableCommands.h"
#include "ui/widgets/UndoActions.h"

namespace {

constexpr int kClientHeight = 278;
constexpr int kClientWidth = 420;  // plus a vertical scroll bar
constexpr int kPanelHeight = 65;
constexpr int kValueLeft = 120;    // the time values' left edge
constexpr int kCaptionGap = 6;     // at least this between a caption and its value
constexpr int kStatusIndent = 64;  // the status line's left edge, past the time values
constexpr int kStatusHeight = 32;  // two lines, clear of the scale caption
// "c9:99": a free first position, digits, the fixed separator; '_' unfilled.
const QString kTimeMask = QStringLiteral("x0:00;_");

// A font whose ascent and descent together come to cellHeight pixels.
QFont CellHeightFont(const QString& family, int cellHeight, bool bold) {
  QFont f(family);
  f.setBold(bold);
  f.setPixelSize(QtCanvas::PixelSizeForCellHeight(f, cellHeight));
  return f;
}

QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont f(family);
  f.setBold(bold);
  f.setPixelSize(pixels);
  return f;
}

QLabel* PlacedLabel(QWidget* panel, const QString& text, int x, int y, const QFont& font) {
  auto* l = new QLabel(text, panel);
  l->setFont(font);
  l->move(x, y);
  l->adjustSize();
  return l;
}

bool IsTimeCol(int col) { return col == 1 || col == 2; }

// How assistive technology announces the cell editor on a cell.
QString CellName(int col, int row) {
  static const char* const kTitles[] = {"", "Start", "Stop", "Event"};
  return QStringLiteral("Row %1, %2").arg(row).arg(QLatin1String(kTitles[std::clamp(col, 0, 3)]));
}

}  // namespace

TfrmGrid::TfrmGrid(WindowContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
  setWindowTitle(QStringLiteral("SektorixTable"));
  SetHelpContext(this, kHelpContext);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  CreateMenus();
  layout->setMenuBar(mnuMain);

  DrawGrid1 = new TDrawGrid(*this, this);
  DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
  DrawGrid1->PlainEditorMaxLength = static_cast<int>(kEventTextLength);
  DrawGrid1->setAccessibleName(QStringLiteral("Event table"));
  DrawGrid1->InplaceEditor()->setAccessibleName(CellName(1, 1));
  layout->addWidget(DrawGrid1, 1);
  setFocusProxy(DrawGrid1);  // the window's focus is the grid's, and so the cell editor's

  auto* panel = new QWidget(this);
  panel->setFixedHeight(kPanelHeight);
  CreateLabels(panel);
  layout->addWidget(panel);

  resize(kClientWidth + DrawGrid1->ScrollBarWidth(), kClientHeight + mnuMain->sizeHint().height());
  SetScaleCaption(ctx_.model.Doc().Clock.Scale);
  view_.CurrentRow = 1;
  arrow_ = std::make_unique<QtPicture>(ArrowMarker());

  // Edge scrolling steps from this timer while the mouse is held at an edge;
  // other events, the button's release among them, come between the steps.
  tmrEdgeScroll = new QTimer(this);
  tmrEdgeScroll->setInterval(15);
  connect(tmrEdgeScroll, &QTimer::timeout, this, &TfrmGrid::EdgeScrollStep);

  connect(&ctx_.model, &DocumentModel::clockChanged, this, &TfrmGrid::DocumentClockChanged);
  connect(&ctx_.model, &DocumentModel::pageChanged, this, &TfrmGrid::RepaintGrid);
  connect(&ctx_.model, &DocumentModel::rowsChanged, this, &TfrmGrid::DocumentRowsChanged);
  connect(&ctx_.model, &DocumentModel::cellChanged, this,
          [this](int row, EventField field) { DrawGrid1->InvalidateCell(static_cast<int>(field), row); });
  // The totals follow the rows as the clock does: not while a cell is being
  // typed into, once for a whole new document.
  connect(&ctx_.model, &DocumentModel::typingEnded, this, &TfrmGrid::ShowTimeTotals);
  connect(&ctx_.model, &DocumentModel::documentReplaced, this, &TfrmGrid::ShowTimeTotals);
  ShowTimeTotals();

  // The window sees every key of its controls before they do.
  qApp->installEventFilter(this);
  connect(qApp, &QCoreApplication::aboutToQuit, this, &TfrmGrid::SavePlace);
  // Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+P act on the document from here as well.
  for (QAction* command : ctx_.shell.DocumentCommands()) addAction(command);
}

TfrmGrid::~TfrmGrid() {
  qApp->removeEventFilter(this);
  // The grid calls back into this window: it goes while the window is whole.
  delete DrawGrid1;
  DrawGrid1 = nullptr;
}

const EventTable& TfrmGrid::Table() const { return ctx_.model.Doc().Table; }

void TfrmGrid::DocumentClockChanged() {
  SetScaleCaption(ctx_.model.Doc().Clock.Scale);
  if (!ctx_.model.Replacing()) ShowTimeTotals();
  RepaintGrid();
}

void TfrmGrid::DocumentRowsChanged(int first, int last) {
  ReloadStaleEditor();
  DrawGrid1->InvalidateRows(first, last);
  if (!ctx_.model.Replacing()) ShowTimeTotals();
}

void TfrmGrid::ShowTimeTotals() {
  const Document& doc = ctx_.model.Doc();
  SetTimeLabels(ComputeTimeTotals(doc.Table, ScaleMultiplierOf(doc.Clock.Scale)));
}

void TfrmGrid::CreateMenus() {
  mnuMain = new QMenuBar(this);
  mnuFile = mnuMain->addMenu(QStringLiteral("&File"));
  mniImportTable = mnuFile->addAction(QStringLiteral("&Import Table"));
  mniImportCalendar = mnuFile->addAction(QStringLiteral("Import &Calendar..."));
  mniExportTable = mnuFile->addAction(QStringLiteral("&Export Table"));
  mnuFile->addSeparator();
  mniPrintSelection = mnuFile->addAction(QStringLiteral("&Print Selection"));
  mnuEdit = mnuMain->addMenu(QStringLiteral("&Edit"));
  const UndoActions undo = AddUndoActions(mnuEdit, &ctx_.model);
  mniUndo = undo.Undo;
  mniRedo = undo.Redo;
  for (QAction* a : {mniUndo, mniRedo}) a->setShortcutContext(Qt::WidgetShortcut);
  mnuEdit->addSeparator();
  mniCut = mnuEdit->addAction(QStringLiteral("Cu&t"));
  mniCopy = mnuEdit->addAction(QStringLiteral("&Copy"));
  mniPaste = mnuEdit->addAction(QStringLiteral("&Paste"));
  mniDelete = mnuEdit->addAction(QStringLiteral("&Delete"));
  mnuEdit->addSeparator();
  mniColorPattern = mnuEdit->addAction(QStringLiteral("C&olour and Pattern..."));
  mniDistinctColors = mnuEdit->addAction(QStringLiteral("Distinct Colors for &New Rows"));
  mniDistinctColors->setCheckable(true);

  // The key filter takes these keys first (eventFilter); the shortcuts here
  // show in the menu and serve while the menu itself is open.
  const std::pair<QAction*, QKeySequence> shortcuts[] = {{mniCut, QKeySequence(Qt::CTRL | Qt::Key_X)},
                                                         {mniCopy, QKeySequence(Qt::CTRL | Qt::Key_C)},
                                                         {mniPaste, QKeySequence(Qt::CTRL | Qt::Key_V)},
                                                         {mniDelete, QKeySequence(Qt::CTRL | Qt::Key_Delete)},
                                                         {mniColorPattern, QKeySequence(Qt::CTRL | Qt::Key_K)}};
  for (const auto& [action, keys] : shortcuts) {
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
  }

  connect(mnuFile, &QMenu::aboutToShow, this, &TfrmGrid::mnuFileClick);
  connect(mnuEdit, &QMenu::aboutToShow, this, &TfrmGrid::mnuEditClick);
  connect(mniImportTable, &QAction::triggered, this, [this] { TableImport(*this); });
  connect(mniExportTable, &QAction::triggered, this, [this] { TableExport(*this); });
  connect(mniPrintSelection, &QAction::triggered, this, [this] {
    if (view_.HasSelection()) PrintTableRows(ctx_, this, view_.SelectionTop, view_.SelectionBottom);
  });
  connect(mniCut, &QAction::triggered, this, [this] { RunMenuCommand(MenuCommand::Cut); });
  connect(mniCopy, &QAction::triggered, this, [this] { RunMenuCommand(MenuCommand::Copy); });
  connect(mniPaste, &QAction::triggered, this, [this] { RunMenuCommand(MenuCommand::Paste); });
  connect(mniDelete, &QAction::triggered, this, [this] { RunMenuCommand(MenuCommand::Delete); });
  connect(mniColorPattern, &QAction::triggered, this, [this] { RunMenuCommand(MenuCommand::ColorPattern); });
  connect(mniImportCalendar, &QAction::triggered, this, [this] { TableImportCalendar(*this); });
  connect(mniDistinctColors, &QAction::triggered, this, [this](bool on) {
    if (ctx_.services.settings) WriteDistinctRowColors(*ctx_.services.settings, on);
  });
}

void TfrmGrid::CreateLabels(QWidget* panel) {
  const QFont bold15 = CellHeightFont(QStringLiteral("Arial"), 15, true);
  const QLabel* used = PlacedLabel(panel, QStringLiteral("Time Used:"), 16, 7, bold15);
  const QLabel* remaining = PlacedLabel(panel, QStringLiteral("Time Remaining:"), 16, 24, bold15);
  // The values stand 120 pixels in, or further where the bold captions come
  // out wider than that leaves room for (the faces at hand are wider than
  // the ones the layout was made with).
  const int valueX = std::max(kValueLeft, 16 + std::max(used->width(), remaining->width()) + kCaptionGap);
  const QFont plain15 = CellHeightFont(QStringLiteral("Arial"), 15, false);
  lblTimeUsed = PlacedLabel(panel, QStringLiteral("00:00"), valueX, 7, plain15);
  lblTimeRemaining = PlacedLabel(panel, QStringLiteral("60:00"), valueX, 24, plain15);
  PlacedLabel(panel, QStringLiteral("Scale:"), 16, 41, PixelFont(QStringLiteral("Arial"), 12, true));
  lblScale = PlacedLabel(panel, QString(), 64, 41, PixelFont(QStringLiteral("Arial"), 12, false));
  lblTimeUsed->setObjectName(QStringLiteral("lblTimeUsed"));
  lblTimeRemaining->setObjectName(QStringLiteral("lblTimeRemaining"));
  lblScale->setObjectName(QStringLiteral("lblScale"));

  // Right of the totals, two lines at most; it grows with the window.
  lblStatus = new QLabel(panel);
  lblStatus->setObjectName(QStringLiteral("lblStatus"));
  lblStatus->setAccessibleName(QStringLiteral("Status"));
  lblStatus->setFont(PixelFont(QStringLiteral("Arial"), 12, false));
  lblStatus->setWordWrap(true);
  lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* place = new QHBoxLayout(panel);
  place->setContentsMargins(valueX + kStatusIndent, 7, 8, kPanelHeight - 7 - kStatusHeight);
  place->addWidget(lblStatus);
}

void TfrmGrid::ShowStatus(const QString& text) {
  lblStatus->setText(text);
  lblStatus->setToolTip(text);
}

void TfrmGrid::DrawGrid1RefusedCharacter(const QString& character) { ShowStatus(UnstorableCharacterText(character)); }

void TfrmGrid::SetTimeLabels(const TimeTotals& totals) {
  lblTimeUsed->setText(QString::fromStdString(totals.Used));
  lblTimeUsed->adjustSize();
  lblTimeRemaining->setText(QString::fromStdString(totals.Remaining));
  lblTimeRemaining->adjustSize();
}

void TfrmGrid::SetScaleCaption(TimeScale scale) {
  lblScale->setText(QString::fromLatin1(ScaleTableCaption(scale)));
  lblScale->adjustSize();
}

void TfrmGrid::RepaintGrid() {
  ReloadStaleEditor();
  DrawGrid1->InvalidateAll();
  DrawGrid1->PaintNow();
}

void TfrmGrid::ReloadStaleEditor() {
  const int col = DrawGrid1->EditCol(), row = DrawGrid1->EditRow();
  if (DrawGrid1->EditorMode() && row >= 1 && col >= 1 && col <= 3) {
    std::string shown = Utf8ToCp1252(DrawGrid1->EditorDisplayText().toStdString());
    if (IsTimeCol(col)) shown = NormalizeTableTime(DeliveredTimeText(shown));
    if (shown != StoredText(col, row)) DrawGrid1->ReloadEditorText(DrawGrid1GetEditText(col, row));
  }
}

const std::string& TfrmGrid::StoredText(int col, int row) const {
  const EventRow& r = Table().Row(row);
  return col == 1 ? r.Start.str() : col == 2 ? r.Stop.str() : r.Event.str();
}

void TfrmGrid::HideEditor() { DrawGrid1->HideEditor(); }
void TfrmGrid::ShowEditor() { DrawGrid1->ShowEditor(); }

// --- cells ---

void TfrmGrid::DrawGrid1DrawCells(Canvas& canvas, const GridGeometry& g, const TRect& clip) {
  GridPaintContext ctx;
  const QColor h = palette().color(QPalette::Active, QPalette::Highlight);
  ctx.Highlight = RGBColor(h.red(), h.green(), h.blue());
  ctx.Arrow = arrow_.get();
  const int pressedRow = pressedCell_.Col == GridGeometry::kSwatchCol ? pressedCell_.Row : 0;
  PaintGrid(canvas, g, Table(), view_, pressedRow, ctx, clip);
}

void TfrmGrid::RepaintArrowAndBlock() {
  DrawGrid1->InvalidateCell(0, view_.CurrentRow);
  if (view_.HasSelection()) DrawGrid1->InvalidateRows(view_.SelectionTop, view_.SelectionBottom);
}

bool TfrmGrid::DrawGrid1SelectCell(int col, int row) {
  RepaintArrowAndBlock();
  if (col != GridGeometry::kSwatchCol) view_.CurrentRow = row;
  view_.ClearSelection();
  blockDrag_.ForgetRows();
  DrawGrid1->InvalidateCell(0, view_.CurrentRow);
  const bool allowed = col >= 1 && col <= 3;
  // The cell left behind is committed: typing anywhere now is a new step.
  ctx_.model.EndTyping();
  if (!DrawGrid1->EditorMode()) DrawGrid1->ShowEditor();
  return allowed;
}

QString TfrmGrid::DrawGrid1GetEditMask(int col, int row) {
  RepaintArrowAndBlock();
  view_.ClearSelection();
  blockDrag_.ForgetRows();
  view_.CurrentRow = row;
  DrawGrid1->InvalidateCell(0, row);
  return IsTimeCol(col) ? kTimeMask : QString();
}

QString TfrmGrid::DrawGrid1GetEditText(int col, int row) {
  const EventRow& r = Table().Row(row);
  DrawGrid1->InplaceEditor()->setAccessibleName(CellName(col, row));
  switch (col) {
    case 1: return QString::fromStdString(TimeEditorText(r.Start));
    case 2: return QString::fromStdString(TimeEditorText(r.Stop));
    case 3: return QString::fromStdString(Cp1252ToUtf8(r.Event));
    default: return {};
  }
}

void TfrmGrid::DrawGrid1SetEditText(int col, int row, const QString& text) {
  if (col < 1 || col > 3) return;
  // Stored and marked at once; the clock follows when the cell cursor moves.
  // A message about an earlier change is done with.
  ShowStatus(QString());
  ctx_.model.StoreCell(row, static_cast<EventField>(col), Utf8ToCp1252(text.toStdString()));
}

namespace {
std::optional<BlockStep> BlockStepOf(int key) {
  switch (key) {
    case Qt::Key_Up: return BlockStep::Up;
    case Qt::Key_Down: return BlockStep::Down;
    case Qt::Key_PageUp: return BlockStep::PageUp;
    case Qt::Key_PageDown: return BlockStep::PageDown;
    // The cell editor keeps Shift+Home and Shift+End for its text: these
    // come here only while a block is shown and the editor with it hidden.
    case Qt::Key_Home: return BlockStep::First;
    case Qt::Key_End: return BlockStep::Last;
    default: return std::nullopt;
  }
}
}  // namespace

bool TfrmGrid::DrawGrid1KeyDown(int key, Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
  if (mods == Qt::ShiftModifier) {
    if (const auto step = BlockStepOf(key)) {
      StepRowBlock(*step);
      return true;
    }
  }
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  bool backwards;
  if ((key == Qt::Key_Tab || enter) && mods == Qt::NoModifier)
    backwards = false;
  else if ((key == Qt::Key_Backtab || key == Qt::Key_Tab || enter) && mods == Qt::ShiftModifier)
    backwards = true;
  else
    return false;
  if (const auto target = TabTarget({DrawGrid1->Col(), DrawGrid1->Row()}, backwards))
    DrawGrid1->MoveCurrent(target->Col, target->Row);
  return true;
}

// --- menus and keys ---

void TfrmGrid::mnuFileClick() { mniPrintSelection->setEnabled(view_.HasSelection()); }

void TfrmGrid::mnuEditClick() {
  for (QAction* a : {mniCut, mniCopy, mniDelete}) a->setEnabled(view_.HasSelection());
  mniPaste->setEnabled(TablePasteAvailable(*this));
  mniDistinctColors->setChecked(ctx_.services.settings && ReadDistinctRowColors(*ctx_.services.settings));
}

bool TfrmGrid::MenuCommandEnabled(MenuCommand cmd) {
  mnuEditClick();
  switch (cmd) {
    case MenuCommand::Undo: return mniUndo->isEnabled();
    case MenuCommand::Redo: return mniRedo->isEnabled();
    case MenuCommand::Cut: return mniCut->isEnabled();
    case MenuCommand::Copy: return mniCopy->isEnabled();
    case MenuCommand::Paste: return mniPaste->isEnabled();
    case MenuCommand::Delete: return mniDelete->isEnabled();
    case MenuCommand::ColorPattern: return true;  // there is always an arrow row
    case MenuCommand::None: break;
  }
  return false;
}

void TfrmGrid::RunMenuCommand(MenuCommand cmd) {
  // The rows stay as they are while a block is being dragged over them.
  if (blockDrag_.Active()) return;
  if (!MenuCommandEnabled(cmd)) return;
  switch (cmd) {
    case MenuCommand::Undo: ctx_.model.Undo(); break;  // enabled only with a model
    case MenuCommand::Redo: ctx_.model.Redo(); break;
    case MenuCommand::Cut: TableCut(*this); break;
    case MenuCommand::Copy: TableCopy(*this); break;
    case MenuCommand::Paste: TablePaste(*this); break;
    case MenuCommand::Delete: TableDelete(*this); break;
    case MenuCommand::ColorPattern: OpenColorDialog(view_.CurrentRow); break;
    case MenuCommand::None: break;
  }
}

TfrmGrid::MenuCommand TfrmGrid::MenuCommandOf(const QKeyEvent& k) {
  const Qt::KeyboardModifiers mods = k.modifiers() & ~Qt::KeypadModifier;
  if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && k.key() == Qt::Key_Z) return MenuCommand::Redo;
  if (mods != Qt::ControlModifier) return MenuCommand::None;
  switch (k.key()) {
    case Qt::Key_Z: return MenuCommand::Undo;
    case Qt::Key_Y: return MenuCommand::Redo;
    case Qt::Key_X: return MenuCommand::Cut;
    case Qt::Key_C: return MenuCommand::Copy;
    case Qt::Key_V: return MenuCommand::Paste;
    case Qt::Key_Delete: return MenuCommand::Delete;
    case Qt::Key_K: return MenuCommand::ColorPattern;
    default: return MenuCommand::None;
  }
}

bool TfrmGrid::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == DrawGrid1->InplaceEditor() && EditorEvent(event)) return true;
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) return false;
  auto* k = static_cast<QKeyEvent*>(event);
  // The menu's shortcuts come before any control, the cell editor's own
  // clipboard keys included, and also when their item is disabled.
  if (const MenuCommand cmd = MenuCommandOf(*k); cmd != MenuCommand::None) {
    event->accept();
    if (type == QEvent::KeyPress) RunMenuCommand(cmd);
    return true;
  }
  if (type != QEvent::KeyPress) return false;
  if (k->key() == Qt::Key_F6 && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    ctx_.shell.ActivateMainWindow();  // F6 goes back and forth between the two windows
    return true;
  }
  if (k->key() == Qt::Key_Delete && !(k->modifiers() & Qt::ControlModifier)) {
    // Del also deletes the objects selected on the page, and goes on to the
    // grid or the editor. A key that the grid leaves unused travels on up to
    // its parents, and through this filter again: only the widget that got it
    // first runs the page's Delete. In the cell editor Del only erases: a
    // Delete with nothing selected would free the page's deleted objects.
    QWidget* receiver = focusWidget() ? focusWidget() : this;
    if (watched == receiver && receiver != DrawGrid1->InplaceEditor() && ctx_.shell.PageHasSelection())
      ctx_.shell.DeletePageSelection();
  }
  return false;
}

// --- window ---

void TfrmGrid::closeEvent(QCloseEvent* event) {
  // The table window lives for the whole run: closing it only minimises it.
  if (ctx_.shell.Closing()) {
    event->accept();
    return;
  }
  event->ignore();
  showMinimized();
}

void TfrmGrid::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  if (RestorePlace()) return;
  if (QScreen* s = screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    move(frame.topLeft());
  }
}

bool TfrmGrid::RestorePlace() {
  if (!ctx_.services.settings) return false;
  const auto place = ReadWindowPlace(*ctx_.services.settings, kTableWindowValue);
  if (!place) return false;
  std::vector<WindowPlace> screens;
  for (QScreen* s : QGuiApplication::screens()) {
    const QRect a = s->availableGeometry();
    screens.push_back({a.x(), a.y(), a.width(), a.height()});
  }
  if (!FitsAScreen(*place, screens)) return false;
  // The client area's place: the frame's size is not known before the
  // window manager has framed the window.
  setGeometry(place->Left, place->Top, place->Width, place->Height);
  return true;
}

void TfrmGrid::SavePlace() {
  if (!ctx_.services.settings || !shownOnce_) return;
  const QRect normal = isMinimized() || isMaximized() ? normalGeometry() : geometry();
  // A preference that cannot be written is not worth a message at exit.
  WriteWindowPlace(*ctx_.services.settings, kTableWindowValue,
                   {normal.x(), normal.y(), normal.width(), normal.height()});
}

void TfrmGrid::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Stands in for the repaint after a click on the frame or title bar.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) DrawGrid1->InvalidateAll();
}
