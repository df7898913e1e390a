// Pixel rules of QtCanvas, checked on QImages.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <cmath>

#include "platform/QtCanvas.h"

namespace {

// The colours carry alpha FF because QImage::pixel reports RGB32 pixels as opaque, so they can be
// compared with its result directly.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

QImage Blank(int w, int h, QRgb fill = kWhite) {
  // A new QImage holds undefined pixels, so it must be filled before anything is counted in it.
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(fill);
  return img;
}

// The smallest box (right and bottom excluded) holding every pixel that is
// not `background`; empty when there is none.
TRect Painted(const QImage& img, QRgb background = kWhite) {
  // The box starts inside out, so the first pixel found sets all four sides. Any hit makes right
  // at least 1, so a right of 0 later means that nothing was painted.
  TRect r{img.width(), img.height(), 0, 0};
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != background) {
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
      }
  if (r.right == 0) return {};
  return r;
}

int Count(const QImage& img, QRgb colour) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == colour;
  return n;
}

// A picture with a different colour in every pixel, so that any change shows.
QImage Busy(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
  return img;
}

}  // namespace

TEST(QtCanvasShapes, BoxesExcludeTheirRightAndBottomEdges) {
  // Shapes fill the inside of the outline the pen draws through the edge
  // pixels' centres: without a pen a rectangle ends one pixel sooner to the
  // right and below, an oval keeps clear of the outline's pixels all round.
  struct Case {
    // The drawing functions capture nothing, so they convert to plain function pointers. withPen
    // and withoutPen are the boxes expected from Painted under psSolid and psClear.
    const char* name;
    void (*draw)(Canvas&);
    TRect withPen, withoutPen;
  } cases[] = {
      {"Rectangle",
       [](Canvas& c) {
         c.Rectangle({0, 0, 10, 10});
       },
       {0, 0, 10, 10},
       {0, 0, 9, 9}},
      {"Ellipse",
       [](Canvas& c) {
         c.Ellipse({0, 0, 10, 10});
       },
       {0, 0, 10, 10},
       {1, 1, 9, 9}},
      {"Pie",
       [](Canvas& c) {
         // Both radials pass through the same pixel, which makes the pie a whole disc, so it must
         // have the ellipse's boxes.
         c.Pie({0, 0, 10, 10}, {5, 0}, {5, 0});
       },
       {0, 0, 10, 10},
       {1, 1, 9, 9}},
      {"FillRect",
       [](Canvas& c) {
         // FillRect and FrameRect expect the same box for both pen styles: they paint with the
         // brush, and the pen must not change their extent.
         c.FillRect({0, 0, 10, 10});
       },
       {0, 0, 10, 10},
       {0, 0, 10, 10}},
      {"FrameRect",
       [](Canvas& c) {
         c.FrameRect({0, 0, 10, 10});
       },
       {0, 0, 10, 10},
       {0, 0, 10, 10}},
  };
  for (const auto& k : cases) {
    for (TPenStyle style : {psSolid, psClear}) {
      QImage img = Blank(14, 14);
      {
        // The canvas lives in its own block so that it is gone before the image is read; the tests
        // below follow the same pattern.
        QtCanvas c(img);
        c.Pen = {clBlack, 1, style};
        c.Brush = {RGBColor(255, 0, 0), bsSolid};
        k.draw(c);
      }
      EXPECT_EQ(Painted(img), style == psSolid ? k.withPen : k.withoutPen) << k.name << " pen " << int(style);
    }
  }
}

TEST(QtCanvasShapes, OutlineCoversTheEdgeOfTheFill) {
  // No fill pixel may lie outside the circle drawn around it.
  for (int size : {50, 384, 401}) {
    QImage img = Blank(size, size);
    {
      QtCanvas c(img);
      c.Pen = {clBlack, 1};
      c.Brush = {RGBColor(255, 0, 0), bsSolid};
      c.Ellipse({0, 0, size, size});
    }
    // The outline is closed: no fill pixel touches the outside.
    int fringe = 0;
    // The outermost pixels are left out so that all four neighbours exist. Only straight
    // neighbours count, so a red pixel may touch white diagonally.
    for (int y = 1; y + 1 < size; ++y)
      for (int x = 1; x + 1 < size; ++x)
        if (img.pixel(x, y) == kRed)
          for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
            fringe += img.pixel(x + dx, y + dy) == kWhite;
    EXPECT_EQ(fringe, 0) << size;
    // Without this check a missing fill would pass, since no red pixels means no fringe. A disc
    // covers about 0.785 of its box, well over the half required.
    EXPECT_GT(Count(img, kRed), size * size / 2);
  }
}

