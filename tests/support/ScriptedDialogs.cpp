/*
 * Answers dialog calls from queues the test fills beforehand. A call is recorded before its answer
 * is looked up, so a test can check what was asked even when nothing was queued. An empty queue or
 * an unset handler acts as a user who cancels.
 */
#include "ScriptedDialogs.h"

MsgResult ScriptedDialogs::MessageBox(QWidget*, const QString& text, const QString& caption, MsgIcon icon,
                                      MsgButtons buttons, MsgResult defaultButton) {
  Messages.push_back({text, caption, icon, buttons, defaultButton});
  // A box with only an Ok button takes nothing from the queue, so a notice shown between two
  // questions does not shift the answers meant for them.
  if (buttons == MsgButtons::Ok) return MsgResult::Ok;
  if (Answers.empty()) return MsgResult::Cancel;
  MsgResult r = Answers.front();
  Answers.pop_front();
  return r;
}

std::optional<QString> ScriptedDialogs::OpenFileName(QWidget*, const FileDialogOptions& o) {
  FileDialogsShown.push_back(o);
  if (OpenNames.empty()) return std::nullopt;
  // A queued nullopt is a scripted cancel and uses up its place: the next call gets the entry
  // after it.
  auto r = OpenNames.front();
  OpenNames.pop_front();
  return r;
}

std::optional<QString> ScriptedDialogs::SaveFileName(QWidget*, const FileDialogOptions& o) {
  FileDialogsShown.push_back(o);
  if (SaveNames.empty()) return std::nullopt;
  auto r = SaveNames.front();
  SaveNames.pop_front();
  return r;
}

std::optional<QString> ScriptedDialogs::OpenPictureFileName(QWidget*, const FileDialogOptions& o) {
  PictureDialogsShown.push_back(o);
  if (PictureNames.empty()) return std::nullopt;
  auto r = PictureNames.front();
  PictureNames.pop_front();
  return r;
}

std::optional<FontChoice> ScriptedDialogs::FontDialog(QWidget*, const FontChoice& initial) {
  FontDialogsShown.push_back(initial);
  if (FontAnswers.empty()) return std::nullopt;
  auto r = FontAnswers.front();
  FontAnswers.pop_front();
  return r;
}

int ScriptedDialogs::RunModal(QDialog* dialog) {
  ModalsRun.push_back(dialog);
  if (!OnModal) return QDialog::Rejected;
  return OnModal(dialog);
}

bool ScriptedDialogs::PrintDialog(QWidget*, QPrinter& printer) {
  ++PrintDialogsShown;
  return OnPrint ? OnPrint(printer) : false;
}
