#include "editor/SafeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "support/ChildProcess.h"

namespace {
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
void Put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}
ino_t Inode(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}
}  // namespace

TEST(WriteFileSafely, ReplacesAFileWholeThroughANewOne) {
  QTemporaryDir dir;
  const QString path = dir.filePath("t.txt");
  ASSERT_TRUE(WriteFileSafely(path, "first"));
  EXPECT_EQ(ReadAll(path), "first");

  // The new bytes go into a file of their own that takes the old one's place.
  const ino_t before = Inode(path);
  const FileWriteResult r = WriteFileSafely(path, QByteArray(100000, 'x'));
  EXPECT_TRUE(r.Ok);
  EXPECT_TRUE(r.Error.isEmpty());
  EXPECT_EQ(ReadAll(path), QByteArray(100000, 'x'));
  EXPECT_NE(Inode(path), before);

  ASSERT_TRUE(WriteFileSafely(path, ""));
  EXPECT_EQ(ReadAll(path), "");
  EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"t.txt"});
}

TEST(WriteFileSafely, FailuresGiveTheReasonAndLeaveEverythingAsItWas) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir("folder");
  Put(dir.filePath("folder/inside"), "untouched");
  Put(dir.filePath("plain"), "plain");
  for (const QString& target : {dir.filePath("no/such/t.txt"), dir.filePath("folder"), dir.filePath("plain/t.txt")}) {
    SCOPED_TRACE(target.toStdString());
    const FileWriteResult r = WriteFileSafely(target, "new");
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Error.isEmpty());
  }
  EXPECT_EQ(ReadAll(dir.filePath("folder/inside")), "untouched");
  EXPECT_EQ(ReadAll(dir.filePath("plain")), "plain");
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"folder", "plain"}));
}

TEST(WriteFileSafely, OnAFullDiskTheOldFileSurvivesAndNoTemporaryFileStays) {
  QTemporaryDir dir;
  const QString disk = dir.filePath("disk");
  ASSERT_TRUE(QDir().mkpath(disk));
  const QByteArray old = "old table\r\n";
  const FullDiskRun run = RunOnFullDisk(
      disk, [&] { Put(disk + "/old.txt", old); },
      [&](Findings& f) {
        const std::vector<std::string> before = FolderEntries(disk);
        // A few bytes stay in the write buffer until the very end, where a
        // failure is easiest to miss; many bytes fail on the way.
        for (const QByteArray& bytes : {QByteArray("new\r\n"), QByteArray(100000, 'n')}) {
          for (const char* name : {"/old.txt", "/new.txt"}) {
            const std::string what = std::string(name) + " with " + std::to_string(bytes.size()) + " bytes: ";
            const FileWriteResult r = WriteFileSafely(disk + name, bytes);
            f.Check(!r.Ok, what + "reported success");
            f.Check(r.Error == "No space left on device" || r.Error == "File too large",
                    what + "reason " + r.Error.toStdString());
            f.Check(FolderEntries(disk) == before, what + "the folder changed");
          }
        }
        f.Check(ReadAll(disk + "/old.txt") == old, "the old file changed");
      });
  RecordProperty("full_disk", run.How);
  std::printf("full disk made by %s\n", run.How.c_str());
  EXPECT_EQ(run.Findings, "");
}