TEST(QtCanvasShapes, RectangleOutlinesItsEdgePixelsAndFillsInside) {
  QImage img = Blank(12, 12);
  {
    QtCanvas c(img);
    c.Pen = {clBlack, 1};
    c.Brush = {RGBColor(255, 0, 0), bsSolid};
    c.Rectangle({0, 0, 10, 10});
  }
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(img.pixel(i, 0), kBlack);
    EXPECT_EQ(img.pixel(i, 9), kBlack);
    EXPECT_EQ(img.pixel(0, i), kBlack);
    EXPECT_EQ(img.pixel(9, i), kBlack);
  }
  // The 10 x 10 box less a border of one pixel on each side leaves 8 x 8 = 64 red pixels.
  EXPECT_EQ(Count(img, kRed), 8 * 8);
}

TEST(QtCanvasLines, ExcludeTheLastPointInEveryDirection) {
  const struct {
    TPoint from, to;
  } cases[] = {
      {{1, 5}, {9, 5}}, {{9, 5}, {1, 5}}, {{5, 1}, {5, 9}}, {{5, 9}, {5, 1}},
      {{1, 1}, {9, 9}}, {{9, 9}, {1, 1}}, {{9, 1}, {1, 9}}, {{1, 2}, {9, 6}},
  };
  for (const auto& k : cases) {
    QImage img = Blank(12, 12);
    {
      QtCanvas c(img);
      c.MoveTo(k.from);
      c.LineTo(k.to);
      // The pen moves to the end point even though that pixel is not drawn, so the next LineTo can
      // start with it and no pixel is drawn twice.
      EXPECT_EQ(c.PenPosition(), k.to);
    }
    // A line has one pixel per step along its longer axis. From (1, 2) to (9, 6) that is max(8, 4)
    // = 8, the ninth pixel being the excluded end.
    const int steps = std::max(std::abs(k.to.x - k.from.x), std::abs(k.to.y - k.from.y));
    EXPECT_EQ(img.pixel(k.from.x, k.from.y), kBlack) << k.from.x << "," << k.from.y;
    EXPECT_EQ(img.pixel(k.to.x, k.to.y), kWhite) << k.to.x << "," << k.to.y;
    EXPECT_EQ(Count(img, kBlack), steps);
  }
}

TEST(QtCanvasLines, ZeroLengthDrawsNothingAndWidthsZeroAndOneAreOnePixel) {
  for (int width : {0, 1}) {
    QImage img = Blank(12, 12);
    {
      QtCanvas c(img);
      c.Pen.Width = width;
      c.MoveTo(4, 4);
      c.LineTo(4, 4);
      c.MoveTo(1, 6);
      c.LineTo(10, 6);
    }
    // Row 6, columns 1 to 9, is the second line alone. A dot from the zero-length line at (4, 4)
    // would pull the top up to 4.
    EXPECT_EQ(Painted(img), (TRect{1, 6, 10, 7})) << width;
  }
}

TEST(QtCanvasLines, WidePenIsCentredOnTheLine) {
  QImage img = Blank(20, 20);
  {
    QtCanvas c(img);
    c.Pen.Width = 5;
    c.MoveTo(5, 10);
    c.LineTo(15, 10);
  }
  TRect r = Painted(img);
  // A width of 5 around row 10 covers rows 8 to 12, so the excluded bottom is 13. The horizontal
  // ends are not checked, as a wide pen may reach past them.
  EXPECT_EQ(r.top, 8);
  EXPECT_EQ(r.bottom, 13);
}

TEST(QtCanvasLines, DashedPenLeavesGaps) {
  QImage img = Blank(40, 3);
  {
    QtCanvas c(img);
    c.Pen.Style = psDash;
    c.MoveTo(0, 1);
    c.LineTo(40, 1);
  }
  EXPECT_EQ(img.pixel(0, 1), kBlack);
  EXPECT_EQ(img.pixel(17, 1), kBlack);
  EXPECT_EQ(img.pixel(18, 1), kWhite);
  EXPECT_EQ(img.pixel(24, 1), kBlack);
  // A dash is 18 pixels and a gap 6, so ink covers columns 0 to 17 and 24 to 39. The second dash
  // is cut to 16 by the end of the line.
  EXPECT_EQ(Count(img, kBlack), 18 + 16);
}

