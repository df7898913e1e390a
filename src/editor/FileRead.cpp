/*
 * Reads a whole regular file into memory, up to a size limit. Both public functions run the same
 * template, which opens the file, checks type and size on the open descriptor, reads, and then
 * checks that the end was reached. A failure returns no bytes and leaves its reason in the
 * caller's error string.
 */
#include "editor/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "editor/FileName.h"

namespace {
QString SystemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Closes the descriptor on every way out of ReadInto, the early error returns included.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Reads into a Buffer (QByteArray or std::string) of the file's size.
template <class Buffer>
std::optional<Buffer> ReadInto(const QString& path, qint64 maxBytes, QString& error) {
  Fd f{::open(EncodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (f.fd < 0) {
    error = errno == ENOENT ? QStringLiteral("no such file") : SystemError(errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) {
    error = SystemError(errno);
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    error = QStringLiteral("not a regular file");
    return std::nullopt;
  }
  if (st.st_size > maxBytes) {
    error = QStringLiteral("larger than %1 bytes").arg(maxBytes);
    return std::nullopt;
  }
  Buffer data;
  // The size comes from the file, so a limit set high can still ask for more than memory holds;
  // this becomes an ordinary error.
  try {
    data.resize(static_cast<decltype(data.size())>(st.st_size));
  } catch (const std::bad_alloc&) {
    error = QStringLiteral("out of memory for %1 bytes").arg(st.st_size);
    return std::nullopt;
  }
  std::size_t done = 0;
  while (done < static_cast<std::size_t>(data.size())) {
    // One read may return less than asked: after 4096 of 10000 bytes, the next call asks for 5904
    // at offset 4096.
    const ssize_t n = ::read(f.fd, data.data() + done, static_cast<size_t>(data.size()) - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = SystemError(errno);
      return std::nullopt;
    }
    if (n == 0) break;  // the file shrank: what is there is the file
    done += static_cast<std::size_t>(n);
  }
  data.resize(static_cast<decltype(data.size())>(done));
  // A file that grew since its size was taken would be read only in part.
  char extra;
  // Tries to read one byte past the expected size. Zero means the end of the file and a complete
  // result; an interrupted call is repeated.
  for (;;) {
    const ssize_t n = ::read(f.fd, &extra, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = SystemError(errno);
      return std::nullopt;
    }
    if (n > 0) {
      error = QStringLiteral("the file grew while it was read");
      return std::nullopt;
    }
    break;
  }
  return data;
}
}  // namespace

FileReadResult ReadRegularFile(const QString& path, qint64 maxBytes) {
  FileReadResult result;
  result.Bytes = ReadInto<QByteArray>(path, maxBytes, result.Error);
  return result;
}

SharedFileReadResult ReadRegularFileShared(const QString& path, qint64 maxBytes) {
  SharedFileReadResult result;
  // The string is moved into SharedBytes, so the content isn't held twice.
  if (std::optional<std::string> bytes = ReadInto<std::string>(path, maxBytes, result.Error))
    result.Bytes = SharedBytes(std::move(*bytes));
  return result;
}