// A folder where the user may change a file but may create none (a shared
// folder): the file is written in place. Everywhere else the safe path with
// its temporary file is kept. Needs a user without root rights, who obeys
// the permissions.
TEST(WriteFileSafely, AFolderThatForbidsNewFilesIsWrittenInPlace) {
  const PlainUser user = FindPlainUser();
  if (!user.Found) GTEST_SKIP() << "running as root and there is no user \"nobody\" to drop to";
  QTemporaryDir dir;
  const QString locked = dir.filePath("locked"), open = dir.filePath("open");
  ASSERT_TRUE(QDir().mkpath(locked) && QDir().mkpath(open));
  Put(locked + "/t.txt", "old bytes that are longer than the new ones");
  Put(open + "/t.txt", "old");
  for (const QString& p : {dir.path(), open, locked, locked + "/t.txt", open + "/t.txt"})
    ASSERT_EQ(::chown(QFile::encodeName(p).constData(), user.Uid, user.Gid), 0);
  ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
  ::chmod(QFile::encodeName(locked).constData(), 0555);

  const std::string findings = RunAsUser(user, [&](Findings& f) {
    const ino_t lockedInode = Inode(locked + "/t.txt"), openInode = Inode(open + "/t.txt");
    const FileWriteResult inPlace = WriteFileSafely(locked + "/t.txt", "new");
    f.Check(inPlace.Ok, "in place: " + inPlace.Error.toStdString());
    f.Check(ReadAll(locked + "/t.txt") == "new", "in place: wrong bytes");
    f.Check(Inode(locked + "/t.txt") == lockedInode, "in place: the file was replaced");
    f.Check(FolderEntries(locked) == std::vector<std::string>{"t.txt"}, "in place: the folder changed");

    // The program's own files are never written in place.
    const FileWriteResult refused = WriteFileSafely(locked + "/t.txt", "again", InPlaceFallback::Refused);
    f.Check(!refused.Ok && refused.Error.contains("Permission denied"), "refused: " + refused.Error.toStdString());
    f.Check(ReadAll(locked + "/t.txt") == "new", "refused: the file changed");

    const FileWriteResult created = WriteFileSafely(locked + "/new.txt", "new");
    f.Check(!created.Ok && created.Error.contains("Permission denied"),
            "a new file in the locked folder: " + created.Error.toStdString());
    f.Check(FolderEntries(locked) == std::vector<std::string>{"t.txt"}, "a new file: the folder changed");

    const FileWriteResult safe = WriteFileSafely(open + "/t.txt", "new");
    f.Check(safe.Ok && ReadAll(open + "/t.txt") == "new", "open folder: " + safe.Error.toStdString());
    f.Check(Inode(open + "/t.txt") != openInode, "open folder: written in place");
  });
  ::chmod(QFile::encodeName(locked).constData(), 0755);
  EXPECT_EQ(findings, "");
}

namespace {
// A folder where a plain user may change t.sek but create no file, and a
// spare folder of theirs where the copies of a write in place go.
struct LockedFolder {
  PlainUser user = FindPlainUser();
  QTemporaryDir dir;
  QString locked = dir.filePath("locked"), spare = dir.filePath("spare"), target = locked + "/t.sek";

  // Makes the folders (locked where it lies, perhaps on a disk mounted
  // later) and gives them to the user.
  void Prepare(const QByteArray& old) const {
    QDir().mkpath(locked);
    QDir().mkpath(spare);
    Put(target, old);
    for (const QString& p : {dir.path(), spare, locked, target})
      (void)!::chown(QFile::encodeName(p).constData(), user.Uid, user.Gid);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    ::chmod(QFile::encodeName(locked).constData(), 0555);
  }
  // In a child: become the user, whose copies go to the spare folder.
  bool Become() const {
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("XDG_CACHE_HOME", "/proc/no-cache-here", 1);
    ::setenv("TMPDIR", QFile::encodeName(spare).constData(), 1);
    return DropRootRights(user);
  }
  ~LockedFolder() { ::chmod(QFile::encodeName(locked).constData(), 0755); }
};

QByteArray Pattern(qsizetype size, char c) { return QByteArray(size, c); }
}  // namespace

