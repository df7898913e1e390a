#include "editor/SafeFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include <QCryptographicHash>

#include "editor/FileName.h"

namespace {
// The check of bytes read back catches what went wrong on the way to the
// disk, not an adversary: a fast digest does.
constexpr auto kCheckHash = QCryptographicHash::Md5;

QString SystemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { Close(); }
  int get() const { return fd_; }
  // The error of close() itself (a network filesystem may report a failed
  // write only here), 0 when fine.
  int Close() {
    if (fd_ < 0) return 0;
    const int r = ::close(fd_);
    fd_ = -1;
    return r == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Writes every byte at offset; 0 or the system's error code.
int WriteAt(int fd, const char* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, size, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    data += n, size -= static_cast<std::size_t>(n), offset += n;
  }
  return 0;
}

// Bytes a filesystem has taken into its cache can still fail to reach the
// disk (network filesystems and quotas may say so only here). A filesystem
// that cannot sync is no failure.
int Sync(int fd) { return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno; }

// The content's pieces written one after another into an open file from its
// start; the first error is kept, and a digest of the bytes where they are
// to be checked later.
class FdSink final : public FileSink {
 public:
  FdSink(int fd, bool digest) : fd_(fd), digest_(digest), hash_(kCheckHash) {}
  bool Append(QByteArrayView bytes) override {
    if (error_) return false;
    error_ = WriteAt(fd_, bytes.data(), static_cast<std::size_t>(bytes.size()), at_);
    if (error_) return false;
    at_ += bytes.size();
    if (digest_) hash_.addData(bytes);
    return true;
  }
  int Error() const { return error_; }
  off_t Size() const { return at_; }
  QByteArray Digest() const { return hash_.result(); }

 private:
  int fd_;
  bool digest_;
  QCryptographicHash hash_;
  int error_ = 0;
  off_t at_ = 0;
};

// Whether a write failed (the system's error code) or the content gave up.
struct Written {
  int Error = 0;
  bool GaveUp = false;
  explicit operator bool() const { return Error == 0 && !GaveUp; }
};

// Puts the whole content into the open file from its start and cuts the file
// to its length, all on disk.
Written WriteContent(FdSink& sink, int fd, const FileContent& content) {
  const bool whole = content(sink);
  if (sink.Error()) return {sink.Error()};
  if (!whole) return {0, true};
  if (::ftruncate(fd, sink.Size()) != 0) return {errno};
  return {Sync(fd)};
}

// Copies every byte of one open file into another, from their starts.
int CopyFile(int from, int to, off_t size) {
  std::vector<char> buffer(1 << 20);
  for (off_t at = 0; at < size;) {
    const ssize_t n = ::pread(from, buffer.data(), buffer.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;  // the file shrank under us
    if (const int e = WriteAt(to, buffer.data(), static_cast<std::size_t>(n), at)) return e;
    at += n;
  }
  if (::ftruncate(to, size) != 0) return errno;
  return Sync(to);
}

// Whether the open file holds size bytes of this digest.
bool Holds(int fd, off_t size, const QByteArray& digest) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size != size) return false;
  QCryptographicHash hash(kCheckHash);
  std::vector<char> buffer(1 << 20);
  for (off_t at = 0; at < size;) {
    const ssize_t n = ::pread(fd, buffer.data(), buffer.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    hash.addData(QByteArrayView(buffer.data(), n));
    at += n;
  }
  return hash.result() == digest;
}

QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}
QByteArray BaseOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A file of its own in folder, named after base; its name is put into name.
Fd MakeFile(const QByteArray& folder, const QByteArray& base, const QByteArray& suffix, QByteArray& name) {
  name = folder + '/' + base + ".XXXXXX" + suffix;
  return Fd(::mkostemps(name.data(), static_cast<int>(suffix.size()), O_CLOEXEC));
}

// Folders where the copies of a file updated in place may go, best first:
// one on the same filesystem as the file if there is one, else any that
// takes new files.
std::optional<QByteArray> SpareFolder(dev_t device) {
  std::vector<QByteArray> candidates;
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) candidates.emplace_back(run);
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
    candidates.push_back(QByteArray(cache) + "/sektorix");
  else if (const char* home = std::getenv("HOME"); home && *home)
    candidates.push_back(QByteArray(home) + "/.cache/sektorix");
  const char* tmp = std::getenv("TMPDIR");
  candidates.emplace_back(tmp && *tmp ? tmp : "/tmp");
  std::optional<QByteArray> any;
  for (const QByteArray& c : candidates) {
    ::mkdir(FolderOf(c).constData(), 0700);
    ::mkdir(c.constData(), 0700);
    struct stat st {};
    if (::stat(c.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || ::access(c.constData(), W_OK | X_OK) != 0) continue;
    if (st.st_dev == device) return c;
    if (!any) any = c;
  }
  return any;
}

// The new file gets the old one's owner and group where the user may give
// them (root may; others may keep only their own groups); else it is the
// user's.
void KeepOwner(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) return;
}

