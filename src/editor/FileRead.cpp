#include "editor/FileRead.h"

#include <QFile>
#include <QFileInfo>

FileReadResult ReadRegularFile(const QString& path, qint64 maxBytes) {
  const QFileInfo info(path);
  if (!info.exists()) return {std::nullopt, QStringLiteral("no such file")};
  if (!info.isFile()) return {std::nullopt, QStringLiteral("not a regular file")};
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {std::nullopt, f.errorString()};
  if (f.size() > maxBytes) return {std::nullopt, QStringLiteral("larger than %1 bytes").arg(maxBytes)};
  // Read with the bound as well: the file may grow after its size was taken.
  QByteArray data = f.read(maxBytes + 1);
  if (f.error() != QFileDevice::NoError) return {std::nullopt, f.errorString()};
  if (data.size() > maxBytes) return {std::nullopt, QStringLiteral("larger than %1 bytes").arg(maxBytes)};
  return {std::move(data), {}};
}