// Where the file can only be written in place, a full disk part way through
// must not cost the old document: its bytes are put back.
TEST(WriteFileSafely, InPlaceOnAFullDiskTheOldBytesArePutBack) {
  LockedFolder f;
  if (!f.user.Found) GTEST_SKIP() << "running as root and there is no user \"nobody\" to drop to";
  const QString disk = f.dir.filePath("disk");
  ASSERT_TRUE(QDir().mkpath(disk));
  f.locked = disk + "/locked", f.target = f.locked + "/t.sek";
  const QByteArray old = Pattern(8192, 'o');
  const FullDiskRun run = RunOnFullDisk(
      disk, [&] { f.Prepare(old); },
      [&](Findings& found) {
        if (!f.Become()) return found.Check(false, "could not drop root rights");
        for (const qsizetype size : {qsizetype(5), qsizetype(100000)}) {
          const std::string what = std::to_string(size) + " bytes: ";
          const FileWriteResult r = WriteFileSafely(f.target, Pattern(size, 'n'));
          // Fewer bytes than the file had fit on a full disk; more do not.
          if (size < old.size() && r.Ok) {
            found.Check(ReadAll(f.target) == Pattern(size, 'n'), what + "wrong bytes");
            Put(f.target, old);
            continue;
          }
          found.Check(!r.Ok, what + "reported success");
          found.Check(r.Error.startsWith("No space left on device") || r.Error.startsWith("File too large"),
                      what + "reason " + r.Error.toStdString());
          found.Check(ReadAll(f.target) == old, what + "the old bytes are lost");
        }
        found.Check(FolderEntries(f.locked) == std::vector<std::string>{"t.sek"}, "the locked folder changed");
        found.Check(FolderEntries(f.spare).empty(), "copies were left in the spare folder");
      });
  std::printf("full disk made by %s\n", run.How.c_str());
  EXPECT_EQ(run.Findings, "");
}

// A kill at any moment of a write in place leaves the old document whole:
// in the file, or where the file was caught half written, in its copy.
TEST(WriteFileSafely, AKillDuringAWriteInPlaceLeavesTheOldBytesWhole) {
  LockedFolder f;
  if (!f.user.Found) GTEST_SKIP() << "running as root and there is no user \"nobody\" to drop to";
  const QByteArray old = Pattern(24 << 20, 'o'), fresh = Pattern(32 << 20, 'n');
  f.Prepare(old);
  const auto save = [&] {
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (f.Become()) WriteFileSafely(f.target, fresh);
      ::_exit(0);
    }
    return pid;
  };
  // How long a whole write takes here, to spread the kills over it.
  QElapsedTimer clock;
  clock.start();
  int status = 0;
  ::waitpid(save(), &status, 0);
  const qint64 whole = std::max<qint64>(clock.elapsed(), 10);
  ASSERT_EQ(ReadAll(f.target), fresh);

  int caughtHalfWritten = 0;
  const int kTrials = 24;
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    Put(f.target, old);
    QDir(f.spare).removeRecursively();
    QDir().mkpath(f.spare);
    (void)!::chown(QFile::encodeName(f.spare).constData(), f.user.Uid, f.user.Gid);
    const pid_t pid = save();
    if (trial % 2 == 0) {
      ::usleep(static_cast<useconds_t>(whole * 1000 * trial / kTrials));
    } else {
      // The moment the file itself begins to change, the hardest to survive.
      QFile watch(f.target);
      watch.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
      char first = 'o';
      QElapsedTimer waited;
      waited.start();
      while (first == 'o' && !waited.hasExpired(whole * 4)) {
        watch.seek(0);
        watch.read(&first, 1);
      }
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    const QByteArray now = ReadAll(f.target);
    if (now == old || now == fresh) continue;
    ++caughtHalfWritten;
    bool oldKept = false;
    for (const std::string& name : FolderEntries(f.spare))
      if (name.ends_with(".old") && ReadAll(f.spare + "/" + QString::fromStdString(name)) == old) oldKept = true;
    EXPECT_TRUE(oldKept) << "the file holds " << now.size() << " bytes of neither, and no copy of the old ones";
  }
  std::printf("%d of %d kills caught the file half written; a whole write took %lld ms\n", caughtHalfWritten, kTrials,
              static_cast<long long>(whole));
}

