#include "editor/DocumentFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFile>
#include <QTemporaryDir>

#include "document/DocumentCodec.h"
#include "support/ChildProcess.h"

// A document of many pictures is held once while it opens: its pictures are
// the file's bytes as read, not copies of them, so it opens in room for one
// and a half copies of it.
TEST(DocumentFile, APictureHeavyDocumentOpensInRoomForOneCopyOfIt) {
  Document doc;
  for (int i = 0; i < 2000; ++i) {
    PictureRecord r;
    r.Width = r.Height = 20;
    r.Picture = {ImageClass::Bitmap, "BM" + std::string(32 * 1024, char('a' + i % 26))};
    doc.Pictures.push_back(r);
  }
  QTemporaryDir dir;
  const QString path = dir.filePath("pictures.sek");
  qint64 size = 0;
  {
    const std::string bytes = EncodeDocument(doc);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    size = f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  doc = Document{};
  EXPECT_EQ(RunInChild([&](Findings& f) {
              const rlim_t room = AddressSpaceInUse() + static_cast<rlim_t>(size) * 3 / 2;
              const rlimit limit{room, room};
              f.Check(::setrlimit(RLIMIT_AS, &limit) == 0, "setrlimit failed");
              const DocumentLoad load = LoadDocumentFile(path, Document{});
              f.Check(load.Error.isEmpty(), "not opened: " + load.Error.toStdString());
              f.Check(load.Doc.Pictures.size() == 2000, "pictures lost");
            }),
            "");
}
