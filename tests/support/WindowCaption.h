#pragma once
// The caption of a window as the window manager gets it: the title with its
// "[*]" shown as the marker of unsaved changes, or as nothing.
#include <QString>
#include <QWidget>
#include <QWindow>

inline QString Caption(QWidget& w) {
  w.winId();  // the caption lives on the native window
  return w.windowHandle()->title();
}
