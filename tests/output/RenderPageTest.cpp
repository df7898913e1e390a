#include "output/RenderPage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/RecordingCanvas.h"
#include "core/TimeScale.h"

namespace {

// The page as a new document has it: Letter, the 4-inch clock centred,
// outline 1, ticks -10 and -5, so its control is 384 pixels square at
// (216, 336) on a 96-dpi screen.
Document Page() { return Document{}; }

class FakePicture : public CanvasPicture {
 public:
  int Width() const override { return 20; }
  int Height() const override { return 10; }
};

class OnePicture : public PagePictures {
 public:
  FakePicture picture;
  const CanvasPicture* Image(std::size_t index) override { return index == 0 ? &picture : nullptr; }
};

LabelRecord Label(int left, int top, std::vector<std::string> lines) {
  LabelRecord l;
  l.Left = left;
  l.Top = top;
  l.Width = 100;
  l.Height = 40;
  l.Lines = std::move(lines);
  l.Font.Height = -12;
  l.Font.Name = "Arial";
  return l;
}

LineRecord Line(int left, int top, TPoint from, TPoint to) {
  LineRecord l;
  l.Left = left;
  l.Top = top;
  l.Width = 65;
  l.Height = 65;
  l.FromX = from.x;
  l.FromY = from.y;
  l.ToX = to.x;
  l.ToY = to.y;
  return l;
}

PictureRecord Picture(int left, int top) {
  PictureRecord p;
  p.Left = left;
  p.Top = top;
  p.Width = 40;
  p.Height = 30;
  p.Stretch = true;  // as every picture the program makes
  p.Picture.Class = ImageClass::Bitmap;
  p.Picture.Data = "BM";
  return p;
}

int CountTicks(const RecordingCanvas& c, const Document& doc) {
  // Wedge dividers run from the centre; every other line is a tick.
  (void)doc;
  const auto ellipse = c.Only(CanvasOp::Ellipse);
  if (ellipse.empty()) return 0;
  const TRect b = ellipse[0].Box;
  const int q = (b.right - b.left) / 2;
  const TPoint centre{b.left + q, b.top + (b.bottom - b.top) / 2};
  int n = 0;
  for (const auto& l : c.Only(CanvasOp::Line))
    if (!(l.P1 == centre)) ++n;
  return n;
}

TEST(RenderPage, PrinterFactorsScaleTheOutlineAndMeasureFromThePaperEdge) {
  Document doc = Page();
  doc.Lines.push_back(Line(92, 92, {4, 4}, {35, 35}));
  RecordingCanvas c;
  RenderPage(doc, c, 6.25f, 6.25f, 100, 100);

  const auto ellipse = c.Only(CanvasOp::Ellipse);
  ASSERT_EQ(ellipse.size(), 1u);
  EXPECT_EQ(ellipse[0].Pen.Width, 6);  // round(1 x 6.25 x 1)
  // (216, 336)-(600, 720) scaled, less the offset, left and top in by 3.
  EXPECT_EQ(ellipse[0].Box, (TRect{1350 - 100 + 3, 2100 - 100 + 3, 3750 - 100, 4500 - 100}));
  EXPECT_EQ(ellipse[0].Brush.Style, bsClear);

  const auto lines = c.Only(CanvasOp::Line);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().P1, (TPoint{500, 500}));  // page (96, 96): one inch from the corner
  EXPECT_EQ(lines.back().P2, (TPoint{694, 694}));  // round(127 x 6.25) - 100
  EXPECT_EQ(lines.back().Pen.Width, 6);
}

TEST(RenderPage, TicksOnEveryScaleIncludeTheSecondaryOnes) {
  struct Case {
    TimeScale Scale;
    int Ticks;
  };
  for (const Case& k : {Case{tsMinSec, 12 + 48}, Case{tsHourMin, 12 + 48}, Case{ts24Hour, 24 + 48}}) {
    Document doc = Page();
    doc.Clock.Scale = k.Scale;
    RecordingCanvas c;
    RenderPage(doc, c, 1.0f, 1.0f, 0, 0);
    EXPECT_EQ(CountTicks(c, doc), k.Ticks) << k.Scale;
  }
}

