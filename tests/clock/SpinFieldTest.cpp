/*
 * Drives a spin field in a shown window with real key presses and focus changes. While the user
 * types, the value follows the raw text; leaving the field clamps it and rewrites the text. The
 * tests compare the held value with the shown text, because the text can carry fewer decimals.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/widgets/SpinField.h"

namespace {

// A field and a second focusable widget to leave it for.
struct FieldFixture {
  QWidget window;
  // The window owns both children, so these pointers stay valid as long as the fixture lives.
  TSpinField* field;
  QLineEdit* other;
  explicit FieldFixture(const SpinRange& range) {
    auto* layout = new QVBoxLayout(&window);
    field = new TSpinField(range, &window);
    other = new QLineEdit(&window);
    layout->addWidget(field);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    // Focus moves between widgets only in an active window, and Leave depends on that.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  QLineEdit* Edit() const { return field->findChild<QLineEdit*>(); }
  void Type(const QString& text) {
    field->setFocus();
    Edit()->selectAll();
    QTest::keyClicks(Edit(), text);
  }
  void Leave() { other->setFocus(); }
};

TEST(SpinField, TypedValueIsBroughtIntoRangeWhenLeavingTheField) {
  struct Case {
    SpinRange range;
    QString typed;
    double before;  // read while still typing
    double after;
    QString shown;
  } cases[] = {
      {{0.1, 99, 0.1, 1}, "150", 150, 99, "99.0"},   {{0.1, 99, 0.1, 1}, "0", 0, 0.1, "0.1"},
      {{0.1, 99, 0.1, 1}, "abc", 0.1, 0.1, "0.1"},   {{1, 30, 1, 0}, "x", 1, 1, "1"},
      {{1, 30, 1, 0}, "31", 31, 30, "30"},           {{0, 0, 1, 0}, "zz", 0, 0, "0"},
      {{0, 0, 1, 0}, "3e9", 3e9, 3e9, "3000000000"}, {{0, 0, 1, 0}, "-250", -250, -250, "-250"},
  };
  for (const auto& c : cases) {
    FieldFixture f(c.range);
    // Starting at 5 shows that unreadable text gives the range's minimum, not the previous value:
    // "abc" reads as 0.1.
    f.field->SetValue(5);
    f.Type(c.typed);
    EXPECT_EQ(f.field->Value(), c.before) << c.typed.toStdString();
    f.Leave();
    EXPECT_EQ(f.field->Value(), c.after) << c.typed.toStdString();
    EXPECT_EQ(f.Edit()->text(), c.shown) << c.typed.toStdString();
  }
}

TEST(SpinField, KeepsTheExactValueUntilTheUserTypes) {
  FieldFixture f({0.1, 99, 0.1, 1});
  f.field->SetValue(8.27);
  EXPECT_EQ(f.Edit()->text(), "8.3");
  // Passing through without typing must not read the rounded text back, or 8.27 would become 8.3.
  f.field->setFocus();
  f.Leave();
  EXPECT_EQ(f.field->Value(), 8.27);
  EXPECT_EQ(f.Edit()->text(), "8.3");

  // Out of range from code is kept until the field is left.
  f.field->SetValue(250);
  EXPECT_EQ(f.field->Value(), 250);
  f.field->setFocus();
  f.Leave();
  EXPECT_EQ(f.field->Value(), 99);

  f.field->SetValue(3.25);
  f.Type("3.3");
  f.Leave();
  // Typed text is read in extended precision, so the plain double 3.3 could differ from it.
  EXPECT_EQ(f.field->Value(), 3.3L);
}

TEST(SpinField, StepsFromTheHeldOrTypedValueWithinRange) {
  FieldFixture f({0.1, 99.9, 0.1, 1});
  f.field->SetValue(8.27);
  f.field->setFocus();
  QTest::keyClick(f.field, Qt::Key_Up);
  // The step is added to the held 8.27, not to the shown 8.3, which gives 8.37.
  EXPECT_DOUBLE_EQ(f.field->Value(), 8.37);
  EXPECT_EQ(f.Edit()->text(), "8.4");
  f.Type("99.85");
  // 99.85 plus 0.1 would be 99.95, so the step stops at the maximum.
  QTest::keyClick(f.field, Qt::Key_Up);
  EXPECT_EQ(f.field->Value(), 99.9);
  f.field->SetValue(0.1);
  QTest::keyClick(f.field, Qt::Key_Down);
  EXPECT_EQ(f.field->Value(), 0.1);

  FieldFixture ticks({0, 0, 1, 0});
  ticks.field->SetValue(-1);
  ticks.field->setFocus();
  // Minimum and maximum are both 0, which means no bounds: the value steps from -1 through 0 to 1.
  QTest::keyClick(ticks.field, Qt::Key_Up);
  QTest::keyClick(ticks.field, Qt::Key_Up);
  EXPECT_EQ(ticks.field->Value(), 1);
}

TEST(SpinField, RightClickShowsNoMenu) {
  FieldFixture f({0.1, 99, 0.1, 1});
  bool menuShown = false;
  // Should a menu open, close it again so that the test goes on.
  QTimer closer;
  // A menu may run its own event loop inside sendEvent; the timer still fires there.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      menuShown = true;
      popup->close();
    }
  });
  closer.start(10);
  for (QWidget* target : {static_cast<QWidget*>(f.field), static_cast<QWidget*>(f.Edit())}) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &event);
  }
  QApplication::processEvents();
  EXPECT_FALSE(menuShown);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
