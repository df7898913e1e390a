#include "table/ui/TDrawGrid.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QValidator>
#include <algorithm>
#include <functional>
#include <vector>

#include "editor/StorableText.h"
#include "platform/QtCanvas.h"

namespace {
constexpr int kMinColWidth = 1;

TRect ToTRect(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }
QRect ToQRect(const TRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// Every change of a cell's text, from keys, input methods or paste alike,
// passes here. The document keeps Windows-1252 text: a change that brings a
// character it cannot hold is refused, and the grid's owner is told which.
// The mask language's digit places take any character Unicode counts as a
// number ("\u00B2", full-width and Arabic-Indic digits, fractions, Roman
// numerals); a time takes 0-9 alone, and a change that puts anything else
// there is refused too.
class CellValidator : public QValidator {
 public:
  CellValidator(const QString& mask, std::function<void(const QString&)> refused, QObject* parent)
      : QValidator(parent), refused_(std::move(refused)) {
    const QString places = mask.section(QLatin1Char(';'), 0, 0);
    for (qsizetype i = 0; i < places.size(); ++i) {
      const QChar c = places[i];
      if (c == QLatin1Char('\\')) {  // the next character is a literal
        ++i;
        digitPlaces_.push_back(false);
      } else if (c != QLatin1Char('<') && c != QLatin1Char('>') && c != QLatin1Char('!')) {
        digitPlaces_.push_back(c == QLatin1Char('0') || c == QLatin1Char('9') || c == QLatin1Char('d') ||
                               c == QLatin1Char('D'));
      }
    }
  }
  State validate(QString& text, int&) const override {
    for (qsizetype i = 0; i < text.size() && i < static_cast<qsizetype>(digitPlaces_.size()); ++i) {
      const QChar c = text[i];
      if (digitPlaces_[static_cast<size_t>(i)] && c.isNumber() && (c < QLatin1Char('0') || c > QLatin1Char('9')))
        return Invalid;
    }
    // Only a change is ever refused: what the editor was loaded with came
    // from the document.
    if (const QString refused = FirstUnstorableCharacter(text); !refused.isEmpty()) {
      if (refused_) refused_(refused);
      return Invalid;
    }
    return Acceptable;
  }

 private:
  std::vector<bool> digitPlaces_;
  std::function<void(const QString&)> refused_;
};

// The grid reads as a table to assistive technology.
QAccessibleInterface* GridAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("TDrawGrid") && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Table);
  return nullptr;
}

bool IsRowKey(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}
}  // namespace

TInplaceEdit::TInplaceEdit(TDrawGrid* grid) : QLineEdit(grid->viewport()), grid_(grid) {
  setFrame(false);
  // The cells' own font: Arial with a cell height of 16 pixels.
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(QtCanvas::PixelSizeForCellHeight(f, 16));
  setFont(f);
  QPalette pal = palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  setPalette(pal);
  setTextMargins(1, 0, 0, 0);  // with the line edit's own 2 pixels the text starts 3 in, as the cells do
  // Drags are noticed coming in (a drag out of the editor is called off when
  // it comes back), but no drop is taken.
  setAcceptDrops(true);
}

void TInplaceEdit::dragEnterEvent(QDragEnterEvent* e) { e->ignore(); }

bool TInplaceEdit::MaskUnfilled() const {
  if (inputMask().isEmpty()) return false;
  const QString held = text();  // without the mask's unfilled places
  return std::none_of(held.begin(), held.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

void TInplaceEdit::CaretToFirstPlaceWhileUnfilled() {
  if (MaskUnfilled()) setCursorPosition(0);
}

void TInplaceEdit::mousePressEvent(QMouseEvent* e) {
  QLineEdit::mousePressEvent(e);
  CaretToFirstPlaceWhileUnfilled();
}

void TInplaceEdit::mouseReleaseEvent(QMouseEvent* e) {
  QLineEdit::mouseReleaseEvent(e);
  CaretToFirstPlaceWhileUnfilled();
}

void TInplaceEdit::mouseDoubleClickEvent(QMouseEvent* e) {
  QLineEdit::mouseDoubleClickEvent(e);
  CaretToFirstPlaceWhileUnfilled();
}

bool TInplaceEdit::event(QEvent* e) {
  // Tab moves between cells, never out of the grid.
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      grid_->GridKeyDown(k, true);
      return true;
    }
  }
  return QLineEdit::event(e);
}