TEST(RenderPage, TickLengthsScaleAndStartOneZoomedPixelOffTheCircle) {
  Document doc = Page();
  RecordingCanvas c;
  RenderPage(doc, c, 2.0f, 2.0f, 0, 0);
  const TRect b = c.Only(CanvasOp::Ellipse)[0].Box;
  const int q = (b.right - b.left) / 2;
  const TPoint centre{b.left + q, b.top + (b.bottom - b.top) / 2};
  // The first primary tick stands at 12 o'clock: from q - 2 inward by 20.
  const auto lines = c.Only(CanvasOp::Line);
  ASSERT_GE(lines.size(), 1u);
  const long double twelve = PrimaryTickAngles(1.0f)[0];
  const CirclePoint from = PointOnCircle(twelve, q - 2, centre.x, centre.y);
  const CirclePoint to = PointOnCircle(twelve, q - 2 - 20, centre.x, centre.y);
  EXPECT_EQ(lines[0].P1, (TPoint{from.x, from.y}));
  EXPECT_EQ(lines[0].P2, (TPoint{to.x, to.y}));
}

TEST(RenderPage, WedgesUseThePrintedBoxAndRadius) {
  Document doc = Page();
  doc.Table.Row(1).Start = "00:00";
  doc.Table.Row(1).Stop = "15:00";
  doc.Clock.ClockColor = 0;  // "None": wedges and dividers, no circle, no ticks
  RecordingCanvas c;
  RenderPage(doc, c, 1.0f, 1.0f, 0, 0);
  const auto pies = c.Only(CanvasOp::Pie);
  ASSERT_EQ(pies.size(), 2u);
  EXPECT_EQ(pies[0].Box, (TRect{216, 336, 600, 720}));
  EXPECT_TRUE(c.Only(CanvasOp::Ellipse).empty());
  EXPECT_EQ(c.Only(CanvasOp::Line).size(), 2u);  // the two dividers only
  // Start at 12 o'clock on radius 192 about (408, 528).
  const CirclePoint start = PointOnCircle(ClockAngle(0), 192, 408, 528);
  EXPECT_EQ(pies[0].P2, (TPoint{start.x, start.y}));
}

TEST(RenderPage, HiddenObjectsAreNotDrawn) {
  Document doc = Page();
  doc.Labels.push_back(Label(10, 10, {"hidden"}));
  doc.Pictures.push_back(Picture(10, 10));
  doc.Lines.push_back(Line(10, 10, {4, 4}, {30, 30}));
  doc.Labels[0].Visible = doc.Pictures[0].Visible = doc.Lines[0].Visible = false;
  OnePicture pictures;
  RecordingCanvas shown, hidden;
  RenderPage(doc, hidden, 1.0f, 1.0f, 0, 0, {96, &pictures});
  RenderPage(Page(), shown, 1.0f, 1.0f, 0, 0, {96, &pictures});
  EXPECT_EQ(hidden.Calls.size(), shown.Calls.size());
  EXPECT_TRUE(hidden.Only(CanvasOp::TextRect).empty());
  EXPECT_TRUE(hidden.Only(CanvasOp::StretchDraw).empty());
}

