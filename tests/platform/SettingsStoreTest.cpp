/*
 * These tests run the settings store against real files in a temporary folder, mostly by putting
 * known bytes on disk, opening a store on them and asking it for typed values. What a write did is
 * judged through the store, through the raw bytes or through a second store that can only know
 * what reached the disk. Failures are real ones too: a parent that is a plain file, a read-only
 * file, a file past the size limit and a full disk in a child process. In each of those a write
 * has to return false and leave the old bytes alone.
 */
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/ChildProcess.h"

namespace {
constexpr std::string_view kKey = kUserPreferencesKey;

class SettingsStoreFile : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Members are built in the order they are declared, so dir has to stay above path. GoogleTest
  // makes a new fixture for each test, so no test sees another's file.
  QString path = dir.filePath(QStringLiteral("Sektorix.ini"));

  // The ASSERT macros need a void function and leave only this helper, so a test goes on after a
  // failed write here.
  void WriteFile(const QByteArray& bytes, const QString& where = {}) {
    QFile f(where.isEmpty() ? path : where);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  // A file that cannot be opened gives an empty array, which fails any comparison with expected
  // content.
  QByteArray FileBytes() {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Every kind of read gives "missing" for the page preferences.
  static void ExpectAllMissing(SettingsStore& st) {
    for (const char* name : {"PageWidth", "PageHeight", "PrintOrientation", "F0"}) {
      SCOPED_TRACE(name);
      EXPECT_FALSE(ReadDouble(st, kKey, name));
      EXPECT_FALSE(st.ReadBinary(kKey, name));
      EXPECT_FALSE(st.ReadInteger(kKey, name));
      EXPECT_FALSE(st.ReadText(kKey, name));
    }
  }
};

QByteArray Section(const QByteArray& body) { return "[Software\\Sektorix\\User Preferences]\n" + body; }
}  // namespace

TEST_F(SettingsStoreFile, AMissingFileReadsAsMissingAndIsCreatedByTheFirstWrite) {
  SettingsStore st(dir.filePath(QStringLiteral("sub/folder/Sektorix.ini")));
  ExpectAllMissing(st);
  // Nothing has been written yet, so Flush has nothing to fail at, although neither the file nor
  // its two parent folders exist.
  EXPECT_TRUE(st.Flush());
  ASSERT_TRUE(WriteDouble(st, kKey, "PageWidth", 8.5));
  EXPECT_TRUE(QFile::exists(st.FilePath()));
  EXPECT_EQ(ReadDouble(st, kKey, "PageWidth"), 8.5);
}

TEST_F(SettingsStoreFile, GarbledFilesReadAsMissing) {
  QByteArray random;
  // The unsigned product wraps and bits 13 to 20 are kept, so the bytes look random but are the
  // same on every run: i = 1 gives 0xBB.
  for (int i = 0; i < 100000; ++i) random += static_cast<char>((i * 2654435761u) >> 13);
  const QByteArray nuls(5000, '\0');
  // At about 600 KB this stays under the 1 MiB file limit, so it is the line that must be refused
  // and not the file's size.
  const QByteArray hugeLine = Section("PageWidth=hex:" + QByteArray(600000, '0') + "\n");
  // The first value is a valid 8.5. Only the 2 MiB of filler after it, twice the limit, makes it
  // read as missing.
  const QByteArray oversized = Section("PageWidth=hex:00,00,00,00,00,00,21,40\n" + QByteArray(1 << 21, 'x'));
  // The case with a NUL inside passes its length, since a plain C string would end at that NUL; 40
  // counts the 39 characters and the literal's own terminator. Without the inner NUL the value
  // would be a good 8.5. The last case is well formed too, but stands in the parent key's section,
  // so a match on part of the section name would wrongly find it.
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", ""},
      {"random bytes", random},
      {"NUL bytes", nuls},
      {"NUL bytes inside the section", Section(QByteArray("PageWidth=hex:00,00,00,00,00\0,00,21,40\n", 40))},
      {"a huge line", hugeLine},
      {"larger than a settings file", oversized},
      {"a serialised variant", Section("PageWidth=@Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xff)\n")},
      {"values without a type", Section("PageWidth=8.5\nPageHeight=11\nPrintOrientation=0\nF0=/a.sek\n")},
      {"another section", "[Software\\Sektorix]\nPageWidth=hex:00,00,00,00,00,00,21,40\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(c.bytes);
    SettingsStore st(path);
    ExpectAllMissing(st);
  }
}

TEST_F(SettingsStoreFile, AValueOfAnotherTypeOrSizeReadsAsMissing) {
  // Several of these would make sense to a lenient reader: the four bytes of PageHeight are 11.0
  // as a float, and the first eight of Diameter's nine are 4.0 as a double. Type and size must
  // both fit exactly, and text such as "1" is not converted to a number.
  WriteFile(
      Section("PageWidth=dword:00000008\n"
              "PageHeight=hex:00,00,30,41\n"
              "PrintOrientation=sz:1\n"
              "Center=hex:01,00,00,00\n"
              "ClockColor=sz:Black\n"
              "Diameter=hex:00,00,00,00,00,00,10,40,00\n"
              "spnLeft=sz:0.1\n"));
  SettingsStore st(path);
  EXPECT_FALSE(ReadDouble(st, kKey, "PageWidth"));
  EXPECT_FALSE(ReadDouble(st, kKey, "PageHeight"));
  EXPECT_FALSE(st.ReadInteger(kKey, "PrintOrientation"));
  EXPECT_FALSE(ReadBool(st, kKey, "Center"));
  EXPECT_FALSE(st.ReadInteger(kKey, "ClockColor"));
  EXPECT_FALSE(ReadDouble(st, kKey, "Diameter"));
  EXPECT_FALSE(ReadDouble(st, kKey, "spnLeft"));
}

TEST_F(SettingsStoreFile, EveryTypeRoundTripsThroughTheFile) {
  // The name holds UTF-8 beyond ASCII, a line break that would split the entry if stored raw, and
  // a backslash before an x that could be taken for an escape when read back.
  const std::string path8("/home/u/Clock \xc3\xa9t\xc3\xa9\\x\n.sek");
  {
    SettingsStore st(path);
    ASSERT_TRUE(WriteDouble(st, kKey, "PageWidth", 8.27));
    ASSERT_TRUE(st.WriteInteger(kKey, "PrintOrientation", 1));
    // As a 32-bit pattern -10 is fffffff6, so the sign has to survive the trip as well.
    ASSERT_TRUE(st.WriteInteger(kKey, "TickLength", -10));
    ASSERT_TRUE(st.WriteBinary(kKey, "Empty", {}));
    ASSERT_TRUE(st.WriteText(kProgramKey, "F0", path8));
    EXPECT_TRUE(st.Flush());
  }
  // The first store is gone by now, so these values can come only from the file.
  SettingsStore st(path);
  EXPECT_EQ(ReadDouble(st, kKey, "PageWidth"), 8.27);
  EXPECT_EQ(st.ReadInteger(kKey, "PrintOrientation"), 1);
  EXPECT_EQ(st.ReadInteger(kKey, "TickLength"), -10);
  // A value present with no bytes is different from a missing one.
  EXPECT_EQ(st.ReadBinary(kKey, "Empty"), PreferenceBytes{});
  EXPECT_EQ(st.ReadText(kProgramKey, "F0"), path8);
  EXPECT_FALSE(st.ReadText(kKey, "F0"));  // keys are kept apart
  EXPECT_TRUE(FileBytes().contains("PageWidth=hex:"));
}

TEST_F(SettingsStoreFile, WritingOneValueKeepsTheOthersAndForeignLines) {
  // The eight bytes are 11.0 with the lowest byte first. The line "nonsense" has no equals sign,
  // so it is no value, yet it must outlive a rewrite.
  WriteFile("# my notes\n" + Section("PageHeight=hex:00,00,00,00,00,00,26,40\nnonsense\n"));
  SettingsStore st(path);
  ASSERT_TRUE(st.WriteInteger(kKey, "PrintOrientation", 1));
  // Deleting a value that is not there counts as success.
  ASSERT_TRUE(st.DeleteValue(kKey, "Missing"));
  EXPECT_EQ(ReadDouble(st, kKey, "PageHeight"), 11.0);
  EXPECT_TRUE(FileBytes().startsWith("# my notes\n"));
  EXPECT_TRUE(FileBytes().contains("nonsense\n"));
  ASSERT_TRUE(st.DeleteValue(kKey, "PageHeight"));
  EXPECT_FALSE(st.ReadBinary(kKey, "PageHeight"));
  EXPECT_EQ(st.ReadInteger(kKey, "PrintOrientation"), 1);
}

TEST_F(SettingsStoreFile, ListsAndDeletesAKeyForTheRecentFiles) {
  SettingsStore st(path);
  const std::string mru = std::string(kProgramKey) + "\\MRU Items";
  for (const char* n : {"F2", "F0", "F1"}) ASSERT_TRUE(st.WriteText(mru, n, n));
  ASSERT_TRUE(st.WriteInteger(kKey, "PrintOrientation", 1));
  // Names come back in the order they were written, not sorted, so callers must not count on F0
  // being first.
  EXPECT_EQ(st.ValueNames(mru), (std::vector<std::string>{"F2", "F0", "F1"}));
  ASSERT_TRUE(st.DeleteKey(mru));
  EXPECT_TRUE(st.ValueNames(mru).empty());
  // Deleting the key a second time succeeds, as the wanted state already holds.
  EXPECT_TRUE(st.DeleteKey(mru));
  EXPECT_EQ(st.ReadInteger(kKey, "PrintOrientation"), 1);
}

TEST_F(SettingsStoreFile, AFailedWriteReportsFalseAndChangesNothing) {
  // A folder that cannot be made: its parent is a plain file (this holds even
  // for a user who may write anywhere).
  WriteFile("x", dir.filePath(QStringLiteral("plain")));
  SettingsStore nowhere(dir.filePath(QStringLiteral("plain/Sektorix.ini")));
  EXPECT_FALSE(nowhere.WriteInteger(kKey, "PrintOrientation", 1));
  // A store with nothing to write flushes with true, so this false comes from the change that
  // failed.
  EXPECT_FALSE(nowhere.Flush());
  // The refused value must not be served from memory either.
  EXPECT_FALSE(nowhere.ReadInteger(kKey, "PrintOrientation"));

  const QByteArray before = Section("PrintOrientation=dword:00000000\n");
  WriteFile(before);
  // Replacing a file by rename needs rights only to its folder, so the file's own mode has to be
  // respected as well.
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  SettingsStore readOnly(path);
  EXPECT_FALSE(readOnly.WriteInteger(kKey, "PrintOrientation", 1));
  EXPECT_FALSE(WriteDouble(readOnly, kKey, "PageWidth", 4));
  EXPECT_FALSE(readOnly.DeleteValue(kKey, "PrintOrientation"));
  EXPECT_FALSE(readOnly.Flush());
  EXPECT_EQ(readOnly.UnsavedReason(), "the file is read-only (" + path.toStdString() + ")");
  // The result is the old 0, not a missing value: neither the failed write nor the failed delete
  // shows in later reads.
  EXPECT_EQ(readOnly.ReadInteger(kKey, "PrintOrientation"), 0);
  EXPECT_EQ(FileBytes(), before);
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  // The same store recovers once the file is writable, with no need to open a new one.
  EXPECT_TRUE(readOnly.WriteInteger(kKey, "PrintOrientation", 1));
  EXPECT_TRUE(readOnly.Flush());
}

TEST_F(SettingsStoreFile, AFileThatCannotBeReadWholeIsNeverOverwritten) {
  // The section header puts this 37 bytes over the limit. If the store took an unreadable file for
  // an empty one, its next write would replace all of it with a single value.
  const QByteArray oversized = Section(QByteArray(SettingsStore::kMaxFileSize, ';'));
  WriteFile(oversized);
  SettingsStore st(path);
  EXPECT_FALSE(st.WriteInteger(kKey, "PrintOrientation", 1));
  EXPECT_EQ(FileBytes(), oversized);

  SettingsStore folder(dir.path());  // a folder where the file should be
  EXPECT_FALSE(folder.ReadInteger(kKey, "PrintOrientation"));
  EXPECT_FALSE(folder.WriteInteger(kKey, "PrintOrientation", 1));
  EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

TEST(SettingsStore, TheUsersFileIsInTheirConfigFolder) {
  QTemporaryDir home;
  const QByteArray old = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  SettingsStore st;
  // EXPECT rather than ASSERT lets a failed test still reach the lines that restore the
  // environment, which the whole process shares.
  EXPECT_EQ(st.FilePath(), home.filePath(QStringLiteral("Sektorix/Sektorix.ini")));
  if (old.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", old);
}

namespace {
// A file as a user's grows: a comment, recent files, a foreign section and
// the values (337 bytes).
const QByteArray kLivedInFile =
    "; kept by hand, too\n"
    "[Software\\Sektorix\\MRU Items]\n"
    "F0=sz:/home/u/charts/morning.sek\n"
    "F1=sz:/home/u/charts/evening.sek\n"
    "[Other Program]\n"
    "Window=dword:00000001\n"
    "[Software\\Sektorix\\User Preferences]\n"
    "PageWidth=hex:00,00,00,00,00,00,21,40\n"
    "PageHeight=hex:00,00,00,00,00,00,26,40\n"
    "PrintOrientation=dword:00000000\n"
    "Diameter=hex:00,00,00,00,00,00,10,40\n";
}  // namespace

TEST_F(SettingsStoreFile, OnAFullDiskTheOldFileSurvivesWholeAndTheUserIsTold) {
  ASSERT_EQ(kLivedInFile.size(), 337);
  // The folder is made before the fork because a mount needs an existing directory to lie on.
  const QString disk = dir.filePath(QStringLiteral("config"));
  ASSERT_TRUE(QDir().mkpath(disk));
  const QString ini = disk + QStringLiteral("/Sektorix.ini");
  // The second function runs in the child, where a failed EXPECT would not reach this process. It
  // therefore reports through Findings, and the parent asserts on the text.
  const FullDiskRun run = RunOnFullDisk(
      disk,
      [&] {
        QFile f(ini);
        if (f.open(QIODevice::WriteOnly)) f.write(kLivedInFile);
      },
      [&](Findings& f) {
        // Taken after the disk was filled, so the filler is in the list where there is one and
        // only a leftover of the store can make a difference.
        const std::vector<std::string> before = FolderEntries(disk);
        SettingsStore st(ini);
        // What closing the program writes.
        const std::string told = CaptureStderr([&] {
          f.Check(!WriteDouble(st, kKey, "PageWidth", 8.27), "the write reported success");
          f.Check(!st.WriteInteger(kKey, "PrintOrientation", 1), "the second write reported success");
          f.Check(!st.Flush(), "Flush reported success");
        });
        QFile back(ini);
        f.Check(back.open(QIODevice::ReadOnly) && back.readAll() == kLivedInFile, "the file changed");
        f.Check(FolderEntries(disk) == before, "the folder changed");
        f.Check(ReadDouble(st, kKey, "PageWidth") == 8.5, "the old value is gone");
        // Once for the run of failures, with the file and the reason.
        const std::string expected = "sektorix: preferences could not be saved to " + ini.toStdString() + ": ";
        // The first line break has to be the last character, so three failed calls may print just
        // one line.
        f.Check(told.starts_with(expected) && told.find('\n') == told.size() - 1, "stderr said: " + told);
      });
  std::printf("full disk made by %s\n", run.How.c_str());
  EXPECT_EQ(run.Findings, "");
}

TEST_F(SettingsStoreFile, NeverWritesAFileItsReaderWouldRefuse) {
  // A valid file just under the read limit, which one more value would pass.
  QByteArray padded = kLivedInFile + ";";
  // With the sample's 337 bytes, the semicolon and the final line break, 1048237 letters bring the
  // file to exactly 1048576.
  padded += QByteArray(SettingsStore::kMaxFileSize - padded.size() - 1, 'p') + "\n";
  ASSERT_EQ(padded.size(), SettingsStore::kMaxFileSize);
  WriteFile(padded);
  SettingsStore st(path);
  // A file of exactly the limit is still accepted.
  ASSERT_EQ(ReadDouble(st, kKey, "PageWidth"), 8.5);
  const std::string told = CaptureStderr([&] {
    EXPECT_FALSE(st.WriteInteger(kKey, "TickLength", 10));
    EXPECT_FALSE(st.WriteInteger(kKey, "PieDivider", 0));
  });
  EXPECT_EQ(told, "sektorix: preferences could not be saved to " + path.toStdString() +
                      ": the file would grow past 1048576 bytes\n");
  EXPECT_EQ(FileBytes(), padded);
  EXPECT_EQ(ReadDouble(st, kKey, "PageWidth"), 8.5);

  // A change that keeps the size is written, and the next failure is told
  // again.
  EXPECT_EQ(CaptureStderr([&] { EXPECT_TRUE(WriteDouble(st, kKey, "PageWidth", 8.27)); }), "");
  // Any double is stored as eight hex pairs, so 8.27 takes the same room as 8.5 and the file stays
  // at the limit.
  EXPECT_EQ(FileBytes().size(), SettingsStore::kMaxFileSize);
  EXPECT_EQ(SettingsStore(path).ReadInteger(kKey, "PrintOrientation"), 0);
  EXPECT_NE(CaptureStderr([&] { st.WriteInteger(kKey, "TickLength", 10); }), "");
}
