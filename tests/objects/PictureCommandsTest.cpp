// Pictures from files: Insert Picture from the toolbar and a picture's
// Properties, answered through the picture-open dialog.
#include "objects/ui/PictureCommands.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "TestWindows.h"
#include "platform/PictureCodec.h"

namespace {
struct Pictures : TestWindows {
  QTemporaryDir dir;
  Pictures() { CreateMainWindow(); }

  QString Bitmap(const QString& name, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(10, 200, 30));
    const QString path = dir.filePath(name);
    EXPECT_TRUE(img.save(path, "BMP"));
    return path;
  }
  QString Bytes(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  QByteArray FileBytes(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  Document& Doc() { return const_cast<Document&>(model.Doc()); }
};
}  // namespace

TEST(InsertPicture, TakesTheNaturalSizeTimesTheZoomAtFiftyFifty) {
  struct Case {
    int W, H;
    float Zoom;
    int BoxW, BoxH;
  };
  const Case cases[] = {{200, 100, 1.0f, 200, 100}, {200, 100, 0.75f, 150, 75}, {101, 33, 0.5f, 50, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.H << " at " << c.Zoom);
    Pictures p;
    p.model.SetZoomFactor(c.Zoom);
    const QString path = p.Bitmap("pic.bmp", c.W, c.H);
    p.dialogs.PictureNames = {path};
    int inserted = -1;
    QObject::connect(&p.model, &DocumentModel::objectAdded, [&](int i) { inserted = i; });

    QTest::mouseClick(p.main->btnBitmap, Qt::LeftButton);

    ASSERT_EQ(p.model.Doc().Pictures.size(), 1u);
    EXPECT_EQ(inserted, 0);
    const PictureRecord& r = p.model.Doc().Pictures[0];
    EXPECT_EQ(r.Left, 50);
    EXPECT_EQ(r.Top, 50);
    EXPECT_EQ(r.Width, c.BoxW);
    EXPECT_EQ(r.Height, c.BoxH);
    EXPECT_EQ(r.Tag, 100);
    EXPECT_EQ(r.Picture.Class, ImageClass::Bitmap);
    EXPECT_EQ(QByteArray::fromStdString(r.Picture.Data.str()), p.FileBytes(path));  // kept byte for byte
    EXPECT_TRUE(p.model.Modified());
    // The Select tool is back, and the dialog started with an empty name.
    EXPECT_TRUE(p.main->btnNormal->isChecked());
    EXPECT_EQ(p.state.Tool(), TToolMode::Normal);
    ASSERT_EQ(p.dialogs.PictureDialogsShown.size(), 1u);
    EXPECT_EQ(p.dialogs.PictureDialogsShown[0].Filter, "Bitmaps (*.bmp)");
    EXPECT_TRUE(p.dialogs.PictureDialogsShown[0].InitialPath.isEmpty());
  }
}

TEST(InsertPicture, CancelPlacesNothingYetTheDocumentCountsAsChanged) {
  Pictures p;
  p.dialogs.PictureNames = {std::nullopt};
  QTest::mouseClick(p.main->btnBitmap, Qt::LeftButton);
  EXPECT_TRUE(p.model.Doc().Pictures.empty());
  EXPECT_TRUE(p.model.Modified());
  EXPECT_TRUE(p.dialogs.Messages.empty());
}

namespace {
// A small JPEG whose frame header says 20,000 x 20,000 pixels.
QByteArray Jpeg20000() {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  const qsizetype sof = bytes.indexOf(QByteArray::fromHex("FFC0"));
  if (sof > 0) bytes.replace(sof + 5, 4, QByteArray::fromHex("4E204E20"));
  return bytes;
}
}  // namespace

// The short text first, then on a second line the reader's reason: a JPEG
// that is merely too large says so.
TEST(InsertPicture, AnUnreadableFileShowsTheReadersErrorAndPlacesNothing) {
  Pictures p;
  struct Bad {
    QString path;
    QString text;
  };
  const Bad bad[] = {
      {p.Bytes("cut.bmp", p.FileBytes(p.Bitmap("whole.bmp", 40, 40)).left(70)), "Bitmap image is not valid\n"},
      {p.Bytes("wrong.jpg", "BM this is no JPEG"), "JPEG image is not valid\nnot a JPEG file (no SOI marker)"},
      {p.Bytes("huge.jpg", Jpeg20000()), "JPEG image is not valid\nimage of 20000 x 20000 pixels is too large"},
      {p.Bytes("notes.txt", "text"), "Unknown picture file extension (.txt)"}};
  for (const Bad& b : bad) {
    const QString& path = b.path;
    SCOPED_TRACE(path.toStdString());
    p.dialogs.Messages.clear();
    p.dialogs.PictureNames = {path};
    EXPECT_FALSE(InsertPictureFromFile(p.dialogs, p.model, p.main.get()));
    ASSERT_EQ(p.dialogs.Messages.size(), 1u);
    EXPECT_TRUE(p.dialogs.Messages[0].Text.startsWith(b.text)) << p.dialogs.Messages[0].Text.toStdString();
    EXPECT_EQ(p.dialogs.Messages[0].Caption, "Sektorix");
    EXPECT_EQ(p.dialogs.Messages[0].Icon, MsgIcon::Error);
    EXPECT_TRUE(p.model.Doc().Pictures.empty());
  }
}

TEST(PictureProperties, RestoresTheNaturalSizeOfTheNewImageAndKeepsThePlace) {
  Pictures p;
  p.model.SetZoomFactor(1.5f);
  p.dialogs.PictureNames = {p.Bitmap("first.bmp", 200, 100)};
  ASSERT_EQ(InsertPictureFromFile(p.dialogs, p.model, p.main.get()), 0);
  PictureRecord& r = p.Doc().Pictures[0];
  r.Left = 220;  // moved and resized with its handles
  r.Top = 10;
  r.Width = 33;
  r.Height = 500;
  p.model.SetModified(false);

  // Cancel changes nothing, not even the mark.
  const PictureRecord before = r;
  p.dialogs.PictureNames = {std::nullopt};
  p.ws.ReplacePictureFromFile(0);
  EXPECT_EQ(p.model.Doc().Pictures[0], before);
  EXPECT_FALSE(p.model.Modified());

  // A damaged file: the error, and the picture as it was.
  p.dialogs.PictureNames = {p.Bytes("bad.bmp", "BMxx")};
  p.ws.ReplacePictureFromFile(0);
  EXPECT_EQ(p.dialogs.Messages.size(), 1u);
  EXPECT_EQ(p.model.Doc().Pictures[0], before);

  int changed = -1;
  QObject::connect(&p.model, &DocumentModel::objectEdited, [&](int i) { changed = i; });
  const QString second = p.Bitmap("second.bmp", 101, 33);
  p.dialogs.PictureNames = {second};
  p.ws.ReplacePictureFromFile(0);
  const PictureRecord& after = p.model.Doc().Pictures[0];
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(after.Left, 220);
  EXPECT_EQ(after.Top, 10);
  EXPECT_EQ(after.Width, 152);  // Round(151.5)
  EXPECT_EQ(after.Height, 50);  // Round(49.5)
  EXPECT_EQ(QByteArray::fromStdString(after.Picture.Data.str()), p.FileBytes(second));
  EXPECT_TRUE(p.model.Modified());

  // An index the document does not hold asks nothing.
  p.dialogs.PictureDialogsShown.clear();
  EXPECT_FALSE(ReplacePictureFromFile(p.dialogs, p.model, p.main.get(), 5));
  EXPECT_TRUE(p.dialogs.PictureDialogsShown.empty());
}

TEST(InsertPicture, AJpegTypedByNameKeepsItsClassAndBytes) {
  Pictures p;
  QImage img(64, 48, QImage::Format_RGB32);
  img.fill(Qt::blue);
  const QString path = p.dir.filePath("photo.jpg");
  ASSERT_TRUE(img.save(path, "JPG"));
  p.dialogs.PictureNames = {path};
  ASSERT_EQ(InsertPictureFromFile(p.dialogs, p.model, p.main.get()), 0);
  const PictureRecord& r = p.model.Doc().Pictures[0];
  EXPECT_EQ(r.Picture.Class, ImageClass::Jpeg);
  EXPECT_EQ(QByteArray::fromStdString(r.Picture.Data.str()), p.FileBytes(path));
  EXPECT_EQ(r.Width, 64);
  EXPECT_EQ(r.Height, 48);

  // Inserted while the page is scrolled: 50 pixels into the part on view.
  p.dialogs.PictureNames = {path};
  ASSERT_EQ(InsertPictureFromFile(p.dialogs, p.model, p.main.get(), QPoint(30, 200)), 1);
  EXPECT_EQ(p.model.Doc().Pictures[1].Left, 80);
  EXPECT_EQ(p.model.Doc().Pictures[1].Top, 250);
}

// The platform's picture-open dialog previews the file selected in it.
TEST(QtPictureDialog, PreviewsTheSelectedPicture) {
  Pictures p;
  const QString path = p.Bitmap("preview.bmp", 300, 150);
  QtDialogs dialogs;
  bool previewed = false;
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->nameFilters(), QStringList{"Bitmaps (*.bmp)"});
    auto* preview = dlg->findChild<QLabel*>("PicturePreview");
    ASSERT_NE(preview, nullptr);
    emit dlg->currentChanged(path);
    previewed = !preview->pixmap().isNull() && preview->pixmap().width() == 180 && preview->pixmap().height() == 90;
    emit dlg->currentChanged(p.Bytes("junk.bmp", "junk"));
    EXPECT_TRUE(preview->pixmap().isNull());
    dlg->reject();
  });
  FileDialogOptions o;
  o.Filter = "Bitmaps (*.bmp)";
  o.InitialPath = p.dir.path();
  EXPECT_FALSE(dialogs.OpenPictureFileName(nullptr, o));
  EXPECT_TRUE(previewed);
}