void TInplaceEdit::keyPressEvent(QKeyEvent* e) {
  const int key = e->key();
  const bool noSelection = !hasSelectedText();
  const bool atStart = noSelection && cursorPosition() == 0;
  const bool atEnd = noSelection && cursorPosition() == displayText().size();
  const bool ctrlJump = (e->modifiers() & Qt::ControlModifier) && (key == Qt::Key_Home || key == Qt::Key_End);
  if (key == Qt::Key_Return || key == Qt::Key_Enter || IsRowKey(key) || ctrlJump || (key == Qt::Key_Left && atStart) ||
      (key == Qt::Key_Right && atEnd)) {
    grid_->GridKeyDown(e, true);
    return;
  }
  QLineEdit::keyPressEvent(e);
}

TDrawGrid::TDrawGrid(TDrawGridEvents& events, QWidget* parent) : QAbstractScrollArea(parent), events_(events) {
  static const bool accessible = (QAccessible::installFactory(GridAccessible), true);
  (void)accessible;
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setFocusPolicy(Qt::StrongFocus);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setSingleStep(1);
  editor_ = new TInplaceEdit(this);
  editor_->hide();
  connect(editor_, &QLineEdit::textEdited, this, &TDrawGrid::EditorTextEdited);
  UpdateScrollBars();
}

int TDrawGrid::ScrollBarWidth() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this); }

void TDrawGrid::SetTopRow(int row) { verticalScrollBar()->setValue(std::clamp(row, 1, g_.MaxTopRow())); }

void TDrawGrid::SetColWidth(int col, int width) {
  width = std::max(kMinColWidth, width);
  if (g_.ColWidths[static_cast<size_t>(col)] == width) return;
  g_.ColWidths[static_cast<size_t>(col)] = width;
  UpdateScrollBars();
  PlaceEditor();
  InvalidateAll();
}

QRect TDrawGrid::CellRect(int col, int row) const {
  const auto r = g_.CellRect(col, row);
  return r ? ToQRect(*r) : QRect();
}

GridCellRef TDrawGrid::MouseCoord(QPoint p) const { return g_.CellAt(p.x(), p.y()); }

void TDrawGrid::InvalidateCell(int col, int row) {
  const QRect r = CellRect(col, row);
  if (r.isEmpty()) return;
  dirty_ += r;
  viewport()->update(r);
}

void TDrawGrid::InvalidateRows(int first, int last) {
  first = std::max(first, g_.TopRow);
  for (int row = first; row <= last; ++row) {
    const QRect r = CellRect(0, row);
    if (r.isEmpty()) break;
    const QRect line(r.right() + 1, r.top(), viewport()->width() - r.right() - 1, r.height());
    dirty_ += line;
    viewport()->update(line);
  }
}

void TDrawGrid::InvalidateAll() {
  dirty_ = QRegion(viewport()->rect());
  viewport()->update();
}

void TDrawGrid::PaintNow() {
  if (!dirty_.isEmpty()) viewport()->repaint(dirty_);
}

bool TDrawGrid::MoveCurrent(int col, int row) {
  if (col < 0 || col >= GridGeometry::kColCount || row < 1 || row >= GridGeometry::kRowCount) return false;
  moving_ = true;
  const bool allowed = events_.DrawGrid1SelectCell(col, row);
  moving_ = false;
  if (allowed) {
    InvalidateCell(col_, row_);
    col_ = col;
    row_ = row;
    ScrollIntoView(col, row);
  }
  if (editorMode_ && (allowed || pendingLoad_ || editCol_ != col_ || editRow_ != row_)) LoadEditor();
  pendingLoad_ = false;
  return allowed;
}

void TDrawGrid::ClickCell(int col, int row) { MoveCurrent(col, row); }

void TDrawGrid::HideEditor() {
  editorMode_ = false;
  const bool hadFocus = editor_->hasFocus();
  editor_->hide();
  editCol_ = editRow_ = -1;
  if (hadFocus) setFocus();
}

void TDrawGrid::ShowEditor() {
  if (editorMode_ && editor_->isVisible()) return;
  editorMode_ = true;
  if (moving_)
    pendingLoad_ = true;
  else
    LoadEditor();
}