namespace {
// Where a 100 x 100 pie lands: the four quadrant probes filled or not.
struct Quadrants {
  bool upperRight, lowerRight, lowerLeft, upperLeft;
  friend bool operator==(const Quadrants&, const Quadrants&) = default;
};
// The points are in Pie's own order. Each probe lies in the middle of a quadrant, away from the
// radials, so rounding at the edges cannot change the answer.
Quadrants PieQuadrants(TPoint p1, TPoint p2) {
  QImage img = Blank(100, 100);
  {
    QtCanvas c(img);
    c.Pen.Style = psClear;
    c.Brush = {clBlack, bsSolid};
    c.Pie({0, 0, 100, 100}, p1, p2);
  }
  return {img.pixel(75, 25) == kBlack, img.pixel(75, 75) == kBlack, img.pixel(25, 75) == kBlack,
          img.pixel(25, 25) == kBlack};
}
}  // namespace

TEST(QtCanvasPie, ClockCallSweepsClockwiseOnScreenFromStartToStop) {
  const TPoint top{50, 1}, right{98, 50}, bottom{50, 98}, left{1, 50};
  // Called as the clock calls it: Pie(box, Stop point, Start point).
  const struct {
    // Pie sweeps counterclockwise from its first point to its second. Passing stop first therefore
    // fills the part that runs clockwise from start to stop, as top to right gives the upper right
    // quadrant.
    TPoint start, stop;
    Quadrants expected;
  } cases[] = {
      {top, right, {true, false, false, false}}, {right, bottom, {false, true, false, false}},
      {top, bottom, {true, true, false, false}}, {bottom, top, {false, false, true, true}},
      {right, top, {false, true, true, true}},   {left, right, {true, false, false, true}},
  };
  for (const auto& k : cases)
    EXPECT_EQ(PieQuadrants(k.stop, k.start), k.expected)
        << k.start.x << "," << k.start.y << " to " << k.stop.x << "," << k.stop.y;
}

TEST(QtCanvasPie, RadialsThroughTheSamePixelFillTheWholeDisc) {
  // The empty and the full wedge have the same radials, so this fixes the choice: equal points
  // mean the full disc, pixel for pixel what Ellipse paints.
  for (TPoint p : {TPoint{50, 1}, TPoint{98, 50}, TPoint{20, 80}}) {
    QImage img = Blank(100, 100);
    {
      QtCanvas c(img);
      c.Pen.Style = psClear;
      c.Brush = {clBlack, bsSolid};
      c.Pie({0, 0, 100, 100}, p, p);
    }
    QImage disc = Blank(100, 100);
    {
      QtCanvas c(disc);
      c.Pen.Style = psClear;
      c.Brush = {clBlack, bsSolid};
      c.Ellipse({0, 0, 100, 100});
    }
    EXPECT_EQ(img, disc) << p.x << "," << p.y;
  }
}

TEST(QtCanvasBrush, HatchesDrawOnePixelLinesWithTransparentGaps) {
  const struct {
    TBrushStyle style;
    // Ink pixels in one 8 x 8 cell. A cross has 8 + 8 - 1 = 15 because its lines share a pixel;
    // the diagonals of an even-sized cell share none, hence 16.
    int inkPerCell;
  } cases[] = {{bsHorizontal, 8}, {bsVertical, 8}, {bsFDiagonal, 8},
               {bsBDiagonal, 8},  {bsCross, 15},   {bsDiagCross, 16}};
  for (const auto& k : cases) {
    QImage img = Blank(32, 32, kRed);
    {
      QtCanvas c(img);
      c.Brush = {RGBColor(0, 0, 255), k.style};
      c.FillRect({0, 0, 32, 32});
    }
    // A 32 x 32 picture holds 16 cells, so bsCross needs 16 * 15 = 240 blue pixels and leaves 16 *
    // 49 = 784 red ones. The exact red count shows that gaps keep the background.
    EXPECT_EQ(Count(img, kBlue), 16 * k.inkPerCell) << int(k.style);
    EXPECT_EQ(Count(img, kRed), 16 * (64 - k.inkPerCell)) << int(k.style);
    // Narrow pieces continue the same pattern.
    QImage strips = Blank(32, 32, kRed);
    {
      QtCanvas c(strips);
      c.Brush = {RGBColor(0, 0, 255), k.style};
      // Three is no divisor of 8, so the strips start at different places in the cell. They join
      // up only if the pattern is anchored to the canvas and not to each rectangle; the last strip
      // is cut at 32.
      for (int x = 0; x < 32; x += 3) c.FillRect({x, 0, std::min(x + 3, 32), 32});
    }
    EXPECT_EQ(strips, img) << int(k.style);
  }
}

