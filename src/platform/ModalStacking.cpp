#include "platform/ModalStacking.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>
#include <algorithm>

namespace {
bool IsModalWindow(const QWidget* w) { return w->isWindow() && w->windowModality() != Qt::NonModal; }
}  // namespace

QWidget* FloatingWindowOnScreen(const QWidget* except) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != except && w->isVisible() && !w->isMinimized() && !IsModalWindow(w) &&
        (w->windowFlags() & Qt::WindowStaysOnTopHint) && w->windowHandle())
      return w;
  return nullptr;
}

ModalStacking::ModalStacking(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

ModalStacking::~ModalStacking() { qApp->removeEventFilter(this); }

bool ModalStacking::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::Show || type == QEvent::Close || type == QEvent::Hide) && watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    if (IsModalWindow(w)) {
      if (type == QEvent::Show)
        ModalShown(w);
      else
        ModalLeaving(w);
    }
  }
  return false;
}

void ModalStacking::ModalLeaving(QWidget* modal) {
  const auto moved = std::find(moved_.begin(), moved_.end(), modal);
  if (moved == moved_.end()) return;
  moved_.erase(moved);
  // As it closes, before it is hidden, it belongs to the window it came from
  // again, and that window is asked for the focus: the window manager would
  // otherwise hand the focus to the floating window once the modal one goes.
  QWidget* parent = modal->parentWidget();
  if (QWindow* handle = modal->windowHandle())
    handle->setTransientParent(parent ? parent->window()->windowHandle() : nullptr);
  if (parent && parent->window()->isVisible()) parent->window()->activateWindow();
}

void ModalStacking::ModalShown(QWidget* modal) {
  QWindow* handle = modal->windowHandle();
  if (!handle) return;
  // A modal window opened from another one is that one's already.
  const QWindow* owner = handle->transientParent();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != modal && w->windowHandle() == owner && IsModalWindow(w)) return;
  if (const QWidget* floating = FloatingWindowOnScreen(modal)) {
    handle->setTransientParent(floating->windowHandle());
    std::erase_if(moved_, [](const QPointer<QWidget>& m) { return m.isNull(); });
    moved_.push_back(modal);
    return;
  }
  // No floating window on screen: the window it was opened from, as Qt has it.
  const QWidget* parent = modal->parentWidget();
  handle->setTransientParent(parent ? parent->window()->windowHandle() : nullptr);
}
