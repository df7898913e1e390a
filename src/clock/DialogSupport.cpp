/*
 * Finds a dialog's help topic from its focus and centres windows on their screen.
 */
#include "clock/DialogSupport.h"

#include <QScreen>
#include <QWidget>

#include "platform/HelpViewer.h"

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
    // The frame, title bar included, is centred within the area that taskbars leave free.
    frame.moveCenter(s->availableGeometry().center());
    window->move(frame.topLeft());
  }
}
