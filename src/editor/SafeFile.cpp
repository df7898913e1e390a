#include "editor/SafeFile.h"

#include <unistd.h>

#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace {
// Bytes a filesystem has taken into its cache can still fail to reach the
// disk (network filesystems and quotas may say so only here). A filesystem
// that cannot sync is no failure. Empty when all is well.
QString SyncError(int fd) {
  if (fd < 0 || ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP) return {};
  return QString::fromLocal8Bit(std::strerror(errno));
}
}  // namespace

FileWriteResult WriteFileSafely(const QString& path, QByteArrayView bytes, InPlaceFallback fallback) {
  QSaveFile f(path);
  f.setDirectWriteFallback(fallback == InPlaceFallback::Allowed);
  if (!f.open(QIODevice::WriteOnly)) return {false, f.errorString(), true};
  // commit() can report success although the last buffered bytes never got
  // written (a full disk shows only in error()), so everything is flushed and
  // checked before the file is put in place.
  QString reason;
  errno = 0;
  if (f.write(bytes.data(), bytes.size()) != bytes.size() || !f.flush() || f.error() != QFileDevice::NoError) {
    // Qt leaves the text empty for some failed writes; the system still
    // says why (a full disk, a file too large).
    const int cause = errno;
    reason = !f.errorString().isEmpty() && f.errorString() != QStringLiteral("Unknown error") ? f.errorString()
             : cause != 0 ? QString::fromLocal8Bit(std::strerror(cause))
                          : QStringLiteral("Unknown error");
  } else
    reason = SyncError(f.handle());
  if (!reason.isEmpty()) {
    f.cancelWriting();
    return {false, reason};
  }
  if (!f.commit()) return {false, f.errorString()};
  return {true, {}};
}
