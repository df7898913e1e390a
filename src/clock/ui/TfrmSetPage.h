#pragma once
// The Format Page dialog: paper width, height and orientation.
#include <QDialog>

#include "document/PageSettings.h"
#include "document/PaperSizes.h"
#include "ui/WindowContext.h"
#include "ui/widgets/DialogSupport.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TSpinField;

class TfrmSetPage : public TDialog {
  Q_OBJECT
 public:
  TfrmSetPage(WindowContext& ctx, QWidget* parent = nullptr);

  // The fields in inches, whatever unit they show.
  PageSettings Fields() const;
  // Fills the fields from code; swaps nothing.
  void SetFields(const PageSettings& p);

  // Shows the dialog modally through the Dialogs seam (the Format menu's
  // command).
  void Execute();

  // OK's action, also run after a document load.
  void ApplyPageSettings();

  // 0 portrait, 1 landscape. Setting it from code swaps nothing; an index
  // beyond the two buttons picks the last, a negative one neither.
  int OrientationIndex() const;
  void SetOrientationIndex(int index);

  // The unit the size fields show; choosing it in the dialog stores it as
  // the user's preference.
  LengthUnit Unit() const { return unit_; }
  void SetUnit(LengthUnit unit);

  // --- controls ---
  // The common papers, then "Custom"; it follows the size fields.
  QComboBox* cbxPaperSize;
  TSpinField* spnPageWidth;
  QLabel* lblInchWidth;
  TSpinField* spnPageHeight;
  QLabel* lblInchHeight;
  QComboBox* cbxUnits;  // "Inches", "Millimetres"
  QGroupBox* grpOrientation;
  QRadioButton* radPortrait;
  QRadioButton* radLandscape;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void grpOrientationClick(int index);
  void HelpBtnClick();
  void cbxPaperSizeChange(int index);
  void cbxUnitsChange(int index);
  // Shows the paper the fields hold, or "Custom".
  void ShowPaperOfFields();
  // Puts a size, in the fields' unit, into the fields.
  void ShowSize(const UnitExtent& size);

  WindowContext& ctx_;
  QButtonGroup* orientationButtons_;
  bool settingFields_ = false;
  LengthUnit unit_ = LengthUnit::Inches;
};
