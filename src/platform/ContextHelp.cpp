/*
 * Opens help on F1 for the place the user is in. An application-wide event filter finds the
 * focused widget, and HelpContextOf climbs its parents to the nearest context number.
 */
#include "platform/ContextHelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/HelpViewer.h"

void SetHelpContext(QWidget* widget, int helpContext) { widget->setProperty(kHelpContextProperty, helpContext); }

int HelpContextOf(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    // An unset property reads as 0, so the search goes on to the parent.
    const int n = widget->property(kHelpContextProperty).toInt();
    if (n > 0) return n;
  }
  return 0;
}

ContextHelpFilter::ContextHelpFilter(HelpViewer& help, QObject* parent) : QObject(parent), help_(help) {}

bool ContextHelpFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Returning false lets other keys reach their widget.
  if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
  const QWidget* from = QApplication::focusWidget();
  if (!from) from = QApplication::activeWindow();
  if (!from && watched->isWidgetType()) from = static_cast<QWidget*>(watched);
  const int n = HelpContextOf(from);
  if (n > 0) {
    help_.ShowContext(n);
  } else {
    help_.ShowContents();
  }
  return true;
}

ContextHelpFilter* InstallContextHelp(HelpViewer& help) {
  // The application owns the filter, which keeps a reference to help.
  auto* filter = new ContextHelpFilter(help, qApp);
  qApp->installEventFilter(filter);
  return filter;
}
