// The clock face as drawing calls: geometry, wedges, dividers, ticks and the
// totals it returns.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "clock/ClockRenderer.h"
#include "core/RecordingCanvas.h"

namespace {

constexpr TColor kNavy = RGBColor(0, 0, 128);
constexpr TColor kRed = RGBColor(255, 0, 0);

// One table row as a test writes it. Brushes left out are solid black on solid white.
struct RowInput {
  const char* start;
  const char* stop;
  TBrush fg{clBlack, bsSolid};
  TBrush bg{clWhite, bsSolid};
};

EventTable TableOf(std::initializer_list<RowInput> rows) {
  EventTable t;
  int n = 1;
  for (const RowInput& r : rows) {
    // Table rows are numbered from 1, not from 0.
    EventRow& row = t.Row(n++);
    row.Start = r.start;
    row.Stop = r.stop;
    row.Foreground = r.fg;
    row.Background = r.bg;
  }
  return t;
}

ClockFaceInputs Face(int w, int pw = 1, int tl = -10, int st = -5, float zoom = 1) {
  ClockFaceInputs in;
  in.W = in.H = w;
  in.PenWidth = pw;
  in.TickLength = tl;
  in.SecondaryTick = st;
  in.ZoomFactor = zoom;
  return in;
}

// Runs the real drawing code on a recording canvas and returns its calls in the order made. The
// totals are handed out only when the caller asks for them.
std::vector<CanvasCall> Draw(const ClockFaceInputs& in, const EventTable& t, TimeTotals* totals = nullptr) {
  RecordingCanvas c;
  TimeTotals got = DrawClock(c, in, t);
  if (totals) *totals = got;
  return c.Calls;
}

// Keeps the calls of one kind in their original order, so an index into the result still follows
// the painting order.
std::vector<CanvasCall> OfOp(const std::vector<CanvasCall>& calls, CanvasOp op) {
  std::vector<CanvasCall> out;
  for (const auto& c : calls)
    if (c.Op == op) out.push_back(c);
  return out;
}

}  // namespace

TEST(ClockGeometry, BoxesAndRadiusFollowTicksZoomAndOutline) {
  // R is the zoomed size of the larger tick length, or of the primary one alone on a 24-hour dial.
  // It insets the wedge box only when that length points outwards: 10 gives {10, 10, 394, 394},
  // while -5 gives R = 5 and no inset. The circle is drawn with a centred pen, so its box shrinks
  // by a further half pen width: 4 pixels turn 0 and 768 into 2 and 766.
  const struct {
    int W, PW, TL, ST;
    float Z;
    bool is24;
    int PWz, R, rW;
    TRect wedge, circle;
  } cases[] = {
      {384, 1, -10, -5, 1, false, 1, 5, 191, {0, 0, 384, 384}, {0, 0, 384, 384}},
      {404, 1, 10, 5, 1, false, 1, 10, 192, {10, 10, 394, 394}, {10, 10, 394, 394}},
      {768, 2, -10, -5, 2, false, 4, 10, 381, {0, 0, 768, 768}, {2, 2, 766, 766}},
      {404, 3, 5, 10, 1.5f, false, 4, 15, 185, {15, 15, 389, 389}, {17, 17, 387, 387}},  // 4.5 rounds to 4
      {394, 1, -10, 5, 1, false, 1, 5, 192, {5, 5, 389, 389}, {5, 5, 389, 389}},
      {394, 1, -10, 5, 1, true, 1, 10, 196, {0, 0, 394, 394}, {0, 0, 394, 394}},  // 24 hours: TL decides
      {384, 1, 0, 0, 1, false, 1, 0, 191, {0, 0, 384, 384}, {0, 0, 384, 384}},
  };
  for (const auto& k : cases) {
    ClockFaceInputs in = Face(k.W, k.PW, k.TL, k.ST, k.Z);
    in.Is24Hour = k.is24;
    const ClockFaceGeometry g = ClockGeometry(in);
    SCOPED_TRACE(testing::Message() << "W " << k.W << " TL " << k.TL << " ST " << k.ST << " Z " << k.Z);
    EXPECT_EQ(g.PWz, k.PWz);
    EXPECT_EQ(g.R, k.R);
    EXPECT_EQ(g.rW, k.rW);
    EXPECT_EQ(g.cx, k.W / 2);
    EXPECT_EQ(g.WedgeBox, k.wedge);
    EXPECT_EQ(g.CircleBox, k.circle);

    // Drawing the same face checks that the painter really uses the computed boxes.
    const auto calls = Draw(in, TableOf({{" 0:00", "15:00"}}));
    EXPECT_EQ(OfOp(calls, CanvasOp::Pie).at(0).Box, k.wedge);
    EXPECT_EQ(OfOp(calls, CanvasOp::Ellipse).at(0).Box, k.circle);
  }
}

