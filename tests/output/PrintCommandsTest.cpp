// The print commands and the Export window in the real windows, answered
// through the scripted dialogs; printing goes to PDF files.
#include "output/ui/PrintCommands.h"

#include <gtest/gtest.h>

#include "RowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>

#include "TestWindows.h"
#include "output/ui/TfrmExport.h"
#include "platform/HeadlessExport.h"

namespace {

// Renders every page of a PDF at 100 dpi; empty when pdftoppm is missing.
std::vector<QImage> Pages(const QString& pdf) {
  QTemporaryDir dir;
  QProcess p;
  p.start("pdftoppm", {"-r", "100", "-png", pdf, dir.filePath("p")});
  if (!p.waitForStarted() || !p.waitForFinished()) return {};
  std::vector<QImage> pages;
  for (int i = 1; i <= 20; ++i) {
    for (const QString& name :
         {QStringLiteral("p-%1.png"), QStringLiteral("p-%1.png").arg(i, 2, 10, QLatin1Char('0'))}) {
      const QImage image(dir.filePath(name.arg(i)));
      if (!image.isNull()) {
        pages.push_back(image.convertToFormat(QImage::Format_RGB32));
        break;
      }
    }
  }
  return pages;
}

bool HavePdftoppm() {
  QProcess p;
  p.start("pdftoppm", {"-v"});
  return p.waitForStarted() && p.waitForFinished();
}

class Printing : public ::testing::Test, protected TestWindows {
 protected:
  void SetUp() override {
    CreateMainWindow();
    CreatePageAndTableWindows();
  }
  // The print dialog answers "print to this PDF file".
  void PrintTo(const QString& pdf) {
    dialogs.OnPrint = [this, pdf](QPrinter& printer) {
      orientationAsked = printer.pageLayout().orientation();
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    };
  }
  QTemporaryDir dir;
  QPageLayout::Orientation orientationAsked = QPageLayout::Portrait;
};

TEST_F(Printing, ThePrintedPageIsTheExportedPdfPage) {
  if (!HavePdftoppm()) GTEST_SKIP() << "pdftoppm is not installed";
  Document doc;
  doc.Table.Row(1) = MakeRow("00:00", "20:00", "First", {RGBColor(255, 0, 0), bsSolid}, {clWhite, bsSolid});
  // Hatches print at 1/12 inch from the clock's corner at any resolution
  // (the print dialog's PDF has 1200 dots per inch, the export 600).
  doc.Table.Row(2) = MakeRow("20:00", "45:00", "Second", {RGBColor(0, 0, 255), bsDiagCross}, {clWhite, bsSolid});
  LabelRecord label;
  label.Left = 100;
  label.Top = 100;
  label.Width = 120;
  label.Height = 30;
  label.Lines = {"A&B label"};
  label.Font.Name = "Arial";
  label.Font.Height = -16;
  doc.Labels.push_back(label);
  model.ReplaceDocument(doc);

  const QString printed = dir.filePath("printed.pdf"), exported = dir.filePath("exported.pdf");
  PrintTo(printed);
  PrintPage(ws.ctx, main.get());
  ASSERT_EQ(dialogs.PrintDialogsShown, 1);
  EXPECT_TRUE(dialogs.Messages.empty());
  ASSERT_EQ(ExportDocumentPicture(model.Doc(), exported), 0);

  const auto a = Pages(printed), b = Pages(exported);
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  ASSERT_EQ(a[0].size(), b[0].size());
  // The same picture, up to the odd anti-aliased pixel of the renderer.
  int differing = 0;
  for (int y = 0; y < a[0].height(); ++y)
    for (int x = 0; x < a[0].width(); ++x)
      if (std::abs(qGray(a[0].pixel(x, y)) - qGray(b[0].pixel(x, y))) > 64) ++differing;
  EXPECT_LT(differing, 20);
}

TEST_F(Printing, OrientationComesFromThePageAndCancelPrintsNothing) {
  Document doc;
  doc.Page = {11.0f, 8.5f, 1};
  model.ReplaceDocument(doc);
  const QString pdf = dir.filePath("page.pdf");
  dialogs.OnPrint = [this](QPrinter& printer) {
    orientationAsked = printer.pageLayout().orientation();
    return false;
  };
  PrintPage(ws.ctx, main.get());
  EXPECT_EQ(orientationAsked, QPageLayout::Landscape);
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(Printing, PrintSelectionOfThreeRowsGivesOnePage) {
  Rows().Row(4) = MakeRow("01:00", "02:00", "Standup", {RGBColor(255, 0, 0), bsHorizontal}, {clWhite, bsSolid});
  const QString pdf = dir.filePath("rows.pdf");
  PrintTo(pdf);
  grid->View().SelectionTop = 3;
  grid->View().SelectionBottom = 5;
  grid->mniPrintSelection->trigger();
  ASSERT_TRUE(QFile::exists(pdf));
  if (!HavePdftoppm()) GTEST_SKIP() << "pdftoppm is not installed";
  const auto pages = Pages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  // The headings' underlines: one pixel row with five long dark runs (no
  // letter has a stroke that long).
  const QImage& p = pages[0];
  int underlinedRows = 0;
  for (int y = 0; y < p.height(); ++y) {
    int runs = 0, run = 0;
    for (int x = 0; x <= p.width(); ++x) {
      const bool dark = x < p.width() && qGray(p.pixel(x, y)) < 128;
      if (dark)
        ++run;
      else {
        if (run >= 15) ++runs;
        run = 0;
      }
    }
    if (runs == 5) ++underlinedRows;
  }
  EXPECT_GE(underlinedRows, 1);
}

TEST_F(Printing, PrintSelectionWithoutABlockDoesNothing) {
  grid->View().SelectionTop = grid->View().SelectionBottom = 0;
  grid->mniPrintSelection->trigger();
  EXPECT_EQ(dialogs.PrintDialogsShown, 0);
}

TEST_F(Printing, TheExportWindowFollowsTheScaleAndWritesTheBitmap) {
  TfrmExport exportWindow(ws.ctx, main.get());
  const QString bmp = dir.filePath("clock.bmp");
  QString widthShown, heightShown;
  dialogs.OnModal = [&](QDialog* d) {
    auto* e = static_cast<TfrmExport*>(d);
    EXPECT_EQ(e->RxSpinEdit1->value(), 100);
    EXPECT_EQ(e->lblPixelWidth->text(), "386");
    e->RxSpinEdit1->setValue(-150);  // as pasted: turned positive at once
    EXPECT_EQ(e->RxSpinEdit1->value(), 150);
    widthShown = e->lblPixelWidth->text();
    heightShown = e->lblPixelHeight->text();
    e->FormSaveDialog1->selectFile(bmp);
    QMetaObject::invokeMethod(e->FormSaveDialog1, "accept");
    return e->result();
  };
  exportWindow.Execute();
  EXPECT_EQ(widthShown, "579");
  EXPECT_EQ(heightShown, "579");
  EXPECT_EQ(QImage(bmp).size(), QSize(579, 579));
  EXPECT_TRUE(dialogs.Messages.empty());

  // The next export starts at 100 % again, with an empty name in the same
  // folder; 0 % writes nothing and says why.
  const QString none = dir.filePath("none.bmp");
  dialogs.OnModal = [&](QDialog* d) {
    auto* e = static_cast<TfrmExport*>(d);
    EXPECT_EQ(e->RxSpinEdit1->value(), 100);
    auto* name = e->FormSaveDialog1->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    EXPECT_TRUE(name && name->text().isEmpty());
    EXPECT_EQ(QDir(e->FormSaveDialog1->directory()), QDir(dir.path()));
    EXPECT_TRUE(e->FormSaveDialog1->isVisible() || !e->isVisible());
    e->RxSpinEdit1->setValue(0);
    EXPECT_EQ(e->lblPixelWidth->text(), "0");
    e->FormSaveDialog1->selectFile(none);
    QMetaObject::invokeMethod(e->FormSaveDialog1, "accept");
    return e->result();
  };
  exportWindow.Execute();
  EXPECT_FALSE(QFile::exists(none));
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Caption, "Sektorix");
  EXPECT_EQ(dialogs.Messages[0].Icon, MsgIcon::Error);

  // Cancel writes nothing.
  dialogs.OnModal = [](QDialog*) { return int(QDialog::Rejected); };
  exportWindow.Execute();
  EXPECT_EQ(dialogs.Messages.size(), 1u);
}

// The PNG type brings the smooth edges box; the file's ending says what is
// written.
TEST_F(Printing, TheExportWindowWritesASmoothPngWhenAsked) {
  TfrmExport exportWindow(ws.ctx, main.get());
  const QString sharp = dir.filePath("sharp.png"), smooth = dir.filePath("smooth"), bmp = dir.filePath("still.bmp");
  const auto exportAs = [&](const QString& file, int type, bool smoothEdges) {
    dialogs.OnModal = [&](QDialog* d) {
      auto* e = static_cast<TfrmExport*>(d);
      auto* types = e->FormSaveDialog1->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      // What a user's choice from the list sends.
      types->setCurrentIndex(type);
      emit types->activated(type);
      emit types->textActivated(types->itemText(type));
      EXPECT_EQ(e->chkSmooth->isEnabled(), type == 1);
      e->chkSmooth->setChecked(smoothEdges);
      e->RxSpinEdit1->setValue(300);
      e->FormSaveDialog1->selectFile(file);
      QMetaObject::invokeMethod(e->FormSaveDialog1, "accept");
      return e->result();
    };
    exportWindow.Execute();
  };
  exportAs(sharp, 1, false);
  exportAs(smooth, 1, true);  // the type gives the ending
  exportAs(bmp, 0, true);     // a bitmap is never smoothed
  ASSERT_TRUE(dialogs.Messages.empty());
  const QImage a(sharp, "PNG"), b(smooth + ".png", "PNG"), c(bmp, "BMP");
  ASSERT_EQ(a.size(), QSize(1158, 1158));
  ASSERT_EQ(b.size(), a.size());
  EXPECT_NE(a.convertToFormat(QImage::Format_RGB32), b.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(a.convertToFormat(QImage::Format_RGB32), c.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