TEST(QtCanvasBrush, DiagonalDirections) {
  // bsBDiagonal rises from lower left to upper right, bsFDiagonal falls from
  // upper left to lower right.
  const struct {
    TBrushStyle style;
    int dy;  // the next ink pixel to the right is one row down (+1) or up (-1)
  } cases[] = {{bsBDiagonal, -1}, {bsFDiagonal, +1}};
  for (const auto& k : cases) {
    QImage img = Blank(16, 16);
    {
      QtCanvas c(img);
      c.Brush = {clBlack, k.style};
      c.FillRect({0, 0, 16, 16});
    }
    // The bounds keep x + 1 and both y + 1 and y - 1 inside the picture.
    for (int y = 1; y < 15; ++y)
      for (int x = 0; x < 15; ++x)
        if (img.pixel(x, y) == kBlack) {
          EXPECT_EQ(img.pixel(x + 1, y + k.dy), kBlack) << int(k.style) << " at " << x << "," << y;
          // The opposite diagonal must be a gap, otherwise a crossed or solid pattern would pass
          // as well.
          EXPECT_EQ(img.pixel(x + 1, y - k.dy), kWhite) << int(k.style) << " at " << x << "," << y;
        }
  }
}

TEST(QtCanvasBrush, OriginShiftsThePattern) {
  // Gives the first inked column of a one-row picture, or -1 if there is none. The pattern repeats
  // every 8 pixels, so the result for a vertical hatch lies between 0 and 7.
  auto column = [](int originX) {
    QImage img = Blank(16, 1);
    {
      QtCanvas c(img);
      c.Brush = {clBlack, bsVertical};
      c.BrushOrigin = {originX, 0};
      c.FillRect({0, 0, 16, 1});
    }
    for (int x = 0; x < 16; ++x)
      if (img.pixel(x, 0) == kBlack) return x;
    return -1;
  };
  EXPECT_EQ(column(1), column(0) + 1);
  // Shifting by 3 may push the line out of the first cell, where the one before it moves in, hence
  // the remainder. The check above has no remainder and so relies on column(0) being below 7.
  EXPECT_EQ(column(3), (column(0) + 3) % 8);
}

TEST(QtCanvasPenMode, NotTwiceRestoresTheImage) {
  const QImage original = Busy(40, 40);
  void (*draws[])(Canvas&) = {
      [](Canvas& c) {
        c.Rectangle({3, 3, 30, 25});
      },
      [](Canvas& c) {
        c.Ellipse({5, 2, 38, 36});
      },
      [](Canvas& c) {
        c.Pie({0, 0, 40, 40}, {39, 20}, {20, 0});
      },
      [](Canvas& c) {
        c.MoveTo(0, 0);
        c.LineTo(39, 27);
      },
      [](Canvas& c) {
        c.Pen.Width = 4;
        c.MoveTo(2, 30);
        c.LineTo(37, 5);
      },
  };
  for (size_t i = 0; i < std::size(draws); ++i) {
    for (TPenMode mode : {pmNot, pmXor, pmNotXor}) {
      QImage img = original;
      // Each pass builds a new canvas, so the pen position and the width that the last drawing
      // changes start afresh and both passes are identical.
      auto drawOnce = [&] {
        QtCanvas c(img);
        c.Pen = {RGBColor(10, 200, 30), 1, psSolid, mode};
        c.Brush = {RGBColor(200, 0, 100), bsDiagCross};
        draws[i](c);
      };
      drawOnce();
      // Drawing nothing at all would also leave the image restored, so the first pass has to
      // change something.
      EXPECT_NE(img, original) << i << " mode " << int(mode);
      drawOnce();
      // Each mode undoes itself: inverting twice gives the old value, and so does combining twice
      // with the same colour by exclusive or, inverted or not.
      EXPECT_EQ(img, original) << i << " mode " << int(mode);
    }
  }
}

TEST(QtCanvasPenMode, NotInvertsOutlineAndSolidFillOnceAndLeavesHatchGaps) {
  QImage img = Blank(12, 12);
  {
    QtCanvas c(img);
    c.Pen = {clBlack, 1, psSolid, pmNot};
    c.Brush = {clBlack, bsSolid};
    c.Rectangle({0, 0, 10, 10});
  }
  // A pixel touched by both outline and fill would be inverted back to white and be missing here,
  // so 100 shows that each pixel of the 10 x 10 box was inverted once.
  EXPECT_EQ(Count(img, kBlack), 100);

  QImage hatched = Blank(16, 16);
  {
    QtCanvas c(hatched);
    c.Pen = {clBlack, 1, psClear, pmNot};
    c.Brush = {clBlack, bsHorizontal};
    c.Rectangle({0, 0, 17, 17});  // without a pen: pixels 0 to 15
  }
  // Horizontal lines are 8 rows apart, so 16 rows hold two of them, each 16 pixels long. The gaps
  // must not be inverted.
  EXPECT_EQ(Count(hatched, kBlack), 2 * 16);
}