TEST(ClockWedges, EndPointsLieOnTheWedgeRadius) {
  // Times are multiplied by the scale to give sixtieths of a turn, so 3:00 at scale 5 and 15:00 at
  // scale 1 both end at (383, 192), a quarter of the way round. Start and Stop may fall on the
  // same pixel, as with 0:00 to 59:59, and the row is still drawn.
  const struct {
    const char* start;
    const char* stop;
    float scale;
    TPoint PS, PE;
  } cases[] = {
      {" 0:00", "15:00", 1, {191, 1}, {383, 192}},   {"30:00", "45:00", 1, {191, 383}, {1, 190}},
      {" 3:00", " 6:00", 5, {383, 192}, {191, 383}}, {"50:00", "10:00", 1, {28, 95}, {357, 96}},  // across 12 o'clock
      {" 0:00", "59:59", 1, {191, 1}, {191, 1}},  // lands on the same pixel
      {"60:00", " 0:00", 1, {191, 1}, {191, 1}},
  };
  for (const auto& k : cases) {
    ClockFaceInputs in = Face(384);
    in.ScaleMultiplier = k.scale;
    const auto calls = Draw(in, TableOf({{k.start, k.stop}}));
    const auto pies = OfOp(calls, CanvasOp::Pie);
    const auto lines = OfOp(calls, CanvasOp::Line);
    SCOPED_TRACE(testing::Message() << k.start << " - " << k.stop);
    ASSERT_EQ(pies.size(), 2u);
    for (const auto& pie : pies) {
      // Counter-clockwise from Stop to Start: clockwise on screen.
      EXPECT_EQ(pie.P1, k.PE);
      EXPECT_EQ(pie.P2, k.PS);
    }
    // The row's two dividers come before the 60 tick marks, so they are always at 0 and 1: first
    // the start line, then the stop line, both from the centre.
    ASSERT_EQ(lines.size(), 2u + 60u);
    EXPECT_EQ(lines[0].P1, (TPoint{192, 192}));
    EXPECT_EQ(lines[0].P2, k.PS);
    EXPECT_EQ(lines[1].P1, (TPoint{192, 192}));
    EXPECT_EQ(lines[1].P2, k.PE);
  }
}

TEST(ClockWedges, BackgroundSolidThenTheRowsOwnPattern) {
  for (TBrushStyle style :
       {bsSolid, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross, bsHorizontal, bsVertical, bsClear}) {
    // The row's background asks for a cross pattern, yet the first pie has to be solid: it
    // supplies the ground on which the second pie's hatch is painted. Both use a clear pen, since
    // the outlines are drawn separately as dividers.
    const auto pies =
        OfOp(Draw(Face(384), TableOf({{" 1:00", " 9:00", {kRed, style}, {kNavy, bsCross}}})), CanvasOp::Pie);
    ASSERT_EQ(pies.size(), 2u);
    EXPECT_EQ(pies[0].Brush, (TBrush{kNavy, bsSolid})) << int(style);
    EXPECT_EQ(pies[1].Brush, (TBrush{kRed, style})) << int(style);
    for (const auto& pie : pies) EXPECT_EQ(pie.Pen.Style, psClear);
  }
}

