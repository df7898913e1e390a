#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QTemporaryDir>

#include "platform/DocumentPictures.h"
#include "platform/HeadlessExport.h"
#include "platform/PageOutput.h"
#include "platform/PictureBuilders.h"
#include "support/ChildProcess.h"

namespace {
std::string RunLengthBomb(int side) {
  const Bytes file = RunLengthBitmap(side, side);
  return std::string(file.begin(), file.end());
}

Document WithPictures(int count, const std::string& data) {
  Document doc;
  for (int i = 0; i < count; ++i) {
    PictureRecord r;
    r.Left = 10 + i, r.Top = 10 + i, r.Width = 40, r.Height = 40;
    r.Stretch = true;
    r.Picture = {ImageClass::Bitmap, data};
    doc.Pictures.push_back(r);
  }
  return doc;
}

}  // namespace

// Twenty pictures of 8192 x 8192 in 24 KB: two fit in the document's
// budget, the others are refused by their size before a pixel is
// allocated, each named; the page is exported all the same, within 1 GiB of
// address space more than the test already takes.
TEST(DocumentPictures, AllPicturesOfADocumentShareOneBudget) {
  const Document doc = WithPictures(20, RunLengthBomb(8192));
  EXPECT_EQ(RunInChild([&](Findings& f) {
              const rlim_t room = AddressSpaceInUse() + (1u << 30);
              const rlimit limit{room, room};
              f.Check(::setrlimit(RLIMIT_AS, &limit) == 0, "setrlimit failed");
              const OutputBytes out = ExportBitmapBytes(doc, 100, kStandardPixelsPerInch);
              f.Check(out.Bytes.has_value(), "no export: " + out.Error.toStdString());
              DocumentPictures pictures(doc);
              for (std::size_t i = 0; i < doc.Pictures.size(); ++i) pictures.Image(i);
              const QStringList notDrawn = pictures.NotDrawn();
              f.Check(notDrawn.size() == 18, std::to_string(notDrawn.size()) + " pictures not drawn");
              if (!notDrawn.isEmpty())
                f.Check(notDrawn[0] ==
                            "picture 3 (TBitmap): image of 8192 x 8192 pixels is too large for what the document's "
                            "other pictures leave (0 of 134217728 pixels)",
                        "reason: " + notDrawn[0].toStdString());
            }),
            "");
}

// A picture that cannot be drawn costs the command line's export nothing
// but a line on stderr naming it; the page is written and the status is 0.
TEST(DocumentPictures, AHeadlessExportSaysWhichPictureWasNotDrawn) {
  Document doc = WithPictures(2, RunLengthBomb(4));
  doc.Pictures[1].Picture.Data = "BM damaged";
  doc.Pictures[1].Name = "Logo";
  QTemporaryDir dir;
  int status = -1;
  const std::string err = CaptureStderr([&] { status = ExportDocumentPicture(doc, dir.filePath("page.png"), 100); });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(QFile::exists(dir.filePath("page.png")));
  EXPECT_TRUE(err.starts_with("sektorix: picture 2 (TBitmap, \"Logo\") was not drawn: ")) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}