QString TDrawGrid::EditorDisplayText() const { return editor_->displayText(); }

void TDrawGrid::LoadEditor() {
  if (!CanEdit(col_, row_)) {
    editor_->hide();
    return;
  }
  loading_ = true;
  const QString mask = events_.DrawGrid1GetEditMask(col_, row_);
  const QString text = events_.DrawGrid1GetEditText(col_, row_);
  // A mask fixes the length itself; only the plain editor gets a limit.
  editor_->setInputMask(mask);
  const QValidator* previous = editor_->validator();
  editor_->setValidator(new CellValidator(
      mask, [this](const QString& character) { events_.DrawGrid1RefusedCharacter(character); }, editor_));
  delete previous;
  if (mask.isEmpty()) editor_->setMaxLength(PlainEditorMaxLength);
  editor_->setText(text);
  editorText_ = editor_->displayText();
  editCol_ = col_;
  editRow_ = row_;
  loading_ = false;
  PlaceEditor();
  // A cell's text comes up selected, to be typed over; an empty mask keeps
  // its "_" places in view with the caret at the first.
  if (editor_->MaskUnfilled())
    editor_->setCursorPosition(0);
  else
    editor_->selectAll();
  QWidget* focus = window()->focusWidget();
  if (!focus || focus == this || focus == editor_) editor_->setFocus();
}

void TDrawGrid::PlaceEditor() {
  const QRect r = CellRect(editCol_, editRow_);
  if (!editorMode_ || editCol_ < 0 || r.isEmpty()) {
    if (editor_->hasFocus()) setFocus();
    editor_->hide();
    return;
  }
  editor_->setGeometry(r);
  editor_->show();
}

void TDrawGrid::EditorTextEdited() {
  if (loading_ || editCol_ < 0) return;
  // A masked editor reports Del or Backspace on an unfilled place as an
  // edit, though its text stays the same: that is no change of the cell.
  QString delivered = editor_->displayText();
  if (delivered == editorText_) return;
  editorText_ = delivered;
  if (EditorIsMasked()) delivered.replace(QLatin1Char('_'), QLatin1Char(' '));
  events_.DrawGrid1SetEditText(editCol_, editRow_, delivered);
}

void TDrawGrid::ScrollRowIntoView(int row) {
  if (row < g_.TopRow)
    SetTopRow(row);
  else if (row > g_.LastFullyVisibleRow())
    SetTopRow(row - g_.FullyVisibleRows() + 1);
}

void TDrawGrid::ScrollIntoView(int col, int row) {
  ScrollRowIntoView(row);
  if (col >= 1) {
    int left = g_.LeftCol;
    if (col < left) left = col;
    while (left < col && left < g_.MaxLeftCol()) {
      GridGeometry probe = g_;
      probe.LeftCol = left;
      if (probe.LastFullyVisibleCol() >= col) break;
      ++left;
    }
    horizontalScrollBar()->setValue(left);
  }
}

void TDrawGrid::UpdateScrollBars() {
  g_.ClientWidth = viewport()->width();
  g_.ClientHeight = viewport()->height();
  verticalScrollBar()->setRange(1, g_.MaxTopRow());
  verticalScrollBar()->setPageStep(g_.FullyVisibleRows());
  horizontalScrollBar()->setRange(1, g_.MaxLeftCol());
  horizontalScrollBar()->setPageStep(1);
  g_.ClampScroll();
}

void TDrawGrid::scrollContentsBy(int, int) {
  const int top = verticalScrollBar()->value();
  const int left = horizontalScrollBar()->value();
  if (top == g_.TopRow && left == g_.LeftCol) return;
  g_.TopRow = top;
  g_.LeftCol = left;
  PlaceEditor();
  InvalidateAll();
  events_.DrawGrid1TopLeftChanged();
}

void TDrawGrid::showEvent(QShowEvent* e) {
  QAbstractScrollArea::showEvent(e);
  // The editor is always shown on the current cell, from the first showing on.
  if (editorMode_ && editCol_ < 0) LoadEditor();
}

void TDrawGrid::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  UpdateScrollBars();
  PlaceEditor();
}

void TDrawGrid::paintEvent(QPaintEvent* e) {
  dirty_ -= e->region();
  QPainter painter(viewport());
  PaintCells(painter, ToTRect(e->rect()));
}