TEST(RenderPage, LabelTextIsPrintedAsItStandsLineByLine) {
  Document doc = Page();
  // Lines of 24 + 2 pixels from 42 in a box from 40 to 120: a line is drawn
  // while its top lies inside the box, so the fourth (at 120) is and the
  // fifth (at 146) is not.
  doc.Labels.push_back(Label(10, 20, {"A&B", "", "third", "fourth", "fifth"}));
  RecordingCanvas c;
  c.ExternalLeading = 2;
  RenderPage(doc, c, 2.0f, 2.0f, 0, 0);

  const auto texts = c.Only(CanvasOp::TextRect);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].Text, "A&B");
  EXPECT_EQ(texts[0].Font.Height, -24);  // round(-12 x ScaleY)
  // The box: (20, 40)-(220, 120), moved right by round(3 x 2 x 1) and
  // down by the leading; its bottom one line lower.
  EXPECT_EQ(texts[0].Box, (TRect{26, 42, 226, 120 + 26}));
  EXPECT_EQ(texts[0].P1, (TPoint{26, 42}));
  EXPECT_EQ(texts[1].Text, "third");
  EXPECT_EQ(texts[1].P1, (TPoint{26, 42 + 2 * 26}));
  EXPECT_EQ(texts[2].Text, "fourth");
  EXPECT_EQ(texts[2].P1, (TPoint{26, 120}));
  EXPECT_EQ(texts[0].Brush.Style, bsClear);

  const auto fills = c.Only(CanvasOp::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].Box, (TRect{20, 40, 220, 120}));
  EXPECT_EQ(fills[0].Brush.Color, clWhite);  // clWindow
  const auto frames = c.Only(CanvasOp::FrameRect);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].Box, fills[0].Box);
  EXPECT_EQ(frames[0].Brush.Color, clBlack);
  EXPECT_EQ(texts[0].Font.Color, clBlack);  // clWindowText

  doc.Labels[0].BorderStyle = TBorderStyle::bsNone;
  RecordingCanvas plain;
  RenderPage(doc, plain, 2.0f, 2.0f, 0, 0);
  EXPECT_TRUE(plain.Only(CanvasOp::FrameRect).empty());
}

TEST(RenderPage, LabelsLieOverPicturesAndLinesOverTheClock) {
  Document doc = Page();
  doc.Labels.push_back(Label(10, 10, {"top"}));
  doc.Lines.push_back(Line(10, 10, {4, 4}, {30, 30}));
  doc.Pictures.push_back(Picture(10, 10));
  doc.Pictures.push_back(Picture(60, 60));  // no image to show: a frame
  OnePicture pictures;
  RecordingCanvas c;
  RenderPage(doc, c, 1.0f, 1.0f, 0, 0, {96, &pictures});

  auto firstOf = [&](CanvasOp op) {
    return std::find_if(c.Calls.begin(), c.Calls.end(), [op](const CanvasCall& k) { return k.Op == op; }) -
           c.Calls.begin();
  };
  const auto stretch = c.Only(CanvasOp::StretchDraw);
  ASSERT_EQ(stretch.size(), 1u);
  EXPECT_EQ(stretch[0].Box, (TRect{10, 10, 50, 40}));
  EXPECT_EQ(c.Only(CanvasOp::FrameRect)[0].Box, (TRect{60, 60, 100, 90}));
  EXPECT_LT(firstOf(CanvasOp::Ellipse), firstOf(CanvasOp::StretchDraw));
  EXPECT_LT(firstOf(CanvasOp::StretchDraw), firstOf(CanvasOp::TextRect));
  EXPECT_EQ(c.Calls.back().Op, CanvasOp::FrameRect);  // the label's frame is last
  // Each object starts from a black one-pixel pen and a white brush.
  EXPECT_EQ(stretch[0].Pen, TPen{});
  EXPECT_EQ(stretch[0].Brush, TBrush{});
}

TEST(RenderPage, APictureNotStretchedKeepsItsSizeAtTheCornerOrCentreCutToItsBox) {
  // FakePicture is 20 x 10.
  struct Case {
    const char* Name;
    int Width, Height;
    bool Center;
    TRect Box, Source;
  } cases[] = {
      {"at the corner", 40, 30, false, {10, 10, 30, 20}, {0, 0, 20, 10}},
      {"centred", 40, 30, true, {20, 20, 40, 30}, {0, 0, 20, 10}},
      {"cut to a smaller box", 10, 6, false, {10, 10, 20, 16}, {0, 0, 10, 6}},
      {"centred in a smaller box", 10, 6, true, {10, 10, 20, 16}, {5, 2, 15, 8}},
  };
  for (const Case& k : cases) {
    Document doc = Page();
    PictureRecord p = Picture(10, 10);
    p.Width = k.Width, p.Height = k.Height, p.Stretch = false, p.Center = k.Center;
    doc.Pictures = {p};
    OnePicture pictures;
    RecordingCanvas c;
    RenderPage(doc, c, 1.0f, 1.0f, 0, 0, {96, &pictures});
    const auto drawn = c.Only(CanvasOp::StretchDraw);
    ASSERT_EQ(drawn.size(), 1u) << k.Name;
    EXPECT_EQ(drawn[0].Box, k.Box) << k.Name;
    EXPECT_EQ(drawn[0].Source, k.Source) << k.Name;
  }
}

