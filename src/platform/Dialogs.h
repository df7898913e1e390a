#pragma once
// Message boxes, file dialogs and modal runs behind one seam: the Qt version
// shows real dialogs, tests answer them from a script.
#include <QFont>
#include <QString>
#include <optional>

#include "core/GdiTypes.h"

class QWidget;
class QDialog;
class QFileDialog;
class QPrinter;

enum class MsgIcon { Error, Warning, Information };
enum class MsgButtons { Ok, YesNoCancel, YesNo };
enum class MsgResult { Ok, Yes, No, Cancel };

struct FileDialogOptions {
  QString Title;
  QString Filter;         // Qt filter text, "Text Files (*.txt);;All Files (*.*)"
  QString DefaultSuffix;  // without the dot; a save dialog's follows the chosen filter
  QString InitialPath;
  // A save dialog asks itself before a chosen file is replaced; the document
  // commands ask their own question instead.
  bool ConfirmOverwrite = true;
};

// What the font dialog starts from and gives back: the face, size in points
// and effects, and the text colour (one of the sixteen basic colours).
struct FontChoice {
  QFont Font;
  TColor Color = clBlack;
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
  // The picture-open dialog: a file-open dialog that previews the picture
  // selected in it. Any existing file may be typed in, whatever the filter.
  // Without a preview of its own, a seam answers as its open dialog does.
  virtual std::optional<QString> OpenPictureFileName(QWidget* parent, const FileDialogOptions& options) {
    return OpenFileName(parent, options);
  }
  // The font dialog, offering scalable faces only, with strike-out,
  // underline and the colour list; nullopt when cancelled (as a seam without
  // one always answers).
  virtual std::optional<FontChoice> FontDialog(QWidget*, const FontChoice&) { return std::nullopt; }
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
  MsgResult MessageBox(QWidget* parent, const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons,
                       MsgResult defaultButton = MsgResult::Yes) override;
  std::optional<QString> OpenFileName(QWidget* parent, const FileDialogOptions& options) override;
  std::optional<QString> SaveFileName(QWidget* parent, const FileDialogOptions& options) override;
  std::optional<QString> OpenPictureFileName(QWidget* parent, const FileDialogOptions& options) override;
  std::optional<FontChoice> FontDialog(QWidget* parent, const FontChoice& initial) override;
  int RunModal(QDialog* dialog) override;
  bool PrintDialog(QWidget* parent, QPrinter& printer) override;
};

// Puts the filter text into a file dialog. An entry "... (*.*)" means every
// file, also one whose name has no dot (which "*.*" alone would leave out):
// Qt's own dialog is used then, matching "*" under the entry's caption.
void SetFileDialogFilters(QFileDialog& dialog, const QString& filter);
// The ending a filter entry names first ("Spreadsheet Files (*.csv)" gives
// "csv"), or an empty string for one that names none ("All Files (*.*)").
QString FilterEnding(const QString& entry);