// Two instances saving the same file in place at once: one whole document
// wins, never a mix of both.
TEST(WriteFileSafely, TwoWritesInPlaceAtOnceLeaveOneWholeFile) {
  LockedFolder f;
  if (!f.user.Found) GTEST_SKIP() << "running as root and there is no user \"nobody\" to drop to";
  const QByteArray a = Pattern(4 << 20, 'a'), b = Pattern(3 << 20, 'b');
  f.Prepare("old");
  for (int round = 0; round < 20; ++round) {
    pid_t pids[2];
    for (int i = 0; i < 2; ++i) {
      pids[i] = ::fork();
      if (pids[i] == 0) ::_exit(f.Become() && WriteFileSafely(f.target, i == 0 ? a : b) ? 0 : 1);
    }
    int failures = 0;
    for (pid_t pid : pids) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      failures += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    const QByteArray now = ReadAll(f.target);
    ASSERT_TRUE(now == a || now == b) << "round " << round << ": a mix of " << now.size() << " bytes";
    ASSERT_EQ(failures, 0) << "round " << round;
  }
}

// Saving through one name of a file with several keeps them one file; what
// is not a regular file (a FIFO, a device behind a link) is never replaced.
TEST(WriteFileSafely, KeepsHardLinksAndReplacesOnlyRegularFiles) {
  QTemporaryDir dir;
  const QString a = dir.filePath("a.sek"), b = dir.filePath("b.sek"), spare = dir.filePath("spare");
  QDir().mkpath(spare);
  Put(a, "old");
  ASSERT_EQ(::link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
  const std::string linked = RunInChild([&](Findings& found) {
    ::setenv("TMPDIR", QFile::encodeName(spare).constData(), 1);
    ::setenv("XDG_CACHE_HOME", "/proc/no-cache-here", 1);
    ::unsetenv("XDG_RUNTIME_DIR");
    const ino_t inode = Inode(a);
    const FileWriteResult r = WriteFileSafely(a, "new bytes");
    found.Check(r.Ok, "failed: " + r.Error.toStdString());
    found.Check(ReadAll(b) == "new bytes", "the other name kept the old document");
    found.Check(Inode(a) == inode && Inode(b) == inode, "the names are no longer one file");
    found.Check(FolderEntries(spare).empty(), "copies were left behind");
  });
  EXPECT_EQ(linked, "");

  const QString fifo = dir.filePath("fifo.sek"), device = dir.filePath("null"), link = dir.filePath("link.bmp");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  std::vector<QString> targets{fifo, dir.path()};
  // A device node of our own (a copy of the null device), so that the
  // system's is never at stake.
  if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
      ::symlink("null", QFile::encodeName(link).constData()) == 0)
    targets.push_back(link);
  for (const QString& target : targets) {
    SCOPED_TRACE(target.toStdString());
    const FileWriteResult r = WriteFileSafely(target, "new");
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(r.CouldNotCreate);
    EXPECT_EQ(r.Error, "not a regular file");
  }
  struct stat st {};
  EXPECT_TRUE(::lstat(QFile::encodeName(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
  if (targets.size() > 2) EXPECT_TRUE(::lstat(QFile::encodeName(device).constData(), &st) == 0 && S_ISCHR(st.st_mode));
}

namespace {
// A content of size bytes handed over in pieces of pieceSize, that counts
// the pieces it was refused and stops at the first.
struct Pieces {
  qsizetype size, pieceSize;
  int refused = 0;
  QByteArray Whole() const {
    QByteArray whole(size, '\0');
    for (qsizetype i = 0; i < size; ++i) whole[i] = static_cast<char>('a' + i % 23);
    return whole;
  }
  FileContent Content() {
    return [this](FileSink& sink) {
      const QByteArray whole = Whole();
      for (qsizetype at = 0; at < size; at += pieceSize) {
        if (!sink.Append(QByteArrayView(whole).sliced(at, std::min(pieceSize, size - at)))) {
          ++refused;
          break;
        }
      }
      return true;
    };
  }
};

// In a child: the copies of writes in place go to spare.
void UseSpareFolder(const QString& spare) {
  ::setenv("TMPDIR", QFile::encodeName(spare).constData(), 1);
  ::setenv("XDG_CACHE_HOME", "/proc/no-cache-here", 1);
  ::unsetenv("XDG_RUNTIME_DIR");
}
}  // namespace

// A file made in pieces is the same file as its bytes written whole, whether
// it is new, replaced through a temporary file or written in place (a hard
// link); a content that gives up leaves everything as it was.
TEST(WriteFileSafely, AFileWrittenInPiecesIsTheSameAsOneWrittenWhole) {
  QTemporaryDir dir;
  const QString spare = dir.filePath("spare"), disk = dir.filePath("disk");
  QDir().mkpath(spare);
  QDir().mkpath(disk);
  Put(disk + "/old.bmp", "old");
  Put(disk + "/linked.bmp", "old linked");
  ASSERT_EQ(
      ::link(QFile::encodeName(disk + "/linked.bmp").constData(), QFile::encodeName(disk + "/other.bmp").constData()),
      0);
  const std::string findings = RunInChild([&](Findings& f) {
    UseSpareFolder(spare);
    for (const char* name : {"/new.bmp", "/old.bmp", "/linked.bmp"}) {
      for (const qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(3 << 20)}) {
        const std::string what = std::string(name) + " of " + std::to_string(size) + " bytes: ";
        Pieces pieces{size, 65521};
        const FileWriteResult r = WriteFileSafely(disk + name, pieces.Content());
        f.Check(r.Ok, what + r.Error.toStdString());
        f.Check(ReadAll(disk + name) == pieces.Whole(), what + "other bytes than the whole");
      }
    }
    f.Check(ReadAll(disk + "/other.bmp") == ReadAll(disk + "/linked.bmp"), "the hard link was parted");

    const std::vector<std::string> before = FolderEntries(disk);
    const QByteArray kept = ReadAll(disk + "/old.bmp"), keptLinked = ReadAll(disk + "/linked.bmp");
    for (const char* name : {"/none.bmp", "/old.bmp", "/linked.bmp"}) {
      const FileWriteResult r = WriteFileSafely(disk + name, [](FileSink& sink) {
        sink.Append("half a picture");
        return false;
      });
      f.Check(!r.Ok && r.ContentGaveUp && !r.CouldNotCreate, std::string(name) + ": a content that gave up");
    }
    f.Check(FolderEntries(disk) == before, "giving up changed the folder");
    f.Check(ReadAll(disk + "/old.bmp") == kept && ReadAll(disk + "/linked.bmp") == keptLinked,
            "giving up changed a file");
    f.Check(FolderEntries(spare).empty(), "copies were left in the spare folder");
  });
  EXPECT_EQ(findings, "");
}

// The disk fills a megabyte into a write of several: the old file stays as
// it was, nothing is left behind, and the content is told to stop.
TEST(WriteFileSafely, ADiskThatFillsPartWayThroughAWriteInPiecesKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString spare = dir.filePath("spare"), disk = dir.filePath("disk");
  QDir().mkpath(spare);
  QDir().mkpath(disk);
  const QByteArray old(200000, 'o');
  Put(disk + "/old.bmp", old);
  Put(disk + "/linked.bmp", old);
  ASSERT_EQ(
      ::link(QFile::encodeName(disk + "/linked.bmp").constData(), QFile::encodeName(disk + "/other.bmp").constData()),
      0);
  const std::string findings = RunInChild([&](Findings& f) {
    UseSpareFolder(spare);
    if (!LimitFileSizes(1 << 20)) return f.Check(false, "setrlimit failed");
    const std::vector<std::string> before = FolderEntries(disk);
    for (const char* name : {"/new.bmp", "/old.bmp", "/linked.bmp"}) {
      const std::string what = std::string(name) + ": ";
      Pieces pieces{4 << 20, 100000};
      const FileWriteResult r = WriteFileSafely(disk + name, pieces.Content());
      f.Check(!r.Ok && !r.ContentGaveUp, what + "reported success");
      f.Check(r.Error == "File too large", what + "reason " + r.Error.toStdString());
      f.Check(pieces.refused == 1, what + "the content was not told to stop");
    }
    f.Check(FolderEntries(disk) == before, "the folder changed");
    f.Check(ReadAll(disk + "/old.bmp") == old, "the old file changed");
    f.Check(ReadAll(disk + "/linked.bmp") == old && ReadAll(disk + "/other.bmp") == old, "the linked file changed");
    f.Check(FolderEntries(spare).empty(), "copies were left in the spare folder");
  });
  EXPECT_EQ(findings, "");
}
