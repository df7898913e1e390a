#pragma once
#include <QPoint>
// Pictures from files: Insert Picture and a picture's Properties. Both run
// the picture-open dialog (a fresh, empty file name each time) and read the
// chosen file by its extension; a file that cannot be read shows the
// reader's error in the standard error box and leaves the page and the
// picture as they were.
#include <optional>

#include "core/GdiTypes.h"
#include "document/ObjectRecords.h"
#include "objects/ObjectGeometry.h"

class Dialogs;
class DocumentModel;
class QString;
class QWidget;

struct ChosenPicture {
  PictureData Data;  // the file's bytes and image class, kept as read
  TSize NaturalSize;
};

// Reads a picture file; the error text for the error box when it cannot be
// read.
std::optional<ChosenPicture> ReadPictureFile(const QString& path, QString* error);

// The picture-open dialog and the reading of the chosen file; nothing when
// the user cancels or the file cannot be read (the error has been shown).
std::optional<ChosenPicture> ChoosePicture(Dialogs& dialogs, QWidget* parent);

// Insert Picture after the tool has gone back to Select: the document counts
// as changed even when the user cancels; the new picture goes to (50, 50) of
// the visible page at its natural size times the zoom. Its id, or nothing.
// `scroll` is the page view's scroll position: the picture comes 50 pixels
// from the top left corner of the part of the page on view.
std::optional<ObjectId> InsertPictureFromFile(Dialogs& dialogs, DocumentModel& model, QWidget* parent,
                                              QPoint scroll = {});

// Properties of a picture: its image replaced and its box back to the new
// image's natural size at the zoom, its place kept. False when cancelled,
// unreadable or the id names no picture of the document.
bool ReplacePictureFromFile(Dialogs& dialogs, DocumentModel& model, QWidget* parent, ObjectId picture);
