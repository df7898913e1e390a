#pragma once
// Telling the user which pictures the page could not draw. The page decodes
// a picture when it first comes into view, so a refusal (past the pixels the
// document's pictures may hold, or bytes that do not decode) is found while
// painting; it is told after the paint, in one message box for all that were
// found together, and each picture once while the document is open, however
// often it is painted, renumbered or rebuilt.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <set>
#include <utility>

#include "document/ObjectRecords.h"

class DocumentModel;

class RefusedPictureNotice : public QObject {
 public:
  // `tell` shows the message; a new or opened document tells again.
  RefusedPictureNotice(DocumentModel& model, std::function<void(const QString&)> tell, QObject* parent);

  // The picture whose bytes `picture` holds, a record of the open document,
  // was not drawn, for `reason`.
  void Refused(const PictureData& picture, const QString& reason);

 private:
  void Tell();

  DocumentModel& model_;
  std::function<void(const QString&)> tell_;
  std::set<std::pair<const void*, QString>> told_;  // by the bytes held, not the place, which changes
  QStringList pending_;
};

// The message for pictures not drawn, each line "Picture 3 (TBitmap) was not
// drawn: ..."; past `shown` lines, the number of the rest.
QString RefusedPicturesText(const QStringList& lines, int shown = 10);
