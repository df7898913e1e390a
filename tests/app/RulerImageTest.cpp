#include "app/ui/RulerImage.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {
// The tick length at x pixels from the origin, from the coarsest division x
// falls on. At 50 % the labelled unit is two inches, so one unit is 96 pixels
// at both zooms and the pattern is the same.
int TickLength(int x) {
  if (x == 0) return 25;
  if (x % 3 != 0) return 0;
  return x % 96 == 0 ? 19 : x % 48 == 0 ? 14 : x % 24 == 0 ? 11 : x % 12 == 0 ? 8 : x % 6 == 0 ? 6 : 4;
}

bool IsBlack(QRgb p) { return qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0; }
}  // namespace

// The picture itself, through the real canvas: the frame, every tick from its
// first pixel to the edge and nothing else, in the strip that no label
// reaches; and ink right of each labelled tick.
TEST(RulerImage, PixelsFollowTheTicksAtFullAndHalfSize) {
  RulerStyle style;
  style.Face = RGBColor(192, 192, 192);
  style.VerticalFontName = "Liberation Sans";
  constexpr int kLength = 380;  // no label cell reaches the far edge
  for (float scale : {1.0f, 0.5f}) {
    for (RulerOrientation o : {RulerOrientation::Horizontal, RulerOrientation::Vertical}) {
      const bool horizontal = o == RulerOrientation::Horizontal;
      SCOPED_TRACE(testing::Message() << "scale " << scale << (horizontal ? " horizontal" : " vertical"));
      Ruler r;
      r.Orientation = o;
      r.Length = kLength;
      r.Scale = scale;
      const QImage img = RulerImage(r, style);
      ASSERT_EQ(img.size(), horizontal ? QSize(kLength, 25) : QSize(25, kLength));
      // (along, across) -> pixel; across runs from the labelled edge to the
      // edge the ticks grow from.
      auto at = [&](int along, int across) { return horizontal ? img.pixel(along, across) : img.pixel(across, along); };

      int wrong = 0;
      for (int a = 0; a < kLength; ++a) {
        const bool edge = a == 0 || a == kLength - 1;
        for (int c = 0; c < 25; ++c) {
          // Labels fill their cells on the first 17 pixels across; the rest
          // holds only the frame and the ticks.
          if (c > 0 && c < 19 && !edge) continue;
          const bool black = edge || c == 0 || c == 24 || c >= 25 - TickLength(a);
          const QRgb p = at(a, c);
          if (black ? !IsBlack(p) : p != qRgb(192, 192, 192)) {
            if (++wrong <= 5) ADD_FAILURE() << "pixel at " << a << " across " << c;
          }
        }
      }
      EXPECT_EQ(wrong, 0);

      for (int x = 0; x < kLength; x += 96) {
        bool ink = false;
        for (int a = x + 2; a < std::min(x + 14, kLength); ++a)
          for (int c = 2; c < 17; ++c) ink = ink || qGray(at(a, c)) < 128;
        EXPECT_TRUE(ink) << "no label right of " << x;
      }
    }
  }
}

// Two-digit labels on the vertical ruler, in the window's font, end before
// every tick beside them begins: the column left of each such tick is the
// ruler's face on every row the label covers.
TEST(RulerImage, VerticalLabelsOfTwoDigitsKeepClearOfTheirTicks) {
  RulerStyle style;
  style.Face = RGBColor(192, 192, 192);
  style.VerticalFontName = "Liberation Sans";
  for (float scale : {1.0f, 1.5f}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    Ruler r;
    r.Orientation = RulerOrientation::Vertical;
    r.Length = 1600;
    r.Scale = scale;
    const QImage img = RulerImage(r, style);
    const std::vector<RulerTick> ticks = RulerTicks(r);
    int twoDigit = 0;
    for (const RulerTick& label : ticks) {
      if (label.Label.size() < 3 || label.Position + 17 > r.Length) continue;  // "10\"" and longer, on the ruler
      ++twoDigit;
      bool ink = false;
      for (int y = label.Position + 2; y < std::min(label.Position + 17, r.Length); ++y)
        for (int x = 2; x < 12; ++x) ink = ink || qGray(img.pixel(x, y)) < 128;
      EXPECT_TRUE(ink) << label.Label;
      for (const RulerTick& t : ticks)
        if (t.Position > label.Position && t.Position < label.Position + 17 && t.Position < r.Length)
          EXPECT_EQ(img.pixel(t.Start - 1, t.Position), qRgb(192, 192, 192))
              << label.Label << " touches the tick at " << t.Position;
    }
    EXPECT_GT(twoDigit, 0);
  }
}
