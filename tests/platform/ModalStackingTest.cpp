// A modal window belongs to the floating window while it is shown, and to
// the window it came from again once it closes.
#include "platform/ModalStacking.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>

TEST(ModalStacking, AModalWindowBelongsToTheFloatingWindowWhileItIsShown) {
  ModalStacking stacking;
  QWidget main;
  main.show();
  QWidget floating(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
  floating.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&floating));
  ASSERT_EQ(FloatingWindowOnScreen(), &floating);

  QDialog dialog(&main);
  const QWindow* whileShown = nullptr;
  QTimer::singleShot(0, &dialog, [&] {
    whileShown = dialog.windowHandle()->transientParent();
    dialog.reject();
  });
  dialog.exec();
  EXPECT_EQ(whileShown, floating.windowHandle());
  EXPECT_EQ(dialog.windowHandle()->transientParent(), main.windowHandle());

  // With the floating window minimised it stays the window it came from's.
  floating.showMinimized();
  EXPECT_EQ(FloatingWindowOnScreen(), nullptr);
  QTimer::singleShot(0, &dialog, [&] {
    whileShown = dialog.windowHandle()->transientParent();
    dialog.reject();
  });
  dialog.exec();
  EXPECT_EQ(whileShown, main.windowHandle());
}
