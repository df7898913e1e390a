/*
 * Reads a file within the size limit, decodes it and lets OpenedDocument settle which document
 * results.
 */
#include "document/DocumentFile.h"

#include "document/DocumentCodec.h"
#include "document/OpenedDocument.h"
#include "platform/FileRead.h"

DocumentLoad LoadDocumentFile(const QString& path, const Document& before) {
  const FileReadResult read = ReadRegularFile(path, kMaxDocumentFileBytes);
  // An empty decode result takes the failed read through OpenedDocument just as a failed decode
  // goes.
  if (!read.Bytes) return {OpenedDocument(DocumentDecodeResult{}, before), read.Error};
  const QByteArray& bytes = *read.Bytes;
  const DocumentDecodeResult decoded =
      DecodeDocument(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  QString error;
  if (!decoded)
    error = QStringLiteral("%1 at byte %2").arg(QString::fromStdString(decoded.Error.Reason)).arg(decoded.Error.Offset);
  return {OpenedDocument(decoded, before), error};
}