// Another instance may be writing the same file in place: wait for it, but
// not for ever (a lock can be held by a program that hangs).
bool LockFile(int fd) {
  for (int tries = 0; tries < 200; ++tries) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return true;  // no locks here: go on without
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

FileWriteResult GaveUp() { return {false, QStringLiteral("the content could not be made"), false, true}; }

FileWriteResult WriteInPlace(const QByteArray& target, const FileContent& content) {
  Fd file(::open(target.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) return {false, SystemError(errno), true};
  struct stat st {};
  if (::fstat(file.get(), &st) != 0) return {false, SystemError(errno), true};
  if (!S_ISREG(st.st_mode)) return {false, QStringLiteral("not a regular file"), true};
  if (!LockFile(file.get())) return {false, QStringLiteral("another program is writing the file"), true};
  if (::fstat(file.get(), &st) != 0) return {false, SystemError(errno), true};  // as the lock holder left it
  const std::optional<QByteArray> spare = SpareFolder(st.st_dev);
  if (!spare) return {false, QStringLiteral("no folder takes the copies that writing in place needs"), true};
  const QByteArray base = BaseOf(target);

  // The new bytes complete and checked somewhere else first, so that they
  // exist whole whatever happens to the file; the file then takes them from
  // there, so that the content is made once.
  QByteArray newName, oldName;
  Fd fresh = MakeFile(*spare, base, ".new", newName);
  if (fresh.get() < 0) return {false, SystemError(errno)};
  FdSink sink(fresh.get(), true);
  const Written made = WriteContent(sink, fresh.get(), content);
  int e = made.Error;
  if (made && !Holds(fresh.get(), sink.Size(), sink.Digest())) e = EIO;
  if (made && !e) e = fresh.Close();
  if (!made || e) {
    ::unlink(newName.constData());
    return made.GaveUp ? GaveUp() : FileWriteResult{false, SystemError(e)};
  }
  const off_t newSize = sink.Size();
  Fd checked(::open(newName.constData(), O_RDONLY | O_CLOEXEC));
  if (checked.get() < 0) {
    e = errno;
    ::unlink(newName.constData());
    return {false, SystemError(e)};
  }
  // Then the old bytes, so that they can be put back.
  Fd old = MakeFile(*spare, base, ".old", oldName);
  e = old.get() < 0 ? errno : CopyFile(file.get(), old.get(), st.st_size);
  if (e) {
    if (old.get() >= 0) ::unlink(oldName.constData());
    ::unlink(newName.constData());
    return {false, SystemError(e)};
  }
  const auto removeCopies = [&] {
    ::unlink(oldName.constData());
    ::unlink(newName.constData());
  };
  e = CopyFile(checked.get(), file.get(), newSize);
  if (!e) e = file.Close();
  if (!e) {
    removeCopies();
    return {true, {}};
  }
  if (CopyFile(old.get(), file.get(), st.st_size) == 0) {
    removeCopies();
    return {false, SystemError(e)};
  }
  return {false, SystemError(e) + QStringLiteral("\nThe old file is kept in %1 and the new one in %2")
                                      .arg(DecodeFileName(oldName), DecodeFileName(newName))};
}
}  // namespace

FileWriteResult WriteFileSafely(const QString& path, QByteArrayView bytes, InPlaceFallback fallback) {
  return WriteFileSafely(
      path,
      [bytes](FileSink& sink) {
        sink.Append(bytes);
        return true;
      },
      fallback);
}

FileWriteResult WriteFileSafely(const QString& path, const FileContent& content, InPlaceFallback fallback) {
  QByteArray target = EncodeFileName(path);
  if (target.isEmpty()) return {false, SystemError(ENOENT), true};
  // A symbolic link stays: the file it names gets the new bytes.
  struct stat st {};
  if (::lstat(target.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char real[PATH_MAX];
    if (::realpath(target.constData(), real)) target = real;
  }
  const bool exists = ::stat(target.constData(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return {false, QStringLiteral("not a regular file"), true};
  const bool inPlaceAllowed = exists && fallback == InPlaceFallback::Allowed;
  // Replacing one name of a file with several would part it from the others.
  if (inPlaceAllowed && st.st_nlink > 1) return WriteInPlace(target, content);

  QByteArray tempName;
  Fd temp = MakeFile(FolderOf(target), BaseOf(target), {}, tempName);
  if (temp.get() < 0) {
    const int e = errno;
    if ((e == EACCES || e == EPERM) && inPlaceAllowed) return WriteInPlace(target, content);
    return {false, SystemError(e), true};
  }
  ::fchmod(temp.get(), exists ? st.st_mode & 07777 : NewFileMode());
  if (exists) KeepOwner(temp.get(), st);
  FdSink sink(temp.get(), false);
  const Written made = WriteContent(sink, temp.get(), content);
  int e = made.Error;
  if (made && !e) e = temp.Close();
  if (made && !e && ::rename(tempName.constData(), target.constData()) != 0) e = errno;
  if (!made || e) {
    ::unlink(tempName.constData());
    return made.GaveUp ? GaveUp() : FileWriteResult{false, SystemError(e)};
  }
  // The new name itself on disk too.
  if (Fd folder(::open(FolderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); folder.get() >= 0)
    Sync(folder.get());
  return {true, {}};
}
