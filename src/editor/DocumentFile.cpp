#include "editor/DocumentFile.h"

#include "document/DocumentCodec.h"
#include "document/OpenedDocument.h"
#include "editor/FileRead.h"
#include "editor/SafeFile.h"
#include "objects/PageObjects.h"

#include <QDir>

DocumentLoad LoadDocumentFile(const QString& path, const Document& before) {
  SharedFileReadResult read = ReadRegularFileShared(path, kMaxDocumentFileBytes);
  if (!read.Bytes) return {OpenedDocument(DocumentDecodeResult{}, before), read.Error};
  DocumentDecodeResult decoded;
  try {
    decoded = DecodeSharedDocument(*read.Bytes);
  } catch (const std::bad_alloc&) {
    return {OpenedDocument(DocumentDecodeResult{}, before), QStringLiteral("out of memory")};
  }
  // The pictures' bytes are slices of the file's buffer: the document holds
  // the file once, and the buffer goes with its last picture.
  read.Bytes.reset();
  if (!decoded) {
    const QString reason =
        QStringLiteral("%1 at byte %2").arg(QString::fromStdString(decoded.Error.Reason)).arg(decoded.Error.Offset);
    return {OpenedDocument(std::move(decoded), before), reason};
  }
  DocumentLoad load{OpenedDocument(std::move(decoded), before), {}};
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
