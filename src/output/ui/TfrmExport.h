#pragma once
// The Export window: a save-file dialog for the bitmap of the page content,
// with the scale and the bitmap's size on its left. Created once at start-up;
// each export starts at 100 % with an empty file name.
#include <QString>

#include "output/ExportBounds.h"
#include "ui/WindowContext.h"
#include "ui/widgets/DialogSupport.h"

class QCheckBox;
class QFileDialog;
class QLabel;
class QPushButton;
class QSpinBox;

class TfrmExport : public TDialog {
  Q_OBJECT
 public:
  TfrmExport(WindowContext& ctx, QWidget* parent);

  static constexpr int kHelpContext = 103;

  QSpinBox* RxSpinEdit1 = nullptr;
  QLabel* lblPixelWidth = nullptr;
  QLabel* lblPixelHeight = nullptr;
  // "Smooth edges": a PNG drawn antialiased, its hatches scaled with it.
  // Kept between exports; a bitmap is always the screen's exact drawing, so
  // the box is there for the PNG type only.
  QCheckBox* chkSmooth = nullptr;
  QFileDialog* FormSaveDialog1 = nullptr;
  QPushButton* HelpBtn = nullptr;

  // File > Export: asks for the scale and the file, then writes the bitmap.
  void Execute();
  // The file name the dialog was accepted with.
  const QString& FileName() const { return fileName_; }

 private:
  void RxSpinEdit1Change(int value);
  void ShowPixelSize();
  void FileTypeChange(const QString& filter);

  WindowContext& ctx_;
  PageRect64 bounds_;  // ExportBounds, at the zoom below
  float zoom_ = 1.0f;
  QString fileName_;
};
