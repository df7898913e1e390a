/*
 * Asks the user through modal Qt windows and turns each outcome into a plain result. The file
 * dialogs share one path: SetFileDialogFilters fills in the filters, the window is raised above
 * the table window, and the first chosen name leaves through ResolveDecodedFileName, with nullopt
 * for a cancel. A save dialog also uses FilterEnding to keep its default suffix in step with the
 * chosen filter.
 */
#include "platform/Dialogs.h"
#include "editor/FileName.h"

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {
// The table window stays on top of other windows; a modal window must come up
// in the same layer, or it opens behind the table window, blocks the main
// window and nothing on screen says why.
void KeepAboveFloatingWindows(QWidget* modal) { modal->setWindowFlag(Qt::WindowStaysOnTopHint, true); }
}  // namespace

void SetFileDialogFilters(QFileDialog& dialog, const QString& filter) {
  const QLatin1String everyName("(*.*)");
  const QStringList shown = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
  QStringList matched = shown;
  for (QString& f : matched)
    if (f.endsWith(everyName)) f = f.left(f.size() - everyName.size()) + QStringLiteral("(*)");
  // With no (*.*) entry nothing was rewritten, and the platform's native dialog stays possible.
  if (matched == shown) {
    dialog.setNameFilters(shown);
    return;
  }
  // The list's captions are Qt's own dialog's to change.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  // This has to come before the renaming below, because it fills the combo box. The list then
  // reads "All Files (*.*)" while the dialog matches "*".
  dialog.setNameFilters(matched);
  if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
    for (int i = 0; i < types->count() && i < shown.size(); ++i) types->setItemText(i, shown[i]);
}

// The last pair of brackets is used, so a caption may have its own: "Pictures (all) (*.png *.jpg)"
// gives "png". Patterns that still hold a wildcard after "*." are passed over, which is why "*.*"
// yields nothing.
QString FilterEnding(const QString& entry) {
  const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
  const qsizetype close = entry.lastIndexOf(QLatin1Char(')'));
  if (open < 0 || close < open) return {};
  for (const QString& pattern : entry.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (!pattern.startsWith(QStringLiteral("*."))) continue;
    const QString ending = pattern.mid(2);
    if (!ending.isEmpty() && !ending.contains(QLatin1Char('*')) && !ending.contains(QLatin1Char('?'))) return ending;
  }
  return {};
}

MsgResult QtDialogs::MessageBox(QWidget* parent, const QString& text, const QString& caption, MsgIcon icon,
                                MsgButtons buttons, MsgResult defaultButton) {
  QMessageBox box(parent);
  KeepAboveFloatingWindows(&box);
  box.setWindowTitle(caption);
  box.setText(text);
  box.setIcon(icon == MsgIcon::Error     ? QMessageBox::Critical
              : icon == MsgIcon::Warning ? QMessageBox::Warning
                                         : QMessageBox::Information);
  if (buttons == MsgButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // In a Yes/No box a default other than Yes falls to No.
    box.setDefaultButton(defaultButton == MsgResult::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
  } else if (buttons == MsgButtons::YesNoCancel) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Here Yes is the fallback instead. Qt takes the Cancel button for Escape by itself, so none
    // is set.
    box.setDefaultButton(defaultButton == MsgResult::No       ? QMessageBox::No
                         : defaultButton == MsgResult::Cancel ? QMessageBox::Cancel
                                                              : QMessageBox::Yes);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    // The OK button has no case above and gets its result here.
    default:
      return buttons == MsgButtons::YesNoCancel ? MsgResult::Cancel
             : buttons == MsgButtons::YesNo     ? MsgResult::No
                                                : MsgResult::Ok;
  }
}

std::optional<QString> QtDialogs::OpenFileName(QWidget* parent, const FileDialogOptions& o) {
  QFileDialog dlg(parent, o.Title, o.InitialPath);
  SetFileDialogFilters(dlg, o.Filter);
  KeepAboveFloatingWindows(&dlg);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(QFileDialog::ExistingFile);
  if (!o.DefaultSuffix.isEmpty()) dlg.setDefaultSuffix(o.DefaultSuffix);
  // An accepted dialog with no file selected counts as cancelled, which also guards first() below.
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  return ResolveDecodedFileName(dlg.selectedFiles().first());
}

std::optional<QString> QtDialogs::SaveFileName(QWidget* parent, const FileDialogOptions& o) {
  QFileDialog dlg(parent, o.Title, o.InitialPath);
  SetFileDialogFilters(dlg, o.Filter);
  KeepAboveFloatingWindows(&dlg);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  // Qt's option is the negative of ours, hence the inversion.
  dlg.setOption(QFileDialog::DontConfirmOverwrite, !o.ConfirmOverwrite);
  // Without a default suffix the filter is not followed either, and a typed name stays as it is.
  if (!o.DefaultSuffix.isEmpty()) {
    dlg.setDefaultSuffix(o.DefaultSuffix);
    // A name typed without an ending gets the chosen kind's, so that the
    // overwrite question asks about the file that will be written.
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, [&dlg, fallback = o.DefaultSuffix](const QString& f) {
      // The signal comes with a choice of filter; until then the suffix set above holds. Choosing
      // "All Files (*.*)" names no ending and brings back the fallback, which is captured by
      // value.
      const QString ending = FilterEnding(f);
      dlg.setDefaultSuffix(ending.isEmpty() ? fallback : ending);
    });
  }
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  return ResolveDecodedFileName(dlg.selectedFiles().first());
}

int QtDialogs::RunModal(QDialog* dialog) {
  // The flag must be set before exec(), since changing window flags hides a widget that is already
  // visible.
  KeepAboveFloatingWindows(dialog);
  return dialog->exec();
}

bool QtDialogs::PrintDialog(QWidget* parent, QPrinter& printer) {
  QPrintDialog dlg(&printer, parent);
  KeepAboveFloatingWindows(&dlg);
  return dlg.exec() == QDialog::Accepted;
}
