#pragma once
// Keeps every modal dialog and message box above the program's floating
// window (the table window), whatever the window manager is asked (Alt+Tab,
// a click on the floating window's frame). Both stay on top of other
// windows, and within that layer a window manager raises whichever it is
// asked to; but it keeps a window above the one it belongs to. So a modal
// window opened while the floating window is on screen belongs to it for as
// long as it is shown.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

// The program's floating window when it is on screen (shown, not minimised,
// staying on top of other windows, not modal), other than `except`.
QWidget* FloatingWindowOnScreen(const QWidget* except = nullptr);

class ModalStacking : public QObject {
 public:
  // Watches the application's windows from now on.
  explicit ModalStacking(QObject* parent = nullptr);
  ~ModalStacking() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ModalShown(QWidget* modal);
  void ModalLeaving(QWidget* modal);
  std::vector<QPointer<QWidget>> moved_;  // modal windows shown as the floating window's
};
