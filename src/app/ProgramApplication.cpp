/*
 * Wraps event delivery so that std::bad_alloc ends one event, then reports it from a zero-delay
 * timer.
 */
#include "app/ProgramApplication.h"

#include <QTimer>
#include <new>

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    if (!pending_ && OnOutOfMemory) {
      pending_ = true;
      QTimer::singleShot(0, this, [this] {
        // Cleared before the call, so a failure inside OnOutOfMemory can be reported again.
        pending_ = false;
        OnOutOfMemory();
      });
    }
    return false;
  }
}
