// Pictures the page cannot draw are named to the user in a message box,
// once while the document is open.
#include <gtest/gtest.h>

#include <QTest>

#include "PageWindowFixture.h"
#include "objects/ui/RefusedPictures.h"
#include "platform/PictureBuilders.h"

using namespace page_window;

namespace {
PictureRecord Bitmap(int left, std::string bytes) {
  PictureRecord r = Picture(left, 20, 60, 60);
  r.Picture = {ImageClass::Bitmap, std::move(bytes)};
  return r;
}

std::string Bomb() {
  const Bytes file = RunLengthBitmap(8192, 8192);
  return std::string(file.begin(), file.end());
}

// The page has painted what it shows, and what a paint posted has run.
void Painted(QWidget* w) {
  w->repaint();
  QTest::qWait(20);
}
}  // namespace

class RefusedPictures : public PageWindow {};

// A damaged picture and one past the pixels the others leave are told in
// one message after the page first shows them; painting, zooming (which
// rebuilds the page's pictures) and renumbering tell nothing new; opening
// the document again tells again.
TEST_F(RefusedPictures, AreToldOnceWhenFirstShown) {
  Document doc;
  doc.Pictures = {Bitmap(10, "BM damaged"), Bitmap(80, Bomb()), Bitmap(150, Bomb()), Bitmap(220, Bomb())};
  Load(doc);
  Painted(page);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  const QString text = dialogs.Messages[0].Text;
  EXPECT_EQ(dialogs.Messages[0].Caption, "Sektorix");
  const QStringList lines = text.split('\n');
  ASSERT_EQ(lines.size(), 2) << text.toStdString();
  EXPECT_TRUE(lines[0].startsWith("Picture 1 (TBitmap) was not drawn: ")) << text.toStdString();
  EXPECT_EQ(lines[1],
            "Picture 4 (TBitmap) was not drawn: image of 8192 x 8192 pixels is too large for what the document's "
            "other pictures leave (0 of 134217728 pixels)");

  Painted(page);
  model.ZoomTo(0.5f, 96);
  Painted(page);
  EXPECT_EQ(dialogs.Messages.size(), 1u) << dialogs.Messages.back().Text.toStdString();

  Load(doc);
  Painted(page);
  EXPECT_EQ(dialogs.Messages.size(), 2u);
}

TEST(RefusedPicturesText, NamesTenAndCountsTheRest) {
  QStringList lines;
  for (int i = 1; i <= 12; ++i) lines << QStringLiteral("Picture %1 (TBitmap) was not drawn: damaged").arg(i);
  const QStringList shown = RefusedPicturesText(lines).split('\n');
  ASSERT_EQ(shown.size(), 11);
  EXPECT_EQ(shown[9], lines[9]);
  EXPECT_EQ(shown[10], "2 more pictures were not drawn.");
  EXPECT_EQ(RefusedPicturesText(lines.mid(0, 11)).split('\n').last(), "1 more picture was not drawn.");
}
