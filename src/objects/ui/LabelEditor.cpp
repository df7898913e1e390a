#include "objects/ui/LabelEditor.h"

#include <QPainter>
#include <QScrollBar>

#include "objects/ui/LabelText.h"
#include "ui/widgets/StorableTextFilter.h"

LabelEditor::LabelEditor(QWidget* parent) : QPlainTextEdit(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  document()->setDocumentMargin(kLabelTextMargin);
  setContextMenuPolicy(Qt::NoContextMenu);
  // Text dragged from the table onto a label makes no new label, and it is
  // not typed into this one either.
  setAcceptDrops(false);
  // The document keeps Windows-1252 text: other characters are refused as
  // they are typed or pasted.
  new StorableTextFilter(this);
  // The editor scrolls to the caret without a signal from its scroll bar.
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int dy) {
    if (dy != 0) KeepTextAtTop();
  });
}

void LabelEditor::KeepTextAtTop() {
  QScrollBar* bar = verticalScrollBar();
  const int scrolled = bar->value();
  if (pinning_ || scrolled == 0) return;
  pinning_ = true;
  bar->setValue(0);
  // The caret's line below the box needs the scroll after all.
  if (cursorRect().top() >= viewport()->height()) bar->setValue(scrolled);
  pinning_ = false;
}

void LabelEditor::SetMarked(bool marked) {
  if (marked == marked_) return;
  marked_ = marked;
  viewport()->update();
}

void LabelEditor::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  if (!marked_) return;
  QPainter p(viewport());
  // Squares in the label's own coordinates; the viewport lies inside the frame.
  PaintSelectionMarks(p, size(), viewport()->mapTo(this, QPoint(0, 0)));
}

void LabelEditor::wheelEvent(QWheelEvent* event) {
  pinning_ = true;
  QPlainTextEdit::wheelEvent(event);
  pinning_ = false;
}

bool LabelEditor::focusNextPrevChild(bool next) {
  if (tabChangesFocus() && OnFocusNext && OnFocusNext(next)) return true;
  return QPlainTextEdit::focusNextPrevChild(next);
}

void LabelEditor::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  if (OnFocusOut) OnFocusOut(event);
}