TEST(QtCanvasText, CellHeightFollowsFontHeight) {
  QImage img = Blank(10, 10);
  QtCanvas c(img);
  for (int h : {8, 13, 16, 20, 32, 47}) {
    c.Font.Height = h;
    // Font.Height is the height of the whole text cell, not of the letters. One pixel of
    // difference is allowed because font sizes come in whole pixels.
    EXPECT_NEAR(c.TextExtent("Hg").cy, h, 1) << h;
  }
  c.Font.Height = 16;
  EXPECT_GT(c.TextExtent("WWW").cx, c.TextExtent("W").cx);
  EXPECT_EQ(c.TextExtent("").cx, 0);
}

TEST(QtCanvasText, TextIsUtf8) {
  QImage img = Blank(10, 10);
  QtCanvas c(img);
  c.Font.Height = 20;
  QFont f(QStringLiteral("Arial"));
  // The exact comparison needs the same face and size as the canvas uses, so the pixel size comes
  // from the canvas's own conversion of cell height 20.
  f.setPixelSize(QtCanvas::PixelSizeForCellHeight(f, 20));
  // The five bytes are two characters in UTF-8, of two and three bytes. Taken one byte at a time
  // they would give five glyphs and another width.
  EXPECT_EQ(c.TextExtent("\xC3\x84\xE2\x82\xAC").cx, QFontMetrics(f, &img).horizontalAdvance(QStringLiteral(u"Ä€")));
}

TEST(QtCanvasText, TextOutFillsItsBoxUnlessTheBrushIsClear) {
  for (TBrushStyle style : {bsSolid, bsClear}) {
    QImage img = Blank(100, 40);
    TSize extent;
    {
      QtCanvas c(img);
      c.Font.Height = 16;
      c.Font.Color = clBlack;
      c.Brush = {RGBColor(255, 0, 0), style};
      extent = c.TextExtent("Hi");
      c.TextOut(10, 5, "Hi");
    }
    if (style == bsSolid) {
      // With a solid brush the background fills the measured cell exactly, so the painted box must
      // equal the extent moved to (10, 5).
      EXPECT_EQ(Painted(img), (TRect{10, 5, 10 + extent.cx, 5 + extent.cy}));
      EXPECT_GT(Count(img, kRed), extent.cx * extent.cy / 2);
    } else {
      // With a clear brush only the glyphs are painted. Their exact shape depends on the font, so
      // their box is checked only by limits.
      EXPECT_EQ(Count(img, kRed), 0);
      TRect r = Painted(img);
      EXPECT_GE(r.left, 10);
      EXPECT_GT(r.right, r.left);
      EXPECT_LE(r.bottom, 5 + extent.cy);
    }
  }
}

TEST(QtCanvasText, TextRectStaysInsideItsClip) {
  QImage img = Blank(100, 40);
  {
    QtCanvas c(img);
    c.Font.Height = 30;
    c.Brush = {RGBColor(255, 0, 0), bsSolid};
    // The text starts left of the clip and above it and is wider than the clip, so anything drawn
    // outside would enlarge the painted box. The exact match also shows that the background fills
    // the whole clip.
    c.TextRect({10, 10, 30, 20}, 5, 0, "WWWW");
  }
  EXPECT_EQ(Painted(img), (TRect{10, 10, 30, 20}));
}

TEST(QtCanvasPicture, DrawAndStretchDrawPlaceThePixels) {
  QImage src(2, 2, QImage::Format_RGB32);
  src.setPixel(0, 0, kRed);
  src.setPixel(1, 0, kBlue);
  src.setPixel(0, 1, kBlack);
  src.setPixel(1, 1, kWhite);
  QtPicture picture(src);
  QImage img = Blank(10, 10, 0xFF00FF00);
  {
    QtCanvas c(img);
    c.Draw(7, 7, picture);
    c.StretchDraw({0, 0, 4, 4}, picture);
  }
  EXPECT_EQ(img.pixel(7, 7), kRed);
  EXPECT_EQ(img.pixel(8, 8), kWhite);
  // Doubling turns each source pixel into a 2 x 2 block with hard edges. (1, 1) is still red and
  // (2, 1) already blue, which blending would spoil.
  EXPECT_EQ(img.pixel(1, 1), kRed);
  EXPECT_EQ(img.pixel(2, 1), kBlue);
  EXPECT_EQ(img.pixel(3, 3), kWhite);
  // The stretch rectangle excludes its right and bottom, so (4, 4) keeps the green background.
  EXPECT_EQ(img.pixel(4, 4), 0xFF00FF00);
}