TEST(RenderPage, ZoomDoesNotChangeThePrintedPage) {
  // At 200 % positions are twice as large and the factors half as large.
  Document at100 = Page(), at200 = Page();
  at200.ZoomFactor = 2.0f;
  RecordingCanvas a, b;
  RenderPage(at100, a, 6.25f, 6.25f, 0, 0);
  RenderPage(at200, b, 3.125f, 3.125f, 0, 0);
  EXPECT_EQ(a.Only(CanvasOp::Ellipse)[0].Box, b.Only(CanvasOp::Ellipse)[0].Box);
  EXPECT_EQ(a.Only(CanvasOp::Ellipse)[0].Pen.Width, b.Only(CanvasOp::Ellipse)[0].Pen.Width);
  EXPECT_EQ(a.Only(CanvasOp::Line).size(), b.Only(CanvasOp::Line).size());
}

// Hatches look as on screen: cells of 8 pixels at 100 % grown with the
// output (1/12 inch on paper, whatever the zoom), laid from the clock-face
// control's corner as the screen lays them.
TEST(RenderPage, HatchCellsGrowWithTheOutputFromTheClocksCorner) {
  const struct {
    float zoom, scale;
    TPoint origin;
    HatchCell cell;
    TPoint brushOrigin;
  } cases[] = {
      {1, 6.25f, {100, 100}, {50, 6}, {1350 - 100, 2100 - 100}},   // 600-dpi printer
      {2, 3.125f, {100, 100}, {50, 6}, {1350 - 100, 2100 - 100}},  // the same at 200 % zoom
      {1, 12.5f, {0, 0}, {100, 13}, {2700, 4200}},                 // 1200 dpi
      {1, 2.5f, {539, 839}, {20, 3}, {1, 1}},                      // export at 250 %
      {2, 0.5f, {215, 335}, {8, 1}, {1, 1}},                       // export at 100 % from 200 %
  };
  for (const auto& k : cases) {
    Document doc = Page();
    doc.ZoomFactor = k.zoom;
    doc.Table.Row(1).Start = "00:00";
    doc.Table.Row(1).Stop = "15:00";
    doc.Table.Row(1).Foreground = {clBlack, bsCross};
    RecordingCanvas c;
    RenderPage(doc, c, k.scale, k.scale, k.origin.x, k.origin.y);
    const auto pies = c.Only(CanvasOp::Pie);
    ASSERT_EQ(pies.size(), 2u);
    EXPECT_EQ(pies[1].Hatch, k.cell) << k.scale << " at " << k.zoom;
    EXPECT_EQ(pies[1].BrushOrigin, k.brushOrigin) << k.scale << " at " << k.zoom;
  }
}

TEST(RenderPage, FarAwayObjectsStayWithinTheCanvasRange) {
  Document doc = Page();
  doc.Lines.push_back(Line(INT32_MAX - 10, INT32_MIN + 10, {4, 4}, {INT32_MAX, INT32_MAX}));
  doc.Labels.push_back(Label(INT32_MAX - 5, INT32_MAX - 5, {"far"}));
  doc.Labels.back().Width = INT32_MAX;
  RecordingCanvas c;
  RenderPage(doc, c, 600.0f, 600.0f, INT32_MIN, INT32_MAX);
  for (const CanvasCall& k : c.Calls) {
    for (int v : {k.Box.left, k.Box.top, k.Box.right, k.Box.bottom, k.P1.x, k.P1.y, k.P2.x, k.P2.y}) {
      // Positions are held near 2^24; a dial's radius may add to that.
      EXPECT_LE(v, 1 << 26);
      EXPECT_GE(v, -(1 << 26));
    }
  }
}

}  // namespace
