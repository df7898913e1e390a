#pragma once
// The event colour and pattern dialog: the foreground colour, the background
// colour and the hatch pattern of one table row's wedge, with samples of all
// seven patterns in the colours chosen.
#include <QComboBox>
#include <QDialog>

#include "table/EventTable.h"
#include "ui/WindowContext.h"
#include "ui/widgets/ColorComboBox.h"
#include "ui/widgets/DialogSupport.h"

class QPushButton;

// A drop-down list of the seven patterns of EventPatterns, each item drawn as
// a sample in the colours the owner reports.
class TPatternComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TPatternComboBox(QWidget* parent = nullptr);

  // The colours the samples are drawn in.
  TColor SampleForeground = clBlack;
  TColor SampleBackground = clWhite;
  void SetSampleColors(TColor foreground, TColor background);

  static constexpr int kItemHeight = 24;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TfrmEditColor : public TDialog {
  Q_OBJECT
 public:
  TfrmEditColor(WindowContext& ctx, QWidget* parent = nullptr);

  static constexpr int kHelpContext = 302;

  TColorComboBox* cbxForegroundColor = nullptr;
  TColorComboBox* cbxColor = nullptr;  // the background colour
  TPatternComboBox* cbxPattern = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnHelp = nullptr;

  // The three lists from a row; a pattern the list does not hold leaves the
  // list on its previous item.
  void LoadRow(const EventRow& row);
  // The caption while the dialog shows a row: its number and its event
  // ("Row 4 — Lunch"), the number alone for a row with no event.
  static QString RowCaption(int number, const EventRow& row);
  // The chosen values into a row; its background style stays as it was.
  void StoreRow(EventRow& row) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ColorsChanged();

  WindowContext& ctx_;
};
