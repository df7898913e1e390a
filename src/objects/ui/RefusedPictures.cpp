/*
 * Gathers the pictures refused during a paint and reports them together from the event loop.
 * Refused filters out repeats and queues a line, the first queued line starts a zero-delay timer,
 * and Tell empties the queue into one message. Replacing the document clears both the queue and
 * the memory of what was told.
 */
#include "objects/ui/RefusedPictures.h"

#include <QLocale>
#include <QTimer>

#include "editor/DocumentModel.h"
#include "platform/DocumentPictures.h"

RefusedPictureNotice::RefusedPictureNotice(DocumentModel& model, std::function<void(const QString&)> tell,
                                           QObject* parent)
    : QObject(parent), model_(model), tell_(std::move(tell)) {
  connect(&model_, &DocumentModel::documentReplaced, this, [this] {
    told_.clear();
    pending_.clear();
  });
}

void RefusedPictureNotice::Refused(const PictureData& picture, const QString& reason) {
  const Document& doc = model_.Doc();
  // The match is by address, so the caller must pass the record inside the document; a copy is
  // ignored.
  std::size_t index = 0;
  while (index < doc.Pictures.size() && &doc.Pictures[index].Picture != &picture) ++index;
  if (index == doc.Pictures.size()) return;  // not a picture of the open document
  if (!told_.emplace(picture.Data.Identity(), reason).second) return;
  QString line = PictureName(doc, index) + QStringLiteral(" was not drawn: ") + reason;
  line[0] = line[0].toUpper();
  // A message box is no thing to open while the page paints.
  if (pending_.isEmpty()) QTimer::singleShot(0, this, &RefusedPictureNotice::Tell);
  pending_ << line;
}

void RefusedPictureNotice::Tell() {
  // The queue is emptied before tell_ runs, so a refusal arriving while the message is open starts
  // a new batch with its own timer.
  const QStringList lines = std::exchange(pending_, {});
  if (!lines.isEmpty() && tell_) tell_(RefusedPicturesText(lines));
}

QString RefusedPicturesText(const QStringList& lines, int shown) {
  QStringList out = lines.mid(0, shown);
  // 12 lines with 10 shown leave 2; with 10 or fewer the rest is zero or negative and no closing
  // line is added.
  const qsizetype rest = lines.size() - shown;
  if (rest == 1) out << QStringLiteral("1 more picture was not drawn.");
  if (rest > 1) out << QStringLiteral("%1 more pictures were not drawn.").arg(QLocale().toString(rest));
  return out.join(QLatin1Char('\n'));
}
