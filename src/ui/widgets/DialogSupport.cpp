#include "ui/widgets/DialogSupport.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "platform/HelpViewer.h"

void TDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier) ||
                     (event->key() == Qt::Key_Enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
  // An auto-default button takes Enter itself; any other one lets it fall
  // through to here, where QDialog would run the default button instead.
  if (enter) {
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button && isAncestorOf(button) && button->isEnabled() && button->isVisible()) {
      button->click();
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

QWidget* TDialog::FirstField() const {
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    if (!isAncestorOf(w) || !w->isEnabled() || !w->isVisibleTo(this) || !(w->focusPolicy() & Qt::TabFocus)) continue;
    // A field, not one of the buttons along the bottom: those leave the
    // focus to the default button.
    if (!qobject_cast<QPushButton*>(w)) return w;
  }
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->isDefault() && b->isEnabled()) return b;
  return nullptr;
}

bool TDialog::event(QEvent* event) {
  // Before the subclasses' showEvent and before QDialog gives the focus to
  // the control that had it when the dialog was last closed.
  if (event->type() == QEvent::Show && !event->spontaneous())
    if (QWidget* first = FirstField()) first->setFocus(Qt::TabFocusReason);
  return QDialog::event(event);
}

bool ShowFocusHelp(QWidget* dialog, HelpViewer* help) {
  QWidget* focus = dialog->focusWidget();
  const int id = HelpContextOf(focus && dialog->isAncestorOf(focus) ? focus : dialog);
  if (!help || id == 0) return false;
  help->ShowContext(id);
  return true;
}

void CenterOnScreen(QWidget* window) {
  if (QScreen* s = window->screen()) {
    QRect frame = window->frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    window->move(frame.topLeft());
  }
}
