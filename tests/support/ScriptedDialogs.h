#pragma once
// Dialogs answered from a script: message boxes take queued answers, file
// dialogs queued paths, and modal runs call a handler that works the dialog's
// controls and returns its result.
#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "platform/Dialogs.h"

class ScriptedDialogs : public Dialogs {
 public:
  struct Message {
    QString Text;
    QString Caption;
    MsgIcon Icon;
    MsgButtons Buttons;
    MsgResult Default;
  };
  std::vector<Message> Messages;                 // every message box shown
  std::deque<MsgResult> Answers;                 // answers to YesNoCancel boxes; Cancel when empty
  std::deque<std::optional<QString>> OpenNames;  // nullopt = the user cancelled
  std::deque<std::optional<QString>> SaveNames;
  std::vector<FileDialogOptions> FileDialogsShown;
  // The picture-open dialog takes its names from PictureNames.
  std::deque<std::optional<QString>> PictureNames;
  std::vector<FileDialogOptions> PictureDialogsShown;
  // The font dialog: each showing records what it started from and takes the
  // next answer (nullopt = cancelled; cancelled when empty).
  std::vector<FontChoice> FontDialogsShown;
  std::deque<std::optional<FontChoice>> FontAnswers;
  // Called instead of exec(); QDialog::Rejected when unset.
  std::function<int(QDialog*)> OnModal;
  std::vector<QDialog*> ModalsRun;
  // Print dialogs: called with the printer to set it up (an output file, say)
  // and answers true to print; each print dialog shown is counted.
  std::function<bool(QPrinter&)> OnPrint;
  int PrintDialogsShown = 0;

  MsgResult MessageBox(QWidget* parent, const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons,
                       MsgResult defaultButton = MsgResult::Yes) override;
  std::optional<QString> OpenFileName(QWidget* parent, const FileDialogOptions& options) override;
  std::optional<QString> SaveFileName(QWidget* parent, const FileDialogOptions& options) override;
  std::optional<QString> OpenPictureFileName(QWidget* parent, const FileDialogOptions& options) override;
  std::optional<FontChoice> FontDialog(QWidget* parent, const FontChoice& initial) override;
  int RunModal(QDialog* dialog) override;
  bool PrintDialog(QWidget* parent, QPrinter& printer) override;
};
