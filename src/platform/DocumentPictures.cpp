/*
 * Decodes the document's pictures on demand and charges their pixels to one shared budget. Image
 * keeps the result of each attempt in decoded_ and the reason for a failure in failures_, which
 * NotDrawn lists. The budget is spent in order of first use, so that order decides which pictures
 * no longer fit.
 */
#include "platform/DocumentPictures.h"

#include <QSet>
#include <algorithm>
#include <cstdio>

#include "editor/FileName.h"

#include "platform/PictureCodec.h"

namespace {
// The pictures told so far while a NotDrawnToStderr lives; null otherwise.
QSet<QString>* told = nullptr;
}  // namespace

// Only one may live at a time: the set is global, and the destructor clears it.
NotDrawnToStderr::NotDrawnToStderr() { told = new QSet<QString>; }
NotDrawnToStderr::~NotDrawnToStderr() {
  delete told;
  told = nullptr;
}

QString PictureName(const Document& doc, std::size_t index) {
  const PictureRecord& r = doc.Pictures[index];
  // Indexed by the picture's class, so the order must follow that enum.
  static const char* const kClasses[] = {"no image", "TBitmap", "TJPEGImage", "TMetafile", "TIcon"};
  QString name = QStringLiteral("picture %1 (%2").arg(index + 1).arg(QLatin1String(kClasses[int(r.Picture.Class)]));
  if (!r.Name.empty()) name += QStringLiteral(", \"%1\"").arg(QString::fromStdString(r.Name));
  return name + QLatin1Char(')');
}

QString BudgetReason(const QString& reason, std::int64_t budget) {
  // With the full single-picture limit available, the picture itself is too large and the reason
  // stands unchanged.
  if (budget >= kMaxPicturePixels || !reason.endsWith(QLatin1String("is too large"))) return reason;
  return reason + QStringLiteral(" for what the document's other pictures leave (%1 of %2 pixels)")
                      .arg(budget)
                      .arg(kMaxDocumentPicturePixels);
}

const CanvasPicture* DocumentPictures::Image(std::size_t index) {
  if (index >= doc_.Pictures.size()) return nullptr;
  auto it = decoded_.find(index);
  if (it == decoded_.end()) {
    const std::int64_t budget = std::max<std::int64_t>(0, kMaxDocumentPicturePixels - pixelsHeld_);
    const PictureCodec::DrawablePicture d =
        PictureCodec::DecodeForDrawing(doc_.Pictures[index].Picture, std::min(kMaxPicturePixels, budget));
    if (!d.Reason.isEmpty()) {
      failures_[index] = BudgetReason(d.Reason, budget);
      const QString line = PictureName(doc_, index) + QStringLiteral(" was not drawn: ") + failures_[index];
      if (told && !told->contains(line)) {
        told->insert(line);
        std::fprintf(stderr, "sektorix: %s\n", EncodeFileName(line).constData());
      }
    }
    // Widened before multiplying: 50000 x 50000 would overflow a 32-bit int.
    pixelsHeld_ += static_cast<std::int64_t>(d.Image.width()) * d.Image.height();
    // Failures are stored too, so they are not decoded again. Map entries stay put, so pointers
    // returned earlier survive later insertions.
    it = decoded_.emplace(index, QtPicture(d.Image)).first;
  }
  return it->second.Image().isNull() ? nullptr : &it->second;
}

QStringList DocumentPictures::NotDrawn() const {
  QStringList lines;
  for (const auto& [index, reason] : failures_) lines << PictureName(doc_, index) + QStringLiteral(": ") + reason;
  return lines;
}
