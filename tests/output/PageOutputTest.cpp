// The export files as other programs read them: the bitmap's headers and
// pixels, the PNG, the SVG and the PDF page.
#include "platform/PageOutput.h"

#include <gtest/gtest.h>

#include "RowFixture.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <set>

#include "output/BmpWriter.h"
#include "output/ExportBounds.h"
#include "output/RenderPage.h"
#include "platform/ExportKinds.h"
#include "platform/HeadlessExport.h"
#include "platform/QtCanvas.h"
#include "support/ChildProcess.h"

namespace {

QImage Decoded(const QByteArray& bytes, const char* format) { return QImage::fromData(bytes, format); }

Document Day() {
  Document doc;
  doc.Clock.Scale = ts24Hour;
  doc.Table.Row(1) = MakeRow("00:00", "06:00", "Sleep", {RGBColor(0, 0, 255), bsSolid}, {clWhite, bsSolid});
  return doc;
}

TEST(PageOutput, TheBitmapIsA24BitWindowsBitmapOfThePlannedSize) {
  const OutputBytes bmp = ExportBitmapBytes(Day(), 100, 96);
  ASSERT_TRUE(bmp.Bytes) << bmp.Error.toStdString();
  EXPECT_EQ(static_cast<unsigned char>(bmp.Bytes->at(28)), 24);
  const QImage image = Decoded(*bmp.Bytes, "BMP");
  ASSERT_EQ(image.size(), QSize(386, 386));
  // The wedge from 00:00 to 06:00 fills the upper right quarter; the
  // corners stay white.
  EXPECT_EQ(image.pixel(193 + 60, 193 - 60), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(193 - 60, 193 + 60), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(PageOutput, BandsOfALargePictureJoinWithoutASeam) {
  // 300 % is taller than one band, and its hatch cells of 24 pixels do not
  // divide a band; the bitmap and the PNG, drawn a band at a time, must
  // match the page drawn in one piece.
  Document doc = Day();
  doc.Table.Row(2) = MakeRow("06:00", "20:00", "Work", {RGBColor(255, 0, 0), bsDiagCross}, {clWhite, bsSolid});
  const ExportPlan plan = PlanExport(doc, 300, 96);
  QImage whole(static_cast<int>(plan.Width), static_cast<int>(plan.Height), QImage::Format_RGB32);
  whole.fill(Qt::white);
  {
    QtCanvas canvas(whole);
    RenderPage(doc, canvas, plan.Scale, plan.Scale, plan.OriginX, plan.OriginY, {96, nullptr});
  }
  ASSERT_EQ(whole.size(), QSize(1158, 1158));
  const OutputBytes bmp = ExportBitmapBytes(doc, 300, 96);
  const OutputBytes png = ExportPngBytes(doc, 300, 96);
  ASSERT_TRUE(bmp.Bytes && png.Bytes);
  EXPECT_EQ(Decoded(*bmp.Bytes, "BMP").convertToFormat(QImage::Format_RGB32), whole);
  EXPECT_EQ(Decoded(*png.Bytes, "PNG").convertToFormat(QImage::Format_RGB32), whole);
}

// Smooth edges: the rim and the wedges' edges blend into what is next to
// them, and a hatch's lines stay as far apart, at the picture's scale, as
// they are on the screen's dial.
TEST(PageOutput, ASmoothPngBlendsItsEdgesAndScalesItsHatches) {
  Document doc = Day();
  doc.Table.Row(1).Foreground = {clBlack, bsHorizontal};
  doc.Table.Row(2) = MakeRow("06:00", "12:00", "Work", {clBlack, bsFDiagonal}, {RGBColor(255, 255, 0), bsSolid});
  const auto colours = [](const QImage& image) {
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y) & 0xFFFFFF);
    return seen.size();
  };
  for (int percent : {100, 400}) {
    SCOPED_TRACE(percent);
    const OutputBytes sharp = ExportPngBytes(doc, percent, 96);
    const OutputBytes smooth = ExportSmoothPngBytes(doc, percent, 96);
    ASSERT_TRUE(sharp.Bytes && smooth.Bytes) << smooth.Error.toStdString();
    const QImage a = Decoded(*sharp.Bytes, "PNG"), b = Decoded(*smooth.Bytes, "PNG");
    ASSERT_EQ(b.size(), a.size());
    EXPECT_LE(colours(a), 6u);
    EXPECT_GT(colours(b), 30u);

    // Down a column of the horizontally hatched quarter: dark rows every
    // 8 pixels at 100 %, as wide as one pixel times the scale.
    const int k = percent / 100, c = 193 * k;
    std::vector<int> starts;
    int run = 0;
    for (int y = c - 150 * k; y < c - 10 * k; ++y) {
      const bool dark = qGray(b.pixel(c + 40 * k, y)) < 128;
      if (dark && run == 0) starts.push_back(y);
      run = dark ? run + 1 : 0;
      if (dark) {
        EXPECT_LE(run, k + 1) << y;
      }
    }
    ASSERT_GE(starts.size(), 10u);
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_EQ(starts[i] - starts[i - 1], 8 * k) << starts[i];
  }
  // The bitmap stays the screen's exact drawing.
  EXPECT_EQ(Decoded(*ExportBitmapBytes(doc, 400, 96).Bytes, "BMP").convertToFormat(QImage::Format_RGB32),
            Decoded(*ExportPngBytes(doc, 400, 96).Bytes, "PNG").convertToFormat(QImage::Format_RGB32));
}

// A page shows a small part of a dial far larger than itself: the printed
// hatches cost what the page holds, not what the dial would.
TEST(PageOutput, APrintedHatchIsDrawnOnlyWhereThePageIs) {
  const auto pdfSize = [](double diameter) {
    Document doc;
    doc.Clock.Diameter = diameter;
    const auto minute = [](int m) { return (m % 60 < 10 ? "0" : "") + std::to_string(m % 60) + ":00"; };
    for (int i = 1; i <= 12; ++i)
      doc.Table.Row(i) =
          MakeRow(minute(5 * i - 5).c_str(), minute(5 * i).c_str(), "", {RGBColor(255, 0, 0), bsDiagCross});
    const OutputBytes pdf = PagePdfBytes(doc, 96);
    return pdf.Bytes ? pdf.Bytes->size() : -1;
  };
  const qsizetype pageSized = pdfSize(50), huge = pdfSize(1000);
  ASSERT_GT(pageSized, 0);
  EXPECT_LT(huge, 2 * pageSized);
}

TEST(PageOutput, SvgAndPdfAreMade) {
  const OutputBytes svg = ExportSvgBytes(Day(), 100, 96);
  ASSERT_TRUE(svg.Bytes);
  EXPECT_TRUE(svg.Bytes->contains("<svg"));
  EXPECT_TRUE(svg.Bytes->contains("width=\"386\""));
  const OutputBytes pdf = PagePdfBytes(Day(), 96);
  ASSERT_TRUE(pdf.Bytes);
  EXPECT_TRUE(pdf.Bytes->startsWith("%PDF"));
}

// pdftoppm renders the page; the clock of a new document, 4 inches wide and
// centred on Letter, spans 2.25 to 6.25 inches across.
TEST(PageOutput, ThePdfPageShowsTheClockWhereThePageSaysWhenRendered) {
  QTemporaryDir dir;
  Document doc;
  doc.Clock.Center = false;
  doc.Clock.Custom = true;
  doc.Clock.Left = 1;  // one inch from the paper's corner
  doc.Clock.Top = 1;
  const QString pdf = dir.filePath("page.pdf");
  ASSERT_EQ(ExportDocumentPicture(doc, pdf), 0);
  QProcess p;
  p.start("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf, dir.filePath("page")});
  if (!p.waitForStarted()) GTEST_SKIP() << "pdftoppm is not installed";
  ASSERT_TRUE(p.waitForFinished());
  const QImage page(dir.filePath("page.png"));
  ASSERT_EQ(page.size(), QSize(850, 1100));
  // At 100 dpi the circle's leftmost point is at x = 100, its top at y = 100.
  auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
  EXPECT_TRUE(dark(100, 300) || dark(101, 300));
  EXPECT_FALSE(dark(97, 300));
  EXPECT_TRUE(dark(300, 100) || dark(300, 101));
  EXPECT_FALSE(dark(300, 97));
}

TEST(HeadlessExport, FailuresWriteNothingAndKeepTheTarget) {
  QTemporaryDir dir;
  const QString target = dir.filePath("keep.bmp");
  QFile f(target);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("old");
  f.close();
  EXPECT_EQ(ExportDocumentPicture(Document{}, target, 0), 1);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "old");
  EXPECT_EQ(ExportDocumentPicture(Document{}, dir.filePath("no/such/folder/a.png")), 1);
  EXPECT_EQ(ExportDocumentPicture(Document{}, dir.filePath("a.png")), 0);
  EXPECT_EQ(QImage(dir.filePath("a.png")).size(), QSize(386, 386));
}

// The bitmap goes to its file a band at a time, bottom band first: the file
// holds the same bytes as the picture drawn whole and laid out in memory,
// and a disk that fills part way through keeps the old file and says why.
TEST(HeadlessExport, TheBitmapFileIsWrittenInBandsAndAFullDiskKeepsTheOldOne) {
  Document doc = Day();
  doc.Table.Row(2) = MakeRow("06:00", "20:00", "Work", {RGBColor(255, 0, 0), bsDiagCross}, {clWhite, bsSolid});
  const ExportPlan plan = PlanExport(doc, 300, 96);
  const int w = static_cast<int>(plan.Width), h = static_cast<int>(plan.Height);
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QtCanvas canvas(image);
    RenderPage(doc, canvas, plan.Scale, plan.Scale, plan.OriginX, plan.OriginY, {96, nullptr});
  }
  QByteArray whole(static_cast<qsizetype>(BmpFile::FileSize(w, h)), '\x55');
  const BmpFile file(w, h, reinterpret_cast<std::uint8_t*>(whole.data()));
  for (int y = 0; y < h; ++y) file.SetRowFromXrgb(y, reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)));
  ASSERT_GT(h, 1024);  // three bands, the last a short one
  ASSERT_NE(BmpFile::Stride(w), w * 3);

  QTemporaryDir dir;
  const QString target = dir.filePath("day.bmp");
  const auto readAll = [&target] {
    QFile f(target);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const ExportKind& bmp = *ExportKindOf(target);
  ASSERT_EQ(WriteExport(bmp, doc, target, 300, 96, false), "");
  ASSERT_TRUE(readAll() == whole);

  const std::string findings = RunInChild([&](Findings& f) {
    if (!LimitFileSizes(1 << 20)) return f.Check(false, "setrlimit failed");
    const QString error = WriteExport(bmp, doc, target, 400, 96, false);
    f.Check(error == "Cannot write file " + target + " (File too large)", "message " + error.toStdString());
    f.Check(readAll() == whole, "the old file changed");
    f.Check(FolderEntries(dir.path()) == std::vector<std::string>{"day.bmp"}, "the folder changed");
  });
  EXPECT_EQ(findings, "");
}

}  // namespace
