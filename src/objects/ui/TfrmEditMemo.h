#pragma once
// The two label dialogs, of one design: TfrmEditMemo edits the label
// defaults every new label copies (Format > Labels) and gives the labels
// selected on the page that look at once; TfrmEditThisMemo edits one label
// (its popup menu's Properties). Both show and take font sizes at 100 %
// zoom; the sample is the working copy the controls change.
#include <QDialog>
#include <optional>

#include "objects/ObjectStyles.h"
#include "ui/WindowContext.h"
#include "ui/widgets/DialogSupport.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TColorComboBox;

class TLabelDialog : public TDialog {
  Q_OBJECT
 public:
  static constexpr int kHelpContext = 201;

  // --- controls ---
  QPushButton* btnFont = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  TColorComboBox* cbxColor = nullptr;
  QGroupBox* rgpBorder = nullptr;
  QRadioButton* radBorder = nullptr;    // item 0, "Border"
  QRadioButton* radNoBorder = nullptr;  // item 1, "No Border"
  QGroupBox* GroupBox2 = nullptr;
  QFrame* pnlSample = nullptr;
  QLabel* edtTemp = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnHelp = nullptr;

  // The sample's font, background and border.
  const LabelStyle& Sample() const { return sample_; }
  // Loads the sample and the controls from a look: font, background, border,
  // the radio item for the border and the colour list's entry.
  void LoadSample(const LabelStyle& style);
  // The border radio group's item: 0 "Border", 1 "No Border".
  int BorderIndex() const;

 protected:
  TLabelDialog(WindowContext& ctx, QWidget* parent);
  void showEvent(QShowEvent* event) override;
  // OK: the document counts as changed; the dialog closes with OK.
  virtual void btnOkClick();

  WindowContext& ctx_;

 private:
  void btnFontClick();
  void rgpBorderClick(int index);
  void cbxColorChange();
  void btnHelpClick();
  void ShowSample();

  QButtonGroup* borderButtons_ = nullptr;
  LabelStyle sample_;
};

class TfrmEditMemo : public TLabelDialog {
  Q_OBJECT
 public:
  TfrmEditMemo(WindowContext& ctx, QWidget* parent = nullptr);

  // Format > Labels: the dialog starts from the label defaults (the
  // editor's, which a new label copies with its font size taken to the
  // zoom); OK gives the selected labels the chosen look and then makes it
  // the defaults. Cancel keeps them, and the next showing starts from them
  // again.
  void Execute();

 protected:
  void btnOkClick() override;
};

class TfrmEditThisMemo : public TLabelDialog {
  Q_OBJECT
 public:
  TfrmEditThisMemo(WindowContext& ctx, QWidget* parent = nullptr);

  // One label's Properties: starts from the label's look (its font size at
  // 100 %); the chosen look on OK, nothing on Cancel.
  std::optional<LabelStyle> Execute(const LabelStyle& current);
};