TEST(QtCanvasDevices, VectorOutputGetsTheSameFigures) {
  // A QPicture records what a printer or SVG file would receive.
  QPicture record;
  {
    // The painter is declared before the canvas and so outlives it. The recording is complete once
    // the painter is destroyed at the end of the block, before it is played back.
    QPainter p(&record);
    QtCanvas c(p);
    c.Pen.Style = psClear;
    c.Brush = {clBlack, bsSolid};
    c.Pie({0, 0, 50, 50}, {49, 25}, {25, 0});  // the clock's call: 12 to 3 o'clock
    c.Brush = {clBlack, bsCross};
    c.FillRect({0, 50, 16, 58});
    c.Pen.Style = psSolid;
    c.MoveTo(5, 40);
    c.LineTo(20, 40);
  }
  QImage img = Blank(60, 60);
  {
    QPainter p(&img);
    p.drawPicture(0, 0, record);
  }
  EXPECT_EQ(img.pixel(37, 12), kBlack);
  EXPECT_EQ(img.pixel(12, 12), kWhite);
  EXPECT_EQ(img.pixel(37, 37), kWhite);
  EXPECT_EQ(img.pixel(10, 40), kBlack);
  const int hatch = Count(img.copy(0, 50, 16, 8), kBlack);
  // The 16 x 8 area is two hatch cells of 15 pixels each, so the recorded hatch must play back
  // with the same count as on an image.
  EXPECT_EQ(hatch, 2 * 15);
}

namespace {
// Pixel centres well inside or well outside a figure; those within `margin`
// of its edge may go either way.
enum class Side { Inside, Outside, Edge };

// Classifies a point against a wedge that starts at angle a1 and runs counterclockwise by sweep,
// both in radians. The caller skips Edge, so only pixels clearly on one side are compared.
Side WedgeSide(double px, double py, double cx, double cy, double radius, double a1, double sweep, double margin) {
  const double vx = px - cx, vy = py - cy;
  const double dist = std::hypot(vx, vy);
  if (dist > radius + margin) return Side::Outside;
  // y grows downwards on screen, so it is negated to make angles grow counterclockwise.
  const double ang = std::atan2(-vy, vx);
  // remainder gives a value from -pi to pi; adding a full turn to negative ones puts it on the
  // same 0 to 2 pi scale as sweep.
  double rel = std::remainder(ang - a1, 2 * M_PI);
  if (rel < 0) rel += 2 * M_PI;
  // Distance of the point from each radial, as an arc length at its radius.
  const double toStart = std::min(rel, 2 * M_PI - rel) * dist;
  const double toStop = std::fabs(std::remainder(ang - (a1 + sweep), 2 * M_PI)) * dist;
  // Close to the centre the arc lengths are short whatever the angle, so the wedge's tip counts as
  // Edge too.
  if (dist > radius - margin || toStart < margin || toStop < margin) return Side::Edge;
  return rel <= sweep ? Side::Inside : Side::Outside;
}
}  // namespace

TEST(QtCanvasPie, MatchesTheGeometricWedge) {
  const TRect box{0, 0, 61, 61};
  // The box covers pixels 0 to 60, whose outer centres are at 0.5 and 60.5. Their middle is 30.5
  // and half their distance is 30.
  const double c = 30.5, radius = 30;  // the oval through the edge pixels' centres
  const TPoint points[] = {{60, 30}, {55, 5}, {30, 0}, {3, 12}, {0, 31}, {10, 55}, {31, 60}, {58, 50}, {45, 1}};
  for (TPoint p1 : points)
    for (TPoint p2 : points) {
      // Equal points mean the whole disc, which has its own test.
      if (p1 == p2) continue;
      QImage img = Blank(61, 61);
      {
        QtCanvas cv(img);
        cv.Pen.Style = psClear;
        cv.Brush = {clBlack, bsSolid};
        cv.Pie(box, p1, p2);
      }
      const double a1 = std::atan2(-(p1.y + 0.5 - c), p1.x + 0.5 - c);
      // The loop brings the sweep above 0 and up to a full turn, so swapping p1 and p2 gives the
      // rest of the disc.
      double sweep = std::atan2(-(p2.y + 0.5 - c), p2.x + 0.5 - c) - a1;
      while (sweep <= 0) sweep += 2 * M_PI;
      int wrong = 0;
      for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 61; ++x) {
          const Side side = WedgeSide(x + 0.5, y + 0.5, c, c, radius, a1, sweep, 0.75);
          if (side == Side::Edge) continue;
          wrong += (img.pixel(x, y) == kBlack) != (side == Side::Inside);
        }
      EXPECT_EQ(wrong, 0) << p1.x << "," << p1.y << " to " << p2.x << "," << p2.y;
    }
}

