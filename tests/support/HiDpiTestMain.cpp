// Test entry for window tests on a high-density screen: the offscreen
// platform at a device pixel ratio of 2. The ratio has to be in the
// environment before the application starts, so these tests run in a
// process of their own.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", "2");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
