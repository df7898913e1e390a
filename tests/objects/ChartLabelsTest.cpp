// The wedge labels and dial numerals as geometry: for real documents and for
// random tables, labels that do not overlap, leader lines that end inside
// their wedges and never cross.
#include "objects/ChartLabels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "ChartTestDocuments.h"
#include "objects/LineGeometry.h"
#include "objects/PageObjects.h"

namespace {

std::string Time(int minutes) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", minutes / 60, minutes % 60);
  return buf;
}

// A day of events one after another, with gaps, on a random scale; some
// tables are crowded.
Document RandomTable(std::mt19937& rng) {
  Document doc;
  const TimeScale scales[] = {tsMinSec, tsHourMin, ts24Hour};
  doc.Clock.Scale = scales[rng() % 3];
  const int turn = doc.Clock.Scale == ts24Hour ? 24 * 60 : 12 * 60;  // "a:b" units of a turn
  const int rows = 1 + static_cast<int>(rng() % (rng() % 4 == 0 ? 45 : 12));
  int at = static_cast<int>(rng() % 60);
  for (int n = 1; n <= rows && at < turn - 2; ++n) {
    const int length = 1 + static_cast<int>(rng() % std::max(2, 2 * turn / rows));
    const int stop = std::min(turn, at + length);
    EventRow& r = doc.Table.Row(n);
    r.Start = Time(at);
    r.Stop = Time(stop);
    r.Event = std::string(1 + rng() % 24, 'a' + static_cast<char>(rng() % 26));
    r.Foreground = {static_cast<TColor>(rng() & 0xFFFFFF), bsSolid};
    at = stop + static_cast<int>(rng() % 3 == 0 ? rng() % 40 : 0);
  }
  if (rng() % 5 == 0) doc.ZoomFactor = 2;
  return doc;
}

bool Overlap(const TBounds& a, const TBounds& b) {
  return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

// The painted segment of a line record, in page pixels.
struct Segment {
  TPoint a, b;
};
Segment PaintedSegment(const LineRecord& r, float zoom) {
  const LineShape s = LineShapeOf(r);
  const PaintedLine p = PaintLine(s, zoom);
  return {{s.Box.Left + p.From.x, s.Box.Top + p.From.y}, {s.Box.Left + p.To.x, s.Box.Top + p.To.y}};
}

long double Cross(TPoint o, TPoint a, TPoint b) {
  return static_cast<long double>(a.x - o.x) * (b.y - o.y) - static_cast<long double>(a.y - o.y) * (b.x - o.x);
}
bool Between(TPoint a, TPoint b, TPoint p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}
bool Meet(const Segment& s, const Segment& t) {
  const long double d1 = Cross(t.a, t.b, s.a), d2 = Cross(t.a, t.b, s.b), d3 = Cross(s.a, s.b, t.a),
                    d4 = Cross(s.a, s.b, t.b);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return (d1 == 0 && Between(t.a, t.b, s.a)) || (d2 == 0 && Between(t.a, t.b, s.b)) ||
         (d3 == 0 && Between(s.a, s.b, t.a)) || (d4 == 0 && Between(s.a, s.b, t.b));
}

// Whether p lies in the wedge: nearer the centre than the wedges' radius
// and between the wedge's radials, clockwise on screen from Start to Stop
// (within a pixel, for the thinnest wedges).
bool InWedge(const DialGeometry& dial, const DialWedge& w, TPoint p) {
  const double dx = p.x - dial.Centre.x, dy = p.y - dial.Centre.y, r = std::hypot(dx, dy);
  if (r >= dial.WedgeRadius || r < 1) return false;
  constexpr double kTurn = 2 * std::numbers::pi;
  const auto turned = [](double a) { return std::fmod(std::fmod(a, kTurn) + kTurn, kTurn); };
  const double start = turned(static_cast<double>(ClockAngle(w.Start)));
  double span = turned(static_cast<double>(ClockAngle(w.Stop)) - start);
  if (span == 0) span = kTurn;
  const double off = turned(std::atan2(dy, dx) - start);
  const double slack = 1.5 / r;
  return off <= span + slack || off >= kTurn - slack;
}

void ExpectReadableLayout(const Document& doc, const std::string& what, std::span<const TBounds> obstacles = {}) {
  SCOPED_TRACE(what);
  const int ppi = 96;
  const std::vector<DialWedge> wedges = LabelledWedges(doc);
  const ChartObjects made = WedgeLabelObjects(doc, StartupLabelStyle(ppi), LineStyle{}, ppi, FakeMeasure, obstacles);
  ASSERT_EQ(made.Labels.size(), wedges.size());
  ASSERT_EQ(made.Lines.size(), wedges.size());
  const DialGeometry dial = DialOf(doc, ppi);
  std::vector<TBounds> boxes;
  std::vector<Segment> lines;
  for (size_t i = 0; i < wedges.size(); ++i) {
    const LabelRecord& l = made.Labels[i];
    EXPECT_EQ(l.Lines, std::vector<std::string>{wedges[i].Text});
    boxes.push_back({l.Left, l.Top, l.Width, l.Height});
    // Clear of the dial.
    const double nearX = std::clamp(dial.Centre.x, l.Left, l.Left + l.Width);
    const double nearY = std::clamp(dial.Centre.y, l.Top, l.Top + l.Height);
    EXPECT_GT(std::hypot(nearX - dial.Centre.x, nearY - dial.Centre.y), dial.OuterRadius) << l.Lines[0];
    const Segment s = PaintedSegment(made.Lines[i], doc.ZoomFactor);
    lines.push_back(s);
    // One end in the wedge, the other at the label.
    const bool aIn = InWedge(dial, wedges[i], s.a), bIn = InWedge(dial, wedges[i], s.b);
    EXPECT_TRUE(aIn || bIn) << "row " << wedges[i].Row << " " << s.a.x << "," << s.a.y << " " << s.b.x << "," << s.b.y;
    const TPoint atLabel = aIn ? s.b : s.a;
    const TBounds grown{boxes.back().Left - 3, boxes.back().Top, boxes.back().Width + 6, boxes.back().Height};
    EXPECT_TRUE(atLabel.x >= grown.Left && atLabel.x <= grown.Right() && atLabel.y >= grown.Top &&
                atLabel.y <= grown.Bottom())
        << "row " << wedges[i].Row;
  }
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << "rows " << wedges[i].Row << " and " << wedges[j].Row;
      EXPECT_FALSE(Meet(lines[i], lines[j])) << "rows " << wedges[i].Row << " and " << wedges[j].Row;
    }
}

