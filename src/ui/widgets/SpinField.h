#pragma once
// A numeric spin field that keeps the exact value it was given: it shows the
// value with the field's number of decimals, but 8.27 stays 8.27 until the
// user types another number. Typed text is read when the value is asked for;
// leaving the field brings the value into range and shows it again.
#include <QAbstractSpinBox>

#include "clock/SpinValue.h"

class TSpinField : public QAbstractSpinBox {
  Q_OBJECT
 public:
  explicit TSpinField(const SpinRange& range, QWidget* parent = nullptr);

  const SpinRange& Range() const { return range_; }
  // A new range (another unit): the value is kept and shown with the new
  // number of decimals; nothing is clamped.
  void SetRange(const SpinRange& range);

  // The held value, or what the text being typed reads as (not yet brought
  // into range; a non-number counts as the minimum).
  Extended Value() const;
  // Holds exactly v and shows it; nothing is clamped.
  void SetValue(Extended v);

  // What leaving the field does: takes the typed text as the value and
  // brings the value into range.
  void Settle();

  void SetMaxLength(int chars);

  void stepBy(int steps) override;

 signals:
  // Every change of the field's text, typed or set.
  void Changed();

 protected:
  StepEnabled stepEnabled() const override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Takes the typed text as the value, if the user typed any.
  void Commit();
  void Show();

  SpinRange range_;
  Extended value_;
  bool typed_ = false;  // the text was edited since the value was last shown
};
