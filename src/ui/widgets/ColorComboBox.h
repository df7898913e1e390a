#pragma once
// The colour selector: a drop-down list that cannot be typed into, whose
// entries are drawn as a framed swatch followed by the colour's name. It
// lists the clock colours with "None" in front (the Format Clock dialog) or
// the sixteen colours alone (the event, label and line dialogs).
#include <QComboBox>

#include "core/GdiTypes.h"

class QPainter;

class TColorComboBox : public QComboBox {
  Q_OBJECT
 public:
  enum ColorList {
    WithNone,    // the 17 ClockColorChoices, index 0 "None"
    ColorsOnly,  // ClockColorChoices 1..16
  };
  explicit TColorComboBox(ColorList list, QWidget* parent = nullptr);

  ColorList List() const { return list_; }

  // The selected entry as an index into ClockColorChoices (so "Black" is 1 in
  // either list); -1 when nothing is selected.
  int ChoiceIndex() const;
  // Selects the entry of that ClockColorChoices index; an index the list does
  // not hold leaves nothing selected.
  void SetChoiceIndex(int index);

  // The selected colour; clNone for "None" or no selection.
  TColor Color() const;
  // Selects the entry of that colour and reports ColorChanged; a colour the
  // list does not hold leaves the selection as it was. False in that case.
  bool SetColor(TColor color);

  // Draws one entry the way the list and the closed box show it.
  static void DrawItem(QPainter& painter, const QRect& item, int choiceIndex, const QPalette& palette, bool selected);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The user picked an entry, or SetColor selected one.
  void ColorChanged(TColor color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ColorList list_;
};