TEST(QtCanvasPie, OverBackgroundPaintsWhatTheTwoPiesPaint) {
  // The wedges: thin ones whose rows are a pixel or two wide, a quarter, one
  // past half a turn and the whole disc, of an oval inside the picture and of
  // one that the picture cuts; drawn on every pixel colour and, in the alpha
  // format, on a half-transparent picture.
  struct Wedge {
    TPoint p1, p2;
  } const wedges[] = {
      {{31, 0}, {29, 0}}, {{60, 33}, {60, 30}}, {{60, 30}, {30, 0}}, {{3, 50}, {55, 50}}, {{9, 9}, {9, 9}}};
  const TBrushStyle styles[] = {bsSolid,     bsClear,     bsHorizontal, bsVertical,
                                bsFDiagonal, bsBDiagonal, bsCross,      bsDiagCross};
  // The loops make 2 * 4 * 8 * 2 * 5 * 2 = 1280 comparisons, each of the one-pass drawing with the
  // two separate pies.
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32})
    for (TPenMode mode : {pmCopy, pmNot, pmXor, pmNotXor})
      for (TBrushStyle style : styles)
        for (TColor background : {RGBColor(200, 0, 100), clNone})
          for (const Wedge& w : wedges)
            for (const TRect box : {TRect{0, 0, 61, 61}, TRect{-25, -10, 80, 75}}) {
              QImage original = Busy(61, 61).convertToFormat(format);
              if (format == QImage::Format_ARGB32) original.fill(qRgba(10, 120, 230, 128));
              auto drawn = [&](bool onePass) {
                QImage img = original;
                QtCanvas c(img);
                c.Pen = {clBlack, 1, psClear, mode};
                c.Brush = {RGBColor(10, 200, 30), style};
                // An origin off the cell's corner shows whether the one-pass drawing shifts its
                // hatch the same way.
                c.BrushOrigin = {3, 5};
                // The base class paints the two pies.
                if (onePass)
                  c.PieOverBackground(box, w.p1, w.p2, background);
                else
                  c.Canvas::PieOverBackground(box, w.p1, w.p2, background);
                // The returned image is made before the canvas is destroyed, so painting has to be
                // ended by hand first. The qualified call above bypasses the override and reaches
                // the base class.
                c.Painter().end();
                return img;
              };
              EXPECT_EQ(drawn(true), drawn(false))
                  << "format " << format << " mode " << int(mode) << " style " << int(style) << " background "
                  << background << " wedge " << w.p1.x << "," << w.p1.y << " to " << w.p2.x << "," << w.p2.y << " box "
                  << box.left;
            }
}