TEST(WedgeLabels, TheExampleDocumentsAreLabelledReadably) {
  for (const char* name : {"24-hour-day.sek", "meeting-agenda.sek", "shift-plan.sek"}) {
    const Document doc = Example(name);
    EXPECT_FALSE(LabelledWedges(doc).empty()) << name;
    ExpectReadableLayout(doc, name);
  }
}

TEST(WedgeLabels, RandomTablesAreLabelledReadably) {
  std::mt19937 rng(20261225);
  for (int t = 0; t < 60; ++t) ExpectReadableLayout(RandomTable(rng), "table " + std::to_string(t));
}

// Rows the dial does not draw, or without an event, get no label; a wedge
// through 12 o'clock and a whole turn do.
TEST(WedgeLabels, OnlyDrawnRowsWithAnEventAreLabelled) {
  Document doc;
  doc.Table.Row(1) = {};
  doc.Table.Row(1).Start = "55:00";
  doc.Table.Row(1).Stop = "05:00";
  doc.Table.Row(1).Event = "Across the top  ";
  doc.Table.Row(2).Start = "10:00";
  doc.Table.Row(2).Stop = "20:00";  // no event
  doc.Table.Row(3).Start = "20:00";
  doc.Table.Row(3).Event = "No stop";
  doc.Table.Row(4).Start = "30:00";
  doc.Table.Row(4).Stop = "30:00";
  doc.Table.Row(4).Event = "Whole turn";
  const std::vector<DialWedge> wedges = LabelledWedges(doc);
  ASSERT_EQ(wedges.size(), 2u);
  EXPECT_EQ(wedges[0].Text, "Across the top");
  EXPECT_EQ(wedges[1].Row, 4);
  ExpectReadableLayout(doc, "edges");
  // The wedge through 12 o'clock is labelled on the right, near the top.
  const ChartObjects made = WedgeLabelObjects(doc, StartupLabelStyle(96), LineStyle{}, 96, FakeMeasure);
  const DialGeometry dial = DialOf(doc, 96);
  EXPECT_GT(made.Labels[0].Left, dial.Centre.x);
  EXPECT_LT(made.Labels[0].Top, dial.Centre.y - dial.OuterRadius / 2);
}

// A dial against a side or the top of the page keeps its labels on the page.
TEST(WedgeLabels, ADialAtThePagesEdgeKeepsItsLabelsOnThePage) {
  for (double left : {0.1, 4.4}) {
    SCOPED_TRACE(left);
    Document doc;
    doc.Clock.Center = false;
    doc.Clock.Custom = true;
    doc.Clock.Left = left;
    doc.Clock.Top = 0.1;
    const char* times[] = {"00:00", "08:00", "15:00", "22:00", "31:00", "38:00", "45:00", "52:00", "60:00"};
    for (int n = 1; n <= 8; ++n) {
      doc.Table.Row(n).Start = times[n - 1];
      doc.Table.Row(n).Stop = times[n];
      doc.Table.Row(n).Event = "Event number " + std::to_string(n);
    }
    ExpectReadableLayout(doc, "near an edge");
    const ChartObjects made = WedgeLabelObjects(doc, StartupLabelStyle(96), LineStyle{}, 96, FakeMeasure);
    const DialGeometry dial = DialOf(doc, 96);
    for (const LabelRecord& l : made.Labels) {
      EXPECT_GE(l.Left, 0);
      EXPECT_LE(l.Left + l.Width, 8.5 * 96);
      EXPECT_GE(l.Top, 0);
      EXPECT_EQ(l.Left > dial.Centre.x, left < 1) << l.Lines[0];  // all on the side with room
    }
  }
}

