#include "editor/FileRead.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/PictureCodec.h"
#include "support/ChildProcess.h"

namespace {
void Put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}
}  // namespace

TEST(ReadRegularFile, ReadsWhatIsThereAndRefusesWhatIsNoFile) {
  QTemporaryDir dir;
  Put(dir.filePath("doc.sek"), "twelve bytes");
  EXPECT_EQ(ReadRegularFile(dir.filePath("doc.sek"), 12).Bytes, QByteArray("twelve bytes"));
  struct Case {
    QString path;
    qint64 bound;
    const char* error;
  };
  for (const Case& c :
       {Case{dir.filePath("doc.sek"), 11, "larger than 11 bytes"}, Case{dir.filePath("none.sek"), 100, "no such file"},
        Case{dir.path(), 100, "not a regular file"}}) {
    const FileReadResult r = ReadRegularFile(c.path, c.bound);
    EXPECT_FALSE(r.Bytes);
    EXPECT_EQ(r.Error, c.error);
  }
}

// Opening a FIFO for reading waits for a writer that never comes: the
// reader must not even open it so. The child ends by SIGALRM if it hangs.
TEST(ReadRegularFile, AFifoIsRefusedAtOnceAsADocumentAndAsAPicture) {
  QTemporaryDir dir;
  for (const char* name : {"fifo.sek", "fifo.bmp"})
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(name)).constData(), 0644), 0);
  EXPECT_EQ(RunInChild([&](Findings& f) {
              ::alarm(10);
              const FileReadResult doc = ReadRegularFile(dir.filePath("fifo.sek"), 100);
              f.Check(!doc.Bytes && doc.Error == "not a regular file", "document: " + doc.Error.toStdString());
              const PictureResult picture = PictureCodec::ReadFile(dir.filePath("fifo.bmp"));
              f.Check(!picture && picture.Detail == "not a regular file",
                      "picture: " + picture.Error.toStdString() + " / " + picture.Detail.toStdString());
            }),
            "");
}

// A small file takes memory by its own size, not by the bound: with room
// for far less than the bound, it still reads.
TEST(ReadRegularFile, TakesMemoryByTheFilesSizeNotByTheBound) {
  QTemporaryDir dir;
  Put(dir.filePath("small.sek"), QByteArray(23000, 's'));
  EXPECT_EQ(RunInChild([&](Findings& f) {
              const rlim_t room = AddressSpaceInUse() + (64u << 20);
              const rlimit limit{room, room};
              f.Check(::setrlimit(RLIMIT_AS, &limit) == 0, "setrlimit failed");
              const FileReadResult r = ReadRegularFile(dir.filePath("small.sek"), 256LL << 20);
              f.Check(r.Bytes && r.Bytes->size() == 23000, "not read: " + r.Error.toStdString());
            }),
            "");
}
