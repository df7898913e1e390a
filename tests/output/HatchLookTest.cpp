// The hatches as users see them: the swatch in the table, the colour
// dialog's sample, the dial on screen and every exported or printed picture
// show each pattern running the same way.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RowFixture.h"
#include "clock/ui/Tsekshape.h"
#include "document/DocumentClock.h"
#include "platform/PageOutput.h"
#include "platform/QtCanvas.h"
#include "table/GridPainting.h"

namespace {

constexpr TColor kInk = RGBColor(255, 0, 0);

// The ways a picture's hatch lines run, read from its pixels: a way is
// present when most ink pixels find ink again a quarter cell along it.
enum Way { kAcross = 1, kDown = 2, kFalling = 4, kRising = 8 };

std::string WayNames(int ways) {
  std::string s;
  if (ways & kAcross) s += "-";
  if (ways & kDown) s += "|";
  if (ways & kFalling) s += "\\";
  if (ways & kRising) s += "/";
  return s.empty() ? "none" : s;
}

// Red, or more red than white where a renderer smooths the edges.
bool IsInk(QRgb p) { return qRed(p) > 160 && qGreen(p) < 128 && qBlue(p) < 128; }

int HatchWays(const QImage& image, const QRect& area, int cell) {
  const int t = cell / 4;
  const struct {
    Way way;
    int dx, dy;
  } probes[] = {{kAcross, t, 0}, {kDown, 0, t}, {kFalling, t, t}, {kRising, -t, t}};
  int ink = 0, along[4] = {};
  const QRect probed = area.adjusted(t, 0, -t, -t);
  for (int y = probed.top(); y <= probed.bottom(); ++y)
    for (int x = probed.left(); x <= probed.right(); ++x) {
      if (!IsInk(image.pixel(x, y))) continue;
      ++ink;
      for (int i = 0; i < 4; ++i) along[i] += IsInk(image.pixel(x + probes[i].dx, y + probes[i].dy));
    }
  int ways = 0;
  for (int i = 0; i < 4; ++i)
    if (ink > 0 && along[i] * 10 > ink * 4) ways |= probes[i].way;
  return ways;
}

// A document whose one row covers the whole dial in red on white.
Document WholeDial(TBrushStyle style) {
  Document doc;
  doc.Table.Row(1) = MakeRow("00:00", "00:00", "All", {kInk, style}, {clWhite, bsSolid});
  return doc;
}

QImage Blank(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// The swatch of the table grid and the sample of the colour dialog.
int SwatchWays(TBrushStyle style) {
  EventTable table;
  table.Row(1) = MakeRow("", "", "", {kInk, style});
  QImage image = Blank(120, 40);
  {
    QtCanvas c(image);
    PaintGridCell(c, table, 4, 1, {0, 0, 120, 40}, {}, {});
  }
  return HatchWays(image, QRect(8, 8, 104, 24), 8);
}

int SampleWays(TBrushStyle style) {
  QImage image = Blank(193, 30);
  {
    QtCanvas c(image);
    PaintPatternSample(c, {0, 0, 193, 30}, kInk, clWhite, style);
  }
  return HatchWays(image, QRect(6, 6, 181, 18), 8);
}

// A picture of the dial and, in it, a part of the lower middle that only the
// one row's wedge covers (away from the circle and the divider at the top).
struct DialPicture {
  QImage image;
  QRect area;
};
using DialMaker = std::function<std::optional<DialPicture>(TBrushStyle)>;

// The area for a clock-face control whose corner lies at `corner` in a
// picture that shows it `scale` times its size at 100 %.
QRect DialArea(QPointF corner, double scale) {
  return QRectF(corner + QPointF(142, 222) * scale, QSizeF(100, 70) * scale).toRect();
}

DialMaker Screen(float zoom) {
  return [zoom](TBrushStyle style) -> std::optional<DialPicture> {
    Document doc = WholeDial(style);
    doc.ZoomFactor = zoom;
    const ClockFaceInputs in = ClockFaceInputsOf(doc, 96);
    Tsekshape shape;
    shape.resize(in.W, in.H);
    shape.DrawFace(in, doc.Table);
    return DialPicture{shape.Picture(), DialArea({0, 0}, zoom)};
  };
}

// The export's corner lies half an outline width outside the control's.
DialMaker Export(OutputBytes (*make)(const Document&, int, int), const char* format, int percent) {
  return [=](TBrushStyle style) -> std::optional<DialPicture> {
    const OutputBytes out = make(WholeDial(style), percent, 96);
    if (!out.Bytes) return std::nullopt;
    const double s = percent / 100.0;
    return DialPicture{QImage::fromData(*out.Bytes, format), DialArea({s, s}, s)};
  };
}

// The SVG as a renderer paints it at its own size.
DialMaker Svg(int percent) {
  return [=](TBrushStyle style) -> std::optional<DialPicture> {
    const OutputBytes out = ExportSvgBytes(WholeDial(style), percent, 96);
    if (!out.Bytes) return std::nullopt;
    QSvgRenderer svg(*out.Bytes);
    const QSize size = svg.viewBox().size();
    QImage image = Blank(size.width(), size.height());
    {
      QPainter p(&image);
      svg.render(&p);
    }
    const double s = percent / 100.0;
    return DialPicture{image, DialArea({s, s}, s)};
  };
}

// The printed page as pdftoppm renders it at dpi dots per inch: only the
// dial's area. The clock of a new document sits centred
// on Letter, its control's corner 2.25 inches from the paper's left edge and
// 3.5 inches from its top.
DialMaker Pdf(int dpi) {
  return [=](TBrushStyle style) -> std::optional<DialPicture> {
    const OutputBytes out = PagePdfBytes(WholeDial(style), 96);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf");
    QFile f(pdf);
    if (!out.Bytes || !f.open(QIODevice::WriteOnly) || f.write(*out.Bytes) != out.Bytes->size()) return std::nullopt;
    f.close();
    const double s = dpi / 96.0;
    const QRect part = DialArea(QPointF(2.25, 3.5) * dpi, s);
    QProcess p;
    p.start("pdftoppm", {"-r", QString::number(dpi), "-x", QString::number(part.x()), "-y", QString::number(part.y()),
                         "-W", QString::number(part.width()), "-H", QString::number(part.height()), "-png",
                         "-singlefile", pdf, dir.filePath("part")});
    if (!p.waitForStarted() || !p.waitForFinished() || p.exitCode() != 0) return std::nullopt;
    const QImage image = QImage(dir.filePath("part.png")).convertToFormat(QImage::Format_RGB32);
    return DialPicture{image, image.rect()};
  };
}

bool HavePdftoppm() {
  QProcess p;
  p.start("pdftoppm", {"-v"});
  return p.waitForStarted() && p.waitForFinished();
}

TEST(HatchLook, EveryPictureDrawsEachHatchTheWaySwatchAndSampleShowIt) {
  const struct {
    const char* name;
    DialMaker make;
    int cell;
  } outputs[] = {{"screen", Screen(1), 8},
                 {"BMP", Export(ExportBitmapBytes, "BMP", 100), 8},
                 {"PNG", Export(ExportPngBytes, "PNG", 100), 8},
                 {"SVG", Svg(100), 8},
                 {"PDF", Pdf(192), 16}};
  const struct {
    TBrushStyle style;
    int ways;
  } cases[] = {{bsHorizontal, kAcross},
               {bsVertical, kDown},
               {bsFDiagonal, kFalling},
               {bsBDiagonal, kRising},
               {bsCross, kAcross | kDown},
               {bsDiagCross, kFalling | kRising},
               {bsSolid, kAcross | kDown | kFalling | kRising}};
  const bool pdftoppm = HavePdftoppm();
  for (const auto& k : cases) {
    SCOPED_TRACE(WayNames(k.ways));
    EXPECT_EQ(WayNames(SwatchWays(k.style)), WayNames(k.ways)) << "swatch";
    EXPECT_EQ(WayNames(SampleWays(k.style)), WayNames(k.ways)) << "sample";
    for (const auto& out : outputs) {
      if (std::string(out.name) == "PDF" && !pdftoppm) continue;
      const std::optional<DialPicture> picture = out.make(k.style);
      ASSERT_TRUE(picture && !picture->image.isNull()) << out.name;
      EXPECT_EQ(WayNames(HatchWays(picture->image, picture->area, out.cell)), WayNames(k.ways)) << out.name;
    }
  }
}

// The ink runs met along the middle row (or column) of the area, without
// the two the area's edges may cut.
struct InkRun {
  int start, length;
};
std::vector<InkRun> InkRuns(const DialPicture& p, bool alongRow) {
  std::vector<InkRun> runs;
  const int n = alongRow ? p.area.width() : p.area.height();
  const QPoint mid = p.area.center();
  bool inRun = false;
  for (int i = 0; i < n; ++i) {
    const QPoint at = alongRow ? QPoint(p.area.left() + i, mid.y()) : QPoint(mid.x(), p.area.top() + i);
    const bool ink = IsInk(p.image.pixel(at));
    if (ink && !inRun) runs.push_back({i, 0});
    if (ink) ++runs.back().length;
    inRun = ink;
  }
  if (runs.size() >= 2) runs.erase(runs.begin()), runs.pop_back();
  return runs;
}

// Each output's cells are the screen's 8 pixels at 100 % times its scale:
// 1/12 inch on paper at any resolution, and an export at any scale is the
// screen enlarged. The lines grow with the cells.
TEST(HatchLook, CellsAndLinesGrowWithTheOutput) {
  const struct {
    const char* name;
    DialMaker make;
    double cell, line;
  } outputs[] = {
      {"screen 100 %", Screen(1), 8, 1},
      {"screen 200 %", Screen(2), 16, 2},
      {"PNG 250 %", Export(ExportPngBytes, "PNG", 250), 20, 3},
      {"BMP 300 %", Export(ExportBitmapBytes, "BMP", 300), 24, 3},
      {"SVG 250 %", Svg(250), 20, 3},
      {"PDF at 600 dpi", Pdf(600), 50, 6},
  };
  const bool pdftoppm = HavePdftoppm();
  for (const auto& out : outputs) {
    if (std::string(out.name).starts_with("PDF") && !pdftoppm) continue;
    // Horizontal lines are met along a column; vertical and diagonal ones,
    // a cell apart along a row.
    for (TBrushStyle style : {bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal}) {
      const std::optional<DialPicture> picture = out.make(style);
      ASSERT_TRUE(picture && !picture->image.isNull()) << out.name;
      const std::vector<InkRun> runs = InkRuns(*picture, style != bsHorizontal);
      ASSERT_GE(runs.size(), 2u) << out.name << " " << int(style);
      for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_NEAR(runs[i].length, out.line, 1) << out.name << " " << int(style);
        if (i > 0) EXPECT_NEAR(runs[i].start - runs[i - 1].start, out.cell, 1) << out.name << " " << int(style);
      }
    }
  }
}

}  // namespace
