#include "editor/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "editor/FileName.h"

namespace {
QString SystemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};
}  // namespace

FileReadResult ReadRegularFile(const QString& path, qint64 maxBytes) {
  Fd f{::open(EncodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (f.fd < 0) return {std::nullopt, errno == ENOENT ? QStringLiteral("no such file") : SystemError(errno)};
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return {std::nullopt, SystemError(errno)};
  if (!S_ISREG(st.st_mode)) return {std::nullopt, QStringLiteral("not a regular file")};
  const QString tooLarge = QStringLiteral("larger than %1 bytes").arg(maxBytes);
  if (st.st_size > maxBytes) return {std::nullopt, tooLarge};
  QByteArray data;
  try {
    data.resize(static_cast<qsizetype>(st.st_size));
  } catch (const std::bad_alloc&) {
    return {std::nullopt, QStringLiteral("out of memory for %1 bytes").arg(st.st_size)};
  }
  qsizetype done = 0;
  while (done < data.size()) {
    const ssize_t n = ::read(f.fd, data.data() + done, static_cast<size_t>(data.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {std::nullopt, SystemError(errno)};
    if (n == 0) break;  // the file shrank: what is there is the file
    done += n;
  }
  data.truncate(done);
  // A file that grew since its size was taken would be read only in part.
  char extra;
  for (;;) {
    const ssize_t n = ::read(f.fd, &extra, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {std::nullopt, SystemError(errno)};
    if (n > 0) return {std::nullopt, QStringLiteral("the file grew while it was read")};
    break;
  }
  return {std::move(data), {}};
}
