/*
 * Checks the mapping between the bytes of a file name and the QString that carries it, which must
 * lose nothing even where the bytes are not UTF-8. Names first go through DecodeFileName and
 * EncodeFileName alone, then the decoded names are used to write and read real files. The last
 * test starts from a name already decoded with loss and lets ResolveDecodedFileName look for the
 * matching entry in the folder.
 */
#include "editor/FileName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "editor/FileRead.h"
#include "editor/SafeFile.h"

TEST(FileName, EveryByteStringSurvivesTheRoundTripAndUtf8ReadsAsText) {
  struct Case {
    QByteArray bytes;
    bool utf8;
  };
  const Case cases[] = {
      {"plain.sek", true},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x95\x90.sek", true},  // 2-, 3- and 4-byte characters
      {"keep\xe9.sek", false},                                  // Latin-1
      {"\xc0\xaf", false},                                      // an overlong '/'
      {"\xed\xa0\x80", false},                                  // an encoded surrogate
      {"\xf4\x90\x80\x80", false},                              // past U+10FFFF
      {"cut\xe2\x82", false},                                   // a character cut short
      {"\xff\xfe\x80", false},
      {"keep\xef\xbf\xbd.sek", true},  // U+FFFD itself is a character like any other
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.toHex().toStdString());
    const QString name = DecodeFileName(c.bytes);
    EXPECT_EQ(EncodeFileName(name), c.bytes);
    // QString::fromUtf8 puts U+FFFD for bytes it cannot read, so a name that is not UTF-8 must
    // decode to something different from its result.
    EXPECT_EQ(name == QString::fromUtf8(c.bytes), c.utf8);
  }
  // Two names that Qt's decoding makes one stay two.
  EXPECT_NE(DecodeFileName("keep\xe9.sek"), DecodeFileName("keep\xef\xbf\xbd.sek"));
}

TEST(FileName, ANameThatIsNotUtf8IsTheFileWrittenAndRead) {
  QTemporaryDir dir;
  const QByteArray folder = QFile::encodeName(dir.path());
  const QString keep = DecodeFileName(folder + "/keep\xe9.sek");
  // This is the name a lossy decoding would make of the one above; were both the same file, the
  // second write would replace the first text.
  const QString other = DecodeFileName(folder + "/keep\xef\xbf\xbd.sek");
  ASSERT_TRUE(WriteFileSafely(other, "someone else's"));
  ASSERT_TRUE(WriteFileSafely(keep, "document"));
  EXPECT_EQ(ReadRegularFile(keep, 100).Bytes, QByteArray("document"));
  EXPECT_EQ(ReadRegularFile(other, 100).Bytes, QByteArray("someone else's"));
  EXPECT_TRUE(IsRegularFile(keep));
}

TEST(FileName, ADialogsDecodedNameFindsTheFileItShowed) {
  QTemporaryDir dir;
  const QByteArray folder = QFile::encodeName(dir.path());
  ASSERT_TRUE(WriteFileSafely(DecodeFileName(folder + "/keep\xe9.sek"), "x"));
  ASSERT_TRUE(WriteFileSafely(DecodeFileName(folder + "/a\xe9"), "x"));
  // The bytes E9 and E8 both show as U+FFFD, so this pair gives the lookup below two candidates.
  ASSERT_TRUE(WriteFileSafely(DecodeFileName(folder + "/a\xe8"), "x"));
  const QString shown = dir.path() + QStringLiteral("/keep\uFFFD.sek");
  EXPECT_EQ(EncodeFileName(ResolveDecodedFileName(shown)), folder + "/keep\xe9.sek");
  // Two entries that look alike, or none: the name stays as it came.
  for (const QString& name : {dir.path() + QStringLiteral("/a\uFFFD"), dir.path() + QStringLiteral("/new\uFFFD.sek"),
                              dir.path() + QStringLiteral("/plain.sek")})
    EXPECT_EQ(ResolveDecodedFileName(name), name);
}
