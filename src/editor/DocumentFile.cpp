#include "editor/DocumentFile.h"

#include "document/DocumentCodec.h"
#include "document/OpenedDocument.h"
#include "editor/FileRead.h"
#include "editor/SafeFile.h"
#include "objects/PageObjects.h"

#include <QDir>

DocumentLoad LoadDocumentFile(const QString& path, const Document& before) {
  const FileReadResult read = ReadRegularFile(path, kMaxDocumentFileBytes);
  if (!read.Bytes) return {OpenedDocument(DocumentDecodeResult{}, before), read.Error};
  const QByteArray& bytes = *read.Bytes;
  const DocumentDecodeResult decoded =
      DecodeDocument(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  if (!decoded)
    return {
        OpenedDocument(decoded, before),
        QStringLiteral("%1 at byte %2").arg(QString::fromStdString(decoded.Error.Reason)).arg(decoded.Error.Offset)};
  DocumentLoad load{OpenedDocument(decoded, before), {}};
  SettleLoadedObjects(load.Doc);  // lines laid out at the zoom the document opens with
  return load;
}

std::optional<QString> WriteDocumentFile(const Document& doc, const QString& path) {
  const std::string bytes = EncodeDocument(doc);
  const FileWriteResult written =
      WriteFileSafely(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (written) return std::nullopt;
  // The program's message first; the system's reason follows, since "Stream
  // write error" alone does not say that the disk is full.
  const QString message = written.CouldNotCreate
                              ? QStringLiteral("Cannot create file ") + QDir::toNativeSeparators(path)
                              : QStringLiteral("Stream write error");
  return message + QStringLiteral("\n") + written.Error;
}
