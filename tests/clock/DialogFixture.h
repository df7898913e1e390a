#pragma once
// The windows a settings dialog talks to, made offscreen, and the input a
// user gives the dialog's controls.
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "TestWindows.h"
#include "ui/widgets/SpinField.h"

inline void ShowActive(QWidget* dialog);

struct DialogFixture : TestWindows {
  explicit DialogFixture(bool withWindows = true) {
    if (withWindows) CreateMainWindow();
  }
  // The page window comes after the Format Clock dialog, as at start-up.
  void CreatePageWindows() { CreatePageAndTableWindows(); }
  // Runs the dialog's Execute with `user` working it once it is up.
  template <class Dialog>
  void Run(Dialog& dialog, const std::function<void(Dialog&)>& user) {
    dialogs.OnModal = [&](QDialog* d) {
      ShowActive(d);
      user(dialog);
      return d->result();
    };
    dialog.Execute();
  }
};

// Puts the dialog on screen as the modal run would and makes it active.
inline void ShowActive(QWidget* dialog) {
  dialog->show();
  dialog->activateWindow();
  (void)QTest::qWaitForWindowActive(dialog);
}

inline QLineEdit* EditOf(TSpinField* f) { return f->findChild<QLineEdit*>(); }

// Types over the field's text as a user would.
inline void TypeInto(TSpinField* f, const QString& text) {
  f->setFocus(Qt::MouseFocusReason);
  EditOf(f)->selectAll();
  QTest::keyClicks(EditOf(f), text);
}

inline void ClickTab(QTabWidget* notebook, int index) {
  QTabBar* bar = notebook->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Clicks a radio button on its indicator: its text may not reach the middle
// of the widget, and a click beside the text does nothing.
inline void ClickRadio(QWidget* radio) { QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2)); }

inline void PressF1In(TSpinField* f) {
  f->setFocus();
  QTest::keyClick(EditOf(f), Qt::Key_F1);
}
