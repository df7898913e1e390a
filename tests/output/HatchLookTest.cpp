// The hatches as users see them: the swatch in the table, the colour
// dialog's sample, the dial on screen and every exported or printed picture
// show each pattern running the same way.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <string>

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

bool IsInk(QRgb p) { return qRed(p) > 160 && qGreen(p) < 120 && qBlue(p) < 120; }

int HatchWays(const QImage& image, const QRect& area, int cell) {
  const int t = cell / 4;
  const struct {
    Way way;
    int dx, dy;
  } probes[] = {{kAcross, t, 0}, {kDown, 0, t}, {kFalling, t, t}, {kRising, -t, t}};
  int ink = 0, along[4] = {};
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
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

// The lower middle of the dial, away from the circle and the divider at the
// top, in a picture of the clock-face control at 100 %.
QRect DialArea(QPoint corner) { return QRect(corner + QPoint(142, 222), QSize(100, 70)); }

int ScreenWays(TBrushStyle style) {
  const Document doc = WholeDial(style);
  const ClockFaceInputs in = ClockFaceInputsOf(doc, 96);
  Tsekshape shape;
  shape.resize(in.W, in.H);
  shape.DrawFace(in, doc.Table);
  return HatchWays(shape.Picture(), DialArea({0, 0}), 8);
}

int ExportWays(TBrushStyle style, const std::function<OutputBytes(const Document&, int, int)>& make,
               const char* format) {
  const OutputBytes out = make(WholeDial(style), 100, 96);
  if (!out.Bytes) return -1;
  // The export's corner lies half an outline width outside the control's.
  return HatchWays(QImage::fromData(*out.Bytes, format), DialArea({1, 1}), 8);
}

TEST(HatchLook, EveryPictureDrawsEachHatchTheWaySwatchAndSampleShowIt) {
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
  for (const auto& k : cases) {
    SCOPED_TRACE(WayNames(k.ways));
    EXPECT_EQ(WayNames(SwatchWays(k.style)), WayNames(k.ways));
    EXPECT_EQ(WayNames(SampleWays(k.style)), WayNames(k.ways));
    EXPECT_EQ(WayNames(ScreenWays(k.style)), WayNames(k.ways)) << "screen";
    EXPECT_EQ(WayNames(ExportWays(k.style, ExportBitmapBytes, "BMP")), WayNames(k.ways)) << "BMP";
    EXPECT_EQ(WayNames(ExportWays(k.style, ExportPngBytes, "PNG")), WayNames(k.ways)) << "PNG";
  }
}

}  // namespace
