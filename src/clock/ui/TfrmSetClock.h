#pragma once
// The Format Clock dialog. Its controls edit the document's clock settings;
// the apply step hands them to the document, whose views place and redraw
// the clock. Every way of leaving without OK puts the fields back, so they
// always hold what is applied.
#include <QDialog>

#include "clock/ClockSettings.h"
#include "ui/WindowContext.h"
#include "ui/widgets/DialogSupport.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TColorComboBox;
class TSpinField;

class TfrmSetClock : public TDialog {
  Q_OBJECT
 public:
  TfrmSetClock(WindowContext& ctx, QWidget* parent = nullptr);
  ~TfrmSetClock() override;

  // The settings as the controls hold them now.
  ClockSettings Fields() const;
  // Puts settings into the controls (stored defaults, a loaded document);
  // placement buttons run their enabling rule as a click does.
  void SetFields(const ClockSettings& s);
  bool Is24HourChecked() const;

  // Shows the dialog modally through the Dialogs seam (the Format menu's
  // command).
  void Execute();

  // OK's action, also run after a document load.
  void ApplyClockSettings();

  // Cancel, Escape and the close box: the fields as they were when shown.
  void reject() override;

  // --- controls ---
  QTabWidget* nbkPages;
  // "Scale"
  QRadioButton* radMinSec;
  QRadioButton* radHourMin;
  QRadioButton* rad24hour;
  // Rows that arrive without colours (spreadsheets, calendars) get distinct
  // ones: the user's preference, not the document's.
  QCheckBox* chkDistinctColors;
  // "Diameter/Location"
  TSpinField* spnDiameter;
  QLabel* lblInchDiameter;
  QRadioButton* radCenter;
  QRadioButton* radCustom;
  QLabel* lblLeft;
  TSpinField* spnLeft;
  QLabel* lblInchLeft;
  QLabel* lblTop;
  TSpinField* spnTop;
  QLabel* lblInchTop;
  // "Line Properties"
  TColorComboBox* cbxClockColor;
  TColorComboBox* cbxPieDivider;
  TSpinField* spnClockLineWidth;
  QLabel* lblPrimaryTick;
  TSpinField* spnTickLength;
  QLabel* lblSecondaryTick;
  TSpinField* spnSecondaryTick;

  QPushButton* OKbtn;
  QPushButton* CancelBtn;
  QPushButton* Button1;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* CreateScalePage();
  QWidget* CreateLocationPage();
  QWidget* CreateLinePage();
  void SettleFields();
  void SetPlacement(bool center, bool custom);
  void UpdatePlacementEnabling();
  void UpdateSecondaryTickEnabling();
  void Button1Click();

  WindowContext& ctx_;
  ClockSettings saved_;  // taken when shown, put back by Cancel
};
