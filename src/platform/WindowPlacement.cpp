/*
 * Places a window by trying the asker's right side, then its left, then the screen's edge,
 * counting in whole frames and returning the client area.
 */
#include "platform/WindowPlacement.h"

#include <algorithm>

QRect PlaceBeside(const QRect& asker, QSize size, const QMargins& frame, const QRect& available) {
  const int decoW = frame.left() + frame.right(), decoH = frame.top() + frame.bottom();
  size = size.boundedTo(QSize(std::max(1, available.width() - decoW), std::max(1, available.height() - decoH)));
  const int w = size.width() + decoW, h = size.height() + decoH;  // the frame's size
  int x = asker.right() + 1;
  if (x + w - 1 > available.right()) {
    const int left = asker.left() - w;
    x = left >= available.left() ? left : available.right() - w + 1;
  }
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  x = std::clamp(x, available.left(), std::max(available.left(), available.right() - w + 1));
  const int y = std::clamp(asker.top(), available.top(), std::max(available.top(), available.bottom() - h + 1));
  return QRect(QPoint(x + frame.left(), y + frame.top()), size);
}