TEST(ClockWedges, DividerPenIsTheDividerColourOrTheRowsOwnAtOnePixel) {
  const struct {
    TColor divider;
    int PW;
    float Z;
    TPen expected;
  } cases[] = {
      {clNone, 3, 2, {kRed, 1, psSolid}},
      {kNavy, 3, 2, {kNavy, 6, psSolid}},
      {kNavy, 1, 1, {kNavy, 1, psSolid}},
  };
  for (const auto& k : cases) {
    ClockFaceInputs in = Face(384);
    in.DividerColor = k.divider;
    in.PenWidth = k.PW;
    in.ZoomFactor = k.Z;
    const auto lines = OfOp(Draw(in, TableOf({{" 1:00", " 9:00", {kRed, bsCross}}})), CanvasOp::Line);
    EXPECT_EQ(lines[0].Pen, k.expected);
    EXPECT_EQ(lines[1].Pen, k.expected);
  }
}

TEST(ClockWedges, RowsPaintInOrderEachWithItsDividersBeforeTheNext) {
  ClockFaceInputs in = Face(384);
  // Zero lengths suppress the tick marks, so every line recorded is a divider.
  in.TickLength = in.SecondaryTick = 0;
  const auto calls = Draw(in, TableOf({{" 0:00", "10:00", {kRed, bsSolid}}, {"10:00", "20:00", {kNavy, bsSolid}}}));
  std::vector<CanvasOp> ops;
  for (const auto& c : calls) ops.push_back(c.Op);
  using O = CanvasOp;
  // The second row starts where the first stops, but their colours differ, so the first keeps its
  // closing divider and all four lines appear. The circle comes last, on top of the wedges.
  EXPECT_EQ(ops, (std::vector<O>{O::Pie, O::Pie, O::Line, O::Line, O::Pie, O::Pie, O::Line, O::Line, O::Ellipse}));
  EXPECT_EQ(calls[1].Brush.Color, kRed);
  EXPECT_EQ(calls[5].Brush.Color, kNavy);
}

TEST(ClockWedges, AClosingDividerTheNextRowDrawsAgainAfterItsWedgeIsLeftToIt) {
  // The first row draws its closing divider only when the next drawn row
  // does not start there, or would draw it with another pen, or the pen does
  // not simply copy (twice is then not once).
  const struct {
    const char* name;
    std::initializer_list<RowInput> rows;
    TColor divider;
    TPenMode mode;
    int firstRowLines;
  } cases[] = {
      {"shared", {{" 0:00", "10:00"}, {"10:00", "20:00"}}, kNavy, pmCopy, 1},
      {"gap", {{" 0:00", "10:00"}, {"11:00", "20:00"}}, kNavy, pmCopy, 2},
      {"own colours alike",
       {{" 0:00", "10:00", {kRed, bsSolid}}, {"10:00", "20:00", {kRed, bsCross}}},
       clNone,
       pmCopy,
       1},
      {"own colours differ",
       {{" 0:00", "10:00", {kRed, bsSolid}}, {"10:00", "20:00", {kNavy, bsSolid}}},
       clNone,
       pmCopy,
       2},
      {"xor", {{" 0:00", "10:00"}, {"10:00", "20:00"}}, kNavy, pmXor, 2},
      {"unreadable row between", {{" 0:00", "10:00"}, {"ab:cd", "12:00"}, {"10:00", "20:00"}}, kNavy, pmCopy, 1},
  };
  using O = CanvasOp;
  for (const auto& k : cases) {
    ClockFaceInputs in = Face(384);
    // No outline colour means no ticks and no circle, which leaves only pies and dividers to
    // compare.
    in.PenColor = clNone;
    in.DividerColor = k.divider;
    RecordingCanvas c;
    // The mode is set on the canvas before drawing, which the Draw helper gives no chance to do.
    // With xor a line drawn twice would cancel itself, so the two rows may not share it by
    // omission.
    c.Pen.Mode = k.mode;
    DrawClock(c, in, TableOf(k.rows));
    std::vector<O> ops;
    for (const auto& call : c.Calls) ops.push_back(call.Op);
    // Only the number of lines after the first two pies varies. The last row is always complete,
    // because no drawn row follows it to take over its closing divider.
    std::vector<O> expected{O::Pie, O::Pie};
    expected.insert(expected.end(), k.firstRowLines, O::Line);
    expected.insert(expected.end(), {O::Pie, O::Pie, O::Line, O::Line});
    EXPECT_EQ(ops, expected) << k.name;
  }
}

