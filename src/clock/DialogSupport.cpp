#include "clock/DialogSupport.h"

#include <QScreen>
#include <QWidget>

#include "platform/HelpViewer.h"

namespace {
constexpr const char* kProperty = "HelpContext";
}

void SetHelpContext(QWidget* widget, int helpContext) { widget->setProperty(kProperty, helpContext); }

int HelpContextOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (int id = w->property(kProperty).toInt()) return id;
  return 0;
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