TEST(QtCanvasLines, WideLineIsTheRoundEndedBandAroundTheSegment) {
  const struct {
    TPoint from, to;
    int width;
  } cases[] = {{{5, 5}, {40, 30}, 2},
               {{40, 5}, {8, 35}, 3},
               {{5, 20}, {44, 22}, 4},
               {{20, 3}, {22, 44}, 6},
               {{10, 10}, {11, 12}, 5}};
  for (const auto& k : cases) {
    QImage img = Blank(50, 50);
    {
      QtCanvas c(img);
      c.Pen.Width = k.width;
      c.MoveTo(k.from);
      c.LineTo(k.to);
    }
    const double ax = k.from.x + 0.5, ay = k.from.y + 0.5, bx = k.to.x + 0.5, by = k.to.y + 0.5;
    // Half the pen width on each side of the line through the pixel centres. Unlike a thin line, a
    // wide one covers its last point, because the band's round end reaches beyond it.
    const double r = k.width / 2.0;
    int wrong = 0;
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 50; ++x) {
        const double px = x + 0.5, py = y + 0.5;
        const double len2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
        // Projects the pixel onto the segment, 0 being the start and 1 the end. Clamping makes
        // points beyond an end measure to the end point itself, which gives the round ends. No
        // case has zero length, so len2 is never 0.
        const double t = std::clamp(((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / len2, 0.0, 1.0);
        const double d = std::hypot(px - (ax + t * (bx - ax)), py - (ay + t * (by - ay)));
        // Pixels whose centre is within half a pixel of the band's edge may go either way.
        if (std::fabs(d - r) < 0.5) continue;
        wrong += (img.pixel(x, y) == kBlack) != (d < r);
      }
    EXPECT_EQ(wrong, 0) << k.from.x << "," << k.from.y << " width " << k.width;
  }
}

TEST(QtCanvasDevices, FarOffFiguresCostOnlyTheirVisiblePart) {
  QImage img = Blank(40, 40);
  {
    QtCanvas c(img);
    // The ends are 4,000,000,000 apart, more than a 32-bit int can hold, so the line's length has
    // to be worked out in a wider type. Stepping over every pixel would also take far too long.
    c.MoveTo(-2000000000, 20);
    c.LineTo(2000000000, 20);  // crosses the picture on row 20
    c.MoveTo(5, -2000000000);
    c.LineTo(5, 10);  // ends inside: the last point is still left out
    c.Pen.Width = 3;
    // This wide line lies wholly outside the picture. The pixels checked below belong to the two
    // thin lines.
    c.MoveTo(-2000000000, -2000000000);
    c.LineTo(-1999999000, -1999999000);
  }
  EXPECT_EQ(img.pixel(0, 20), kBlack);
  EXPECT_EQ(img.pixel(39, 20), kBlack);
  EXPECT_EQ(img.pixel(5, 9), kBlack);
  EXPECT_NE(img.pixel(5, 10), kBlack);

  // A wedge of a huge oval centred on the picture's corner: from the radial
  // through (0, 0) to the one through (39, 0), about 45 degrees.
  QImage wedge = Blank(40, 40);
  {
    QtCanvas c(wedge);
    c.Pen = {clBlack, 1};
    c.Brush = {RGBColor(255, 0, 0), bsSolid};
    c.Pie({-2000000000, -2000000000, 2000000000, 2000000000}, {0, 0}, {39, 0});
    c.FrameRect({-2000000000, -2000000000, 2000000000, 2000000000});
  }
  // From the centre at (0, 0) this pixel lies about 16 degrees below the horizontal, inside the
  // wedge. (10, 35) lies about 73 degrees below it, past the radial at 45.
  EXPECT_EQ(wedge.pixel(35, 10), kRed);
  EXPECT_EQ(wedge.pixel(10, 35), kWhite);
}

TEST(QtCanvasFill, WedgeRunsFromTheOvalRowTableMatchTheComputedOnes) {
  // Wedges of odd and even ovals between radials through every third pixel
  // of the box's edge (so every direction, the horizontal and vertical ones
  // included, in either order: thin, half-turn and reflex wedges), found
  // once with the shared table of row widths and once without, on a clip
  // that cuts the oval.
  const QRect clip(-5, 3, 40, 45);
  for (const TRect box : {TRect{0, 0, 41, 41}, TRect{-7, 2, 30, 50}}) {
    std::vector<TPoint> edge;
    // The lists take both opposite edges at each step; bottom and right are excluded from the box,
    // hence the - 1. The first box gives 56 points and so 3136 ordered pairs, equal points
    // included.
    for (int x = box.left; x < box.right; x += 3) edge.insert(edge.end(), {{x, box.top}, {x, box.bottom - 1}});
    for (int y = box.top; y < box.bottom; y += 3) edge.insert(edge.end(), {{box.left, y}, {box.right - 1, y}});
    OvalRows rows;
    // The table depends on the box alone, so it is prepared once and then serves every wedge of
    // that box.
    rows.Prepare(box);
    std::vector<PixelSpan> computed, tabled;
    int mismatches = 0;
    for (TPoint p1 : edge)
      for (TPoint p2 : edge) {
        FillFigure figure = WedgeFigure(box, p1, p2);
        // The computed spans must be taken before Attach, since the same figure uses the table
        // from then on and both results would come from it.
        FigureSpans(figure, clip, computed);
        rows.Attach(figure);
        FigureSpans(figure, clip, tabled);
        const auto same = [](const PixelSpan& a, const PixelSpan& b) {
          return a.y == b.y && a.x0 == b.x0 && a.x1 == b.x1;
        };
        // With both end iterators given, std::equal also compares lengths, so a missing or extra
        // span counts as a mismatch.
        mismatches += !std::equal(computed.begin(), computed.end(), tabled.begin(), tabled.end(), same);
      }
    EXPECT_EQ(mismatches, 0) << box.left << "," << box.top;
  }
}