TEST(ClockWedges, RowsWithoutTwoReadableTimesAreNeverDrawn) {
  // The first six rows fail for different reasons: letters, a missing colon, a second colon,
  // blanks around a colon, and an empty time on either side. Only 20:00 to 30:00 is drawn, and
  // only its ten minutes count in the totals.
  const EventTable t = TableOf({{"ab:cd", "10:00"},
                                {" 5:00", "12 30"},
                                {"1:2:3", "20:00"},
                                {" :  ", " :  "},
                                {" 5:00", ""},
                                {"", " 5:00"},
                                {"20:00", "30:00"}});
  TimeTotals totals;
  const auto calls = Draw(Face(384), t, &totals);
  EXPECT_EQ(OfOp(calls, CanvasOp::Pie).size(), 2u);
  EXPECT_EQ(OfOp(calls, CanvasOp::Line).size(), 2u + 60u);
  EXPECT_EQ(totals.Used, "10:00");
  EXPECT_EQ(totals.Remaining, "50:00");
}

TEST(ClockTotals, LabelsForTheScalesAndOverbooking) {
  // The whole dial is 60 divided by the scale: 60:00, 12:00 or 24:00. A row that runs past the top
  // counts through it, so 50:00 to 10:00 is 20:00, and equal times mean a full turn, not nothing.
  // Overlaps are counted twice: 35 + 30 = 65, which leaves -05:00.
  const struct {
    EventTable table;
    float scale;
    const char* used;
    const char* remaining;
  } cases[] = {
      {TableOf({}), 1, "00:00", "60:00"},
      {TableOf({}), 5, "00:00", "12:00"},
      {TableOf({}), 2.5f, "00:00", "24:00"},
      {TableOf({{"50:00", "10:00"}}), 1, "20:00", "40:00"},
      {TableOf({{" 7:00", " 7:00"}}), 1, "60:00", "00:00"},
      {TableOf({{" 0:00", "35:00"}, {"30:00", "60:00"}}), 1, "65:00", "-05:00"},
      {TableOf({{" 0:01", " 0:02"}}), 2.5f, "00:01", "23:59"},
  };
  for (const auto& k : cases) {
    ClockFaceInputs in = Face(384);
    in.ScaleMultiplier = k.scale;
    // The 24-hour flag has to be set along with the scale of 2.5, because the two are separate
    // inputs.
    in.Is24Hour = k.scale == 2.5f;
    TimeTotals totals;
    Draw(in, k.table, &totals);
    EXPECT_EQ(totals.Used, k.used);
    EXPECT_EQ(totals.Remaining, k.remaining);
  }
}