void TDrawGrid::PaintCells(QPainter& painter, const TRect& clip) {
  QtCanvas canvas(painter);
  events_.DrawGrid1DrawCells(canvas, g_, clip);
}

void TDrawGrid::InsertIntoEditor(const QString& text) {
  if (!EditorShowing()) return;
  if (editor_->MaskUnfilled()) editor_->setCursorPosition(0);
  editor_->insert(text);  // reported as an edit, and so stored
}

void TDrawGrid::ReloadEditorText(const QString& text) {
  if (!editor_->isVisible()) return;
  loading_ = true;
  editor_->setText(text);
  editorText_ = editor_->displayText();
  editor_->selectAll();
  loading_ = false;
}

void TDrawGrid::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (e->button() == Qt::LeftButton) {
    const int border = g_.ColumnBorderAt(p.x(), p.y());
    if (border >= 0) {
      sizingCol_ = border;
      sizingOffset_ = p.x() - (g_.ColLeft(border) + g_.ColWidths[static_cast<size_t>(border)]);
    } else {
      if (!hasFocus() && !editor_->hasFocus()) setFocus();
      const GridCellRef cell = MouseCoord(p);
      if (cell.Col >= 1 && cell.Row >= 1) ClickCell(cell.Col, cell.Row);
    }
  }
  events_.DrawGrid1MouseDown(e->button(), e->buttons(), p);
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (sizingCol_ >= 0) {
    SetColWidth(sizingCol_, p.x() - sizingOffset_ - g_.ColLeft(sizingCol_));
  } else if (e->buttons() == Qt::NoButton) {
    const bool onBorder = g_.ColumnBorderAt(p.x(), p.y()) >= 0;
    if (onBorder)
      viewport()->setCursor(Qt::SplitHCursor);
    else
      viewport()->unsetCursor();
  }
  events_.DrawGrid1MouseMove(e->buttons(), p);
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) sizingCol_ = -1;
  events_.DrawGrid1MouseUp(e->button(), e->position().toPoint());
}

void TDrawGrid::keyPressEvent(QKeyEvent* e) {
  GridKeyDown(e, false);
  if (e->isAccepted()) return;
  // Typing on the grid while the editor is hidden brings it back and goes on
  // into it.
  // A key the editor leaves (Ctrl with a character) travels back up here:
  // it is not sent on again.
  if (forwarding_) return;
  if (!e->text().isEmpty() && e->text().at(0).isPrint() && CanEdit(col_, row_)) {
    ScrollIntoView(col_, row_);
    ShowEditor();
    if (editor_->isVisible()) {
      editor_->setFocus();
      QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text());
      forwarding_ = true;
      QCoreApplication::sendEvent(editor_, &copy);
      forwarding_ = false;
      e->accept();
    }
  }
}

void TDrawGrid::GridKeyDown(QKeyEvent* e, bool fromEditor) {
  e->accept();
  if (events_.DrawGrid1KeyDown(e->key(), e->modifiers())) return;
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  switch (e->key()) {
    case Qt::Key_Up: MoveCurrent(col_, std::max(1, row_ - 1)); return;
    case Qt::Key_Down: MoveCurrent(col_, std::min(GridGeometry::kRowCount - 1, row_ + 1)); return;
    case Qt::Key_PageUp: MoveCurrent(col_, std::max(1, row_ - g_.FullyVisibleRows())); return;
    case Qt::Key_PageDown:
      MoveCurrent(col_, std::min(GridGeometry::kRowCount - 1, row_ + g_.FullyVisibleRows()));
      return;
    case Qt::Key_Left:
      if (col_ > 1) MoveCurrent(col_ - 1, row_);
      return;
    case Qt::Key_Right:
      if (col_ < GridGeometry::kColCount - 1) MoveCurrent(col_ + 1, row_);
      return;
    case Qt::Key_Home:
      if (ctrl || !fromEditor) MoveCurrent(1, ctrl ? 1 : row_);
      return;
    case Qt::Key_End:
      if (ctrl || !fromEditor) MoveCurrent(3, ctrl ? GridGeometry::kRowCount - 1 : row_);
      return;
    default: e->ignore();
  }
}

void TDrawGrid::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  if (editor_->isVisible()) editor_->setFocus();
}

bool TDrawGrid::focusNextPrevChild(bool) { return false; }
