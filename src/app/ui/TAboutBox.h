#pragma once
// The About box: the program's icon, name and version and who makes it.
#include <QDialog>

#include "ui/WindowContext.h"
#include "ui/widgets/DialogSupport.h"

class QLabel;
class QPushButton;

class TAboutBox : public TDialog {
  Q_OBJECT
 public:
  TAboutBox(WindowContext& ctx, QWidget* parent = nullptr);

  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  // The three lines of maker's information.
  QLabel* Copyright = nullptr;
  QLabel* Comments = nullptr;
  QLabel* Contact = nullptr;
  QPushButton* OKButton = nullptr;

 private:
  WindowContext& ctx_;
};