TEST(ClockTicks, RadiiForEverySignOfTheTwoLengths) {
  // The sign picks the direction and each length is handled on its own: -10 runs inwards from 191
  // to 182, and 10 runs outwards from 192 to 202. A length of zero draws no ticks of that kind.
  // There are 12 primary and 48 secondary ticks, or 24 primary ones alone on the 24-hour dial.
  const struct {
    int W, PW, TL, ST;
    float Z, scale;
    int primaries, p1, p2;
    int secondaries, s1, s2;
  } cases[] = {
      {384, 1, -10, -5, 1, 1, 12, 191, 182, 48, 191, 187},
      {404, 1, 10, 5, 1, 1, 12, 192, 202, 48, 192, 197},
      {404, 1, 5, 10, 1, 1, 12, 192, 197, 48, 192, 202},
      {394, 1, -10, 5, 1, 1, 12, 192, 182, 48, 192, 197},
      {394, 1, 5, -10, 1, 1, 12, 192, 197, 48, 192, 182},
      {384, 1, 0, -5, 1, 1, 0, 0, 0, 48, 191, 187},
      {384, 1, -10, 0, 1, 1, 12, 191, 182, 0, 0, 0},
      {384, 1, -10, -5, 1, 2.5f, 24, 191, 182, 0, 0, 0},
      {768, 1, -10, -5, 2, 1, 12, 381, 363, 48, 381, 373},
      // A wide outline: ticks start at its inner or outer edge and end half
      // its width short.
      {384, 4, -10, -5, 1, 1, 12, 187, 180, 48, 187, 185},
      {404, 4, 10, 5, 1, 1, 12, 192, 200, 48, 192, 195},
      {394, 4, -10, 5, 1, 1, 12, 188, 180, 48, 192, 195},
  };
  for (const auto& k : cases) {
    ClockFaceInputs in = Face(k.W, k.PW, k.TL, k.ST, k.Z);
    in.ScaleMultiplier = k.scale;
    in.Is24Hour = k.scale == 2.5f;
    const auto lines = OfOp(Draw(in, TableOf({})), CanvasOp::Line);
    SCOPED_TRACE(testing::Message() << "TL " << k.TL << " ST " << k.ST << " Z " << k.Z << " scale " << k.scale);
    ASSERT_EQ(lines.size(), static_cast<size_t>(k.primaries + k.secondaries));
    // Whole-number division on purpose matches the centre the renderer uses, W / 2.
    const double c = k.W / 2;
    auto radius = [c](TPoint p) { return std::hypot(p.x - c, p.y - c); };
    for (int i = 0; i < k.primaries + k.secondaries; ++i) {
      const bool primary = i < k.primaries;
      // Primary ticks are recorded before the secondary ones. The tolerance is needed because the
      // end points are whole pixels and therefore lie slightly off the exact circle.
      EXPECT_NEAR(radius(lines[i].P1), primary ? k.p1 : k.s1, 0.75) << i;
      EXPECT_NEAR(radius(lines[i].P2), primary ? k.p2 : k.s2, 0.75) << i;
      EXPECT_EQ(lines[i].Pen, (TPen{clBlack, static_cast<int>(std::lround(k.PW * k.Z)), psSolid}));
    }
  }
}

TEST(ClockFace, ClockColorNoneDrawsWedgesAndDividersOnly) {
  ClockFaceInputs in = Face(384);
  // Leaving out the outline must not change the sums: 15:00 used and 45:00 left, as on a full
  // face.
  in.PenColor = clNone;
  TimeTotals totals;
  const auto calls = Draw(in, TableOf({{" 0:00", "15:00", {kRed, bsSolid}}}), &totals);
  EXPECT_EQ(OfOp(calls, CanvasOp::Pie).size(), 2u);
  EXPECT_EQ(OfOp(calls, CanvasOp::Line).size(), 2u);
  EXPECT_TRUE(OfOp(calls, CanvasOp::Ellipse).empty());
  EXPECT_EQ(totals.Used, "15:00");
  EXPECT_EQ(totals.Remaining, "45:00");
}

TEST(ClockFace, CircleUsesTheZoomedOutlineAndNoFill) {
  ClockFaceInputs in = Face(768);
  in.PenColor = kNavy;
  in.PenWidth = 3;
  in.ZoomFactor = 2;
  const auto ellipses = OfOp(Draw(in, TableOf({})), CanvasOp::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0].Pen, (TPen{kNavy, 6, psSolid}));
  // The circle is painted after the wedges, so a filled brush would cover them.
  EXPECT_EQ(ellipses[0].Brush.Style, bsClear);
}

TEST(ClockFace, HugeTickLengthsStayInsideTheCoordinateRange) {
  ClockFaceInputs in = Face(384);
  in.TickLength = INT32_MAX;
  in.SecondaryTick = INT32_MIN;
  // Doubling either length no longer fits in 32 bits, so the lengths must be limited before they
  // become coordinates. The bound checked below is 1 << 22, or 4194304.
  in.ZoomFactor = 2;
  const auto calls = Draw(in, TableOf({{" 0:00", "15:00"}}));
  for (const auto& c : calls)
    for (int v : {c.Box.left, c.Box.right, c.P1.x, c.P2.y}) EXPECT_LT(std::abs(v), 1 << 22);
}

