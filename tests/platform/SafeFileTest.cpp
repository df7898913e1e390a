#include "editor/SafeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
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
