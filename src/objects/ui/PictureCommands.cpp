/*
 * Lets the user pick a bitmap file and puts its bytes into the document, as a new picture or as a
 * new image for an existing one. Both commands ask for a path with the same dialog options and end
 * in ReadPictureFile, which turns the codec's result into a ChosenPicture or an error text.
 * Inserting gets there through ChoosePicture; replacing runs the dialog and the read itself, with
 * MarkChanged between them.
 */
#include "objects/ui/PictureCommands.h"

#include "editor/DocumentModel.h"
#include "objects/PictureSizing.h"
#include "platform/Dialogs.h"
#include "platform/PictureCodec.h"

namespace {
FileDialogOptions PictureDialogOptions() {
  FileDialogOptions o;
  o.Title = QStringLiteral("Open");
  o.Filter = QStringLiteral("Bitmaps (*.bmp)");
  return o;  // no initial path: the file name starts empty every time
}
}  // namespace

std::optional<ChosenPicture> ReadPictureFile(const QString& path, QString* error) {
  const PictureResult read = PictureCodec::ReadFile(path);
  if (!read) {
    // The short text says what failed; the reader's reason, why (a picture
    // that is merely too large is "not valid" too).
    if (error) *error = read.Detail.isEmpty() ? read.Error : read.Error + QLatin1Char('\n') + read.Detail;
    return std::nullopt;
  }
  const Picture& p = *read.Value;
  ChosenPicture chosen;
  chosen.Data.Class = ImageClassFromName(p.ImageClass.toStdString());
  // The length is passed along because image bytes may contain zeros, at which a plain C string
  // would end.
  chosen.Data.Data = std::string(p.Bytes.constData(), static_cast<size_t>(p.Bytes.size()));
  chosen.NaturalSize = {p.NaturalSize.width(), p.NaturalSize.height()};
  return chosen;
}

std::optional<ChosenPicture> ChoosePicture(Dialogs& dialogs, QWidget* parent) {
  const std::optional<QString> path = dialogs.OpenPictureFileName(parent, PictureDialogOptions());
  if (!path) return std::nullopt;
  QString error;
  std::optional<ChosenPicture> chosen = ReadPictureFile(*path, &error);
  if (!chosen) dialogs.ShowError(parent, error);
  return chosen;
}

std::optional<ObjectId> InsertPictureFromFile(Dialogs& dialogs, DocumentModel& model, QWidget* parent, QPoint scroll) {
  model.MarkChanged(DocumentModel::MarkingCommand::PictureCommand);
  std::optional<ChosenPicture> chosen = ChoosePicture(dialogs, parent);
  if (!chosen) return std::nullopt;
  PictureRecord picture = NewPictureRecord(std::move(chosen->Data), chosen->NaturalSize, model.Doc().ZoomFactor);
  // Records hold page positions; the view may be scrolled.
  picture.Left += scroll.x();
  // With the view scrolled down by 300, a Top of 50 becomes 350 on the page.
  picture.Top += scroll.y();
  return model.InsertPicture(picture);
}

bool ReplacePictureFromFile(Dialogs& dialogs, DocumentModel& model, QWidget* parent, ObjectId picture) {
  // The id is checked before the dialog opens, so one that names no picture asks the user nothing
  // and marks nothing.
  const std::optional<ObjectRef> ref = model.Find(picture);
  if (!ref || ref->Kind != ObjectKind::Picture) return false;
  const std::optional<QString> path = dialogs.OpenPictureFileName(parent, PictureDialogOptions());
  if (!path) return false;
  // Marked only once a file is chosen: cancelling leaves the mark alone, unlike in
  // InsertPictureFromFile, but an unreadable file still marks the document.
  model.MarkChanged(DocumentModel::MarkingCommand::PictureCommand);
  QString error;
  std::optional<ChosenPicture> chosen = ReadPictureFile(*path, &error);
  if (!chosen) {
    dialogs.ShowError(parent, error);
    return false;
  }
  return model.ReplacePictureImage(picture, chosen->Data, chosen->NaturalSize);
}