struct VisiblePartCase {
  TRect control;   // in window coordinates
  TRect expected;  // in control coordinates
};

TEST(ClockPart, TheVisiblePartIsTheControlClippedToItsWindow) {
  // Right and bottom edges are exclusive, so a control starting at 800 in a window 800 wide shows
  // nothing and gives an empty rectangle. A control at -100 loses its first 100 pixels, so its
  // part begins at 100. The last one is 2147483647 wide, the largest int, and must be clipped
  // without overflow.
  const VisiblePartCase cases[] = {
      {{216, 100, 600, 484}, {0, 0, 384, 384}},                  // wholly inside
      {{-100, -50, 284, 334}, {100, 50, 384, 384}},              // scrolled past the top left
      {{500, 400, 884, 784}, {0, 0, 300, 200}},                  // out at the right and the bottom
      {{-9000, -9000, 10181, 10181}, {9000, 9000, 9800, 9600}},  // a dial larger than the window
      {{800, 0, 1184, 384}, {}},                                 // just beside the window
      {{0, -384, 384, 0}, {}},                                   // just above it
      {{INT_MIN / 2, 0, INT_MAX / 2, 10}, {-(INT_MIN / 2), 0, -(INT_MIN / 2) + 800, 10}},
  };
  for (const VisiblePartCase& c : cases) {
    const TRect got = VisibleClockPart(c.control, 800, 600);
    EXPECT_EQ(got, c.expected) << c.control.left << "," << c.control.top;
  }
}

TEST(ClockPart, APartIsTheWholeFaceMovedByThePartsCorner) {
  // Both rows are hatched, since a pattern shows whether its origin moved along with the shapes.
  const EventTable t = TableOf({{" 0:00", "20:00", {kRed, bsFDiagonal}}, {"20:00", "50:00", {kNavy, bsCross}}});
  ClockFaceInputs in = Face(19181, 2, 10, -5, 2);  // a 99.9" dial at 200 %
  in.DividerColor = kNavy;
  RecordingCanvas whole, part;
  const TimeTotals all = DrawClock(whole, in, t);
  // A piece of 800 by 600 pixels from the dial; its corner (9000, 300) becomes (0, 0) on the
  // part's canvas.
  const TRect box{9000, 300, 9800, 900};
  const TimeTotals some = DrawClockPart(part, in, t, box);
  EXPECT_EQ(some.Used, all.Used);
  EXPECT_FALSE(whole.Only(CanvasOp::Pie).empty());
  // The part repeats every call of the whole face, including those that fall outside its box, so
  // the two lists can be compared index by index.
  ASSERT_EQ(part.Calls.size(), whole.Calls.size());
  auto moved = [&](TPoint p) { return TPoint{p.x - box.left, p.y - box.top}; };
  for (size_t i = 0; i < whole.Calls.size(); ++i) {
    const CanvasCall &w = whole.Calls[i], &p = part.Calls[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(p.Op, w.Op);
    // Compares only the fields an operation uses: end points for a line, the box for an ellipse,
    // and both for a pie.
    if (w.Op != CanvasOp::Line)
      EXPECT_EQ(p.Box,
                (TRect{w.Box.left - box.left, w.Box.top - box.top, w.Box.right - box.left, w.Box.bottom - box.top}));
    if (w.Op == CanvasOp::Line || w.Op == CanvasOp::Pie) {
      EXPECT_EQ(p.P1, moved(w.P1));
      EXPECT_EQ(p.P2, moved(w.P2));
    }
    EXPECT_EQ(p.Pen, w.Pen);
    EXPECT_EQ(p.Brush, w.Brush);
    // Hatches keep their place on the whole dial.
    EXPECT_EQ(p.BrushOrigin, moved(w.BrushOrigin));
  }
}