// The user's own objects in a column are passed over.
TEST(WedgeLabels, LabelsKeepOffTheUsersObjects) {
  std::mt19937 rng(7);
  for (int t = 0; t < 20; ++t) {
    SCOPED_TRACE(t);
    const Document doc = RandomTable(rng);
    const ChartObjects first = WedgeLabelObjects(doc, StartupLabelStyle(96), LineStyle{}, 96, FakeMeasure);
    if (first.Labels.empty()) continue;
    // Where the first labels went, a picture and a wide label of the user's.
    const LabelRecord& a = first.Labels[0];
    const LabelRecord& b = first.Labels.back();
    const std::vector<TBounds> obstacles{{a.Left - 5, a.Top + 3, 60, 40}, {b.Left + 10, b.Top - 2, 300, 12}};
    const ChartObjects made = WedgeLabelObjects(doc, StartupLabelStyle(96), LineStyle{}, 96, FakeMeasure, obstacles);
    ASSERT_EQ(made.Labels.size(), first.Labels.size());
    ExpectReadableLayout(doc, "around two objects", obstacles);
    for (const LabelRecord& l : made.Labels)
      for (const TBounds& o : obstacles) EXPECT_FALSE(Overlap({l.Left, l.Top, l.Width, l.Height}, o)) << l.Lines[0];
  }
}

TEST(DialNumerals, EachScaleShowsItsMarks) {
  struct Case {
    TimeScale scale;
    bool everyThird;
    std::vector<std::string> texts;
  } cases[] = {
      {tsHourMin, false, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
      {tsHourMin, true, {"3", "6", "9", "12"}},
      {ts24Hour, true, {"3", "6", "9", "12", "15", "18", "21", "24"}},
      {tsMinSec, false, {"5", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55", "60"}},
      {tsMinSec, true, {"15", "30", "45", "60"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> texts;
    for (const DialNumeral& n : DialNumerals(c.scale, c.everyThird)) texts.push_back(n.Text);
    EXPECT_EQ(texts, c.texts) << c.scale << c.everyThird;
  }
  EXPECT_EQ(DialNumerals(ts24Hour, false).size(), 24u);
  // Where they stand: a quarter turn is 900 clock units on every scale.
  EXPECT_EQ(DialNumerals(tsHourMin, true)[0].ClockUnits, 900);
  EXPECT_EQ(DialNumerals(ts24Hour, true)[1].ClockUnits, 900);
  EXPECT_EQ(DialNumerals(tsMinSec, true)[0].ClockUnits, 900);
  EXPECT_EQ(DialNumerals(tsMinSec, true)[3].ClockUnits, 0);
}

TEST(DialNumerals, TheyStandJustOutsideTheDialAtTheirMarks) {
  for (TimeScale scale : {tsMinSec, tsHourMin, ts24Hour}) {
    Document doc;
    doc.Clock.Scale = scale;
    const ChartObjects made = NumeralObjects(doc, StartupLabelStyle(96), false, 96, FakeMeasure);
    const DialGeometry dial = DialOf(doc, 96);
    const std::vector<DialNumeral> numerals = DialNumerals(scale, false);
    ASSERT_EQ(made.Labels.size(), numerals.size());
    EXPECT_TRUE(made.Lines.empty());
    for (size_t i = 0; i < numerals.size(); ++i) {
      const LabelRecord& l = made.Labels[i];
      EXPECT_EQ(l.Lines, std::vector<std::string>{numerals[i].Text});
      EXPECT_EQ(l.BorderStyle, TBorderStyle::bsNone);
      // The box's centre lies in the mark's direction, its nearest point a
      // little outside the dial.
      const double cx = l.Left + l.Width / 2.0 - dial.Centre.x, cy = l.Top + l.Height / 2.0 - dial.Centre.y;
      const double a = static_cast<double>(ClockAngle(numerals[i].ClockUnits));
      EXPECT_NEAR(std::remainder(std::atan2(cy, cx) - a, 2 * std::numbers::pi), 0, 0.05) << numerals[i].Text;
      const double nearX = std::clamp<double>(dial.Centre.x, l.Left, l.Left + l.Width);
      const double nearY = std::clamp<double>(dial.Centre.y, l.Top, l.Top + l.Height);
      const double gap = std::hypot(nearX - dial.Centre.x, nearY - dial.Centre.y) - dial.OuterRadius;
      EXPECT_GE(gap, 1) << numerals[i].Text;
      EXPECT_LE(gap, 8) << numerals[i].Text;
      for (size_t j = 0; j < i; ++j) {
        const LabelRecord& o = made.Labels[j];
        EXPECT_FALSE(Overlap({l.Left, l.Top, l.Width, l.Height}, {o.Left, o.Top, o.Width, o.Height}));
      }
    }
  }
}

}  // namespace
