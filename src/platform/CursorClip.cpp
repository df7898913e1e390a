#include "platform/CursorClip.h"

#include <QCursor>
#include <algorithm>

// The rectangle's right and bottom edges belong to it, as QRect has them.
QPoint CursorClip::Clamp(QPoint p) const {
  const std::optional<QRect> clip = Confinement();
  if (!clip) return p;
  // An empty rectangle holds the pointer at its corner.
  const int right = std::max(clip->left(), clip->left() + clip->width() - 1);
  const int bottom = std::max(clip->top(), clip->top() + clip->height() - 1);
  return {std::clamp(p.x(), clip->left(), right), std::clamp(p.y(), clip->top(), bottom)};
}

void QtCursorClip::Confine(const QRect& screenRect) {
  clip_ = screenRect.normalized();
  // Bring the pointer inside at once, where the windowing system lets us.
  const QPoint now = QCursor::pos();
  const QPoint inside = Clamp(now);
  if (inside != now) QCursor::setPos(inside);
}

void QtCursorClip::Release() { clip_.reset(); }

QPoint QtCursorClip::Position() const { return Clamp(QCursor::pos()); }

void QtCursorClip::SetPosition(const QPoint& screenPos) { QCursor::setPos(Clamp(screenPos)); }
