/*
 * value_ holds the exact number and typed_ says that the user has edited the text since, so that
 * the text now outranks it. Commit turns such text into value_ before a step or a new range builds
 * on it. Show rewrites the text without setting typed_, because setText emits textChanged but not
 * textEdited.
 */
#include "ui/widgets/SpinField.h"

#include <QContextMenuEvent>
#include <QLineEdit>

TSpinField::TSpinField(const SpinRange& range, QWidget* parent)
    : QAbstractSpinBox(parent), range_(range), value_(range.Min) {
  setAccelerated(true);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] { emit Changed(); });
  Show();
}

Extended TSpinField::Value() const {
  return typed_ ? SpinValueOfText(lineEdit()->text().toStdString(), range_) : value_;
}

void TSpinField::SetValue(Extended v) {
  value_ = v;
  typed_ = false;
  Show();
}

void TSpinField::SetRange(const SpinRange& range) {
  // Typed text has to be read under the old range, before range_ is replaced.
  Commit();
  range_ = range;
  Show();
}

void TSpinField::SetMaxLength(int chars) { lineEdit()->setMaxLength(chars); }

void TSpinField::Commit() {
  if (!typed_) return;
  value_ = SpinValueOfText(lineEdit()->text().toStdString(), range_);
  typed_ = false;
}

void TSpinField::Show() { lineEdit()->setText(QString::fromStdString(SpinText(value_, range_))); }

void TSpinField::stepBy(int steps) {
  Commit();
  value_ = ClampSpinValue(value_ + steps * range_.Step, range_);
  Show();
  selectAll();
}

QAbstractSpinBox::StepEnabled TSpinField::stepEnabled() const {
  if (!range_.Bounded()) return StepUpEnabled | StepDownEnabled;
  const Extended v = Value();
  StepEnabled e = StepNone;
  if (v < range_.Max) e |= StepUpEnabled;
  if (v > range_.Min) e |= StepDownEnabled;
  return e;
}

void TSpinField::Settle() {
  const bool wasTyped = typed_;
  Commit();
  const Extended clamped = ClampSpinValue(value_, range_);
  // An untouched value within range is not written again, so a held 8.27 survives the focus
  // passing through even where fewer decimals are shown.
  if (wasTyped || !(clamped == value_)) {
    value_ = clamped;
    Show();
  }
}

void TSpinField::focusOutEvent(QFocusEvent* event) {
  Settle();
  QAbstractSpinBox::focusOutEvent(event);
}

// No edit menu on a right click.
void TSpinField::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }
