#pragma once
// The two line dialogs, of one design: TfrmEditLine edits DefaultLinePen, the
// pen every new line copies (Format > Lines), and gives the lines selected on
// the page that pen at once; TfrmEditThisLine edits one line's pen (its
// popup menu's Properties). The width is in pixels at 100 % zoom and is not
// converted; the sample line's pen is the working copy.
#include <QSpinBox>
#include <optional>

#include "objects/ObjectStyles.h"
#include "ui/WindowContext.h"
#include "ui/widgets/DialogSupport.h"

class QFrame;
class QGroupBox;
class QMenu;
class QPushButton;
class TColorComboBox;
class TLineSample;

// A spin edit for whole numbers whose context menu is an empty popup menu:
// a right click shows nothing.
class TWidthSpinEdit : public QSpinBox {
  Q_OBJECT
 public:
  explicit TWidthSpinEdit(QWidget* parent = nullptr);
  QMenu* PopupMenu = nullptr;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
};

class TLineDialog : public TDialog {
  Q_OBJECT
 public:
  static constexpr int kHelpContext = 202;
  static constexpr int kMinWidth = 1;
  static constexpr int kMaxWidth = 30;

  // --- controls ---
  QGroupBox* GroupBox1 = nullptr;
  TColorComboBox* cbxColor = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  TWidthSpinEdit* spnWidth = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QFrame* pnlSample = nullptr;
  TLineSample* linSample = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnHelp = nullptr;

  // The sample line's pen colour and width.
  LineStyle Sample() const;
  // Puts a pen into the sample and the two controls. A width outside 1 to 30
  // comes back into that range, as the spin edit holds it; a colour the list
  // does not hold stays in the sample while the list keeps its entry.
  void LoadSample(const LineStyle& style);

 protected:
  TLineDialog(WindowContext& ctx, QWidget* parent);
  void showEvent(QShowEvent* event) override;
  // OK: the document counts as changed; the dialog closes with OK.
  virtual void btnOkClick();
  // Shows the dialog through the Dialogs seam; true for OK.
  bool Run(const LineStyle& current);

  WindowContext& ctx_;

 private:
  void cbxColorChange();
  void spnWidthChange(int value);
  void btnHelpClick();
};

class TfrmEditLine : public TLineDialog {
  Q_OBJECT
 public:
  TfrmEditLine(WindowContext& ctx, QWidget* parent = nullptr);

  // Format > Lines: starts from `current` (DefaultLinePen); on OK the lines
  // selected on the page have taken the pen, and the pen comes back for the
  // caller to keep as the default. Nothing on Cancel.
  std::optional<LineStyle> Execute(const LineStyle& current);

 protected:
  void btnOkClick() override;
};

class TfrmEditThisLine : public TLineDialog {
  Q_OBJECT
 public:
  TfrmEditThisLine(WindowContext& ctx, QWidget* parent = nullptr);

  // One line's Properties: starts from the line's pen; the chosen pen on OK,
  // nothing on Cancel.
  std::optional<LineStyle> Execute(const LineStyle& current);
};
