#pragma once
// Message boxes, file dialogs and modal runs behind one seam: the Qt version
// shows real dialogs, tests answer them from a script.
#include <QString>
#include <optional>

class QWidget;
class QDialog;
class QPrinter;

enum class MsgIcon { Error, Warning, Information };
enum class MsgButtons { Ok, YesNoCancel };
enum class MsgResult { Ok, Yes, No, Cancel };

struct FileDialogOptions {
  QString Title;
  QString Filter;         // Qt filter text, "Table files (*.txt);;All files (*)"
  QString DefaultSuffix;  // without the dot
  QString InitialPath;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // `defaultButton` is the button Enter presses (Yes, No or Cancel of a
  // YesNoCancel box).
  virtual MsgResult MessageBox(QWidget* parent, const QString& text, const QString& caption, MsgIcon icon,
                               MsgButtons buttons, MsgResult defaultButton = MsgResult::Yes) = 0;
  virtual std::optional<QString> OpenFileName(QWidget* parent, const FileDialogOptions& options) = 0;
  virtual std::optional<QString> SaveFileName(QWidget* parent, const FileDialogOptions& options) = 0;
  // Runs the dialog modally and returns its result code (QDialog::Accepted
  // or Rejected).
  virtual int RunModal(QDialog* dialog) = 0;
  // The standard print dialog on `printer`, which takes the user's choices
  // (printer, output file, copies); false when the user cancels.
  virtual bool PrintDialog(QWidget* parent, QPrinter& printer) = 0;

  // The program's failure message: caption "Sektorix", error icon, OK.
  void ShowError(QWidget* parent, const QString& text) {
    MessageBox(parent, text, QStringLiteral("Sektorix"), MsgIcon::Error, MsgButtons::Ok);
  }
};

class QtDialogs : public Dialogs {
 public:
  MsgResult MessageBox(QWidget* parent, const QString& text, const QString& caption, MsgIcon icon,
                       MsgButtons buttons, MsgResult defaultButton = MsgResult::Yes) override;
  std::optional<QString> OpenFileName(QWidget* parent, const FileDialogOptions& options) override;
  std::optional<QString> SaveFileName(QWidget* parent, const FileDialogOptions& options) override;
  int RunModal(QDialog* dialog) override;
  bool PrintDialog(QWidget* parent, QPrinter& printer) override;
};
