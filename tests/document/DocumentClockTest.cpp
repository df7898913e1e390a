// The clock face as the document describes it: what DrawClock reads comes
// from the document and the screen's resolution alone.
#include "document/DocumentClock.h"

#include <gtest/gtest.h>

TEST(ClockFaceInputsOf, TakesSizePenTicksScaleAndDividerFromTheDocument) {
  Document doc;  // 4-inch dial centred on 8.5 x 11, ticks -10 and -5
  ClockFaceInputs in = ClockFaceInputsOf(doc, 96);
  EXPECT_EQ(in.W, 384);
  EXPECT_EQ(in.H, 384);
  EXPECT_EQ(in.PenColor, clBlack);
  EXPECT_EQ(in.PenWidth, 1);
  EXPECT_EQ(in.TickLength, -10);
  EXPECT_EQ(in.SecondaryTick, -5);
  EXPECT_EQ(in.ScaleMultiplier, 1.0f);
  EXPECT_FALSE(in.Is24Hour);
  EXPECT_EQ(in.DividerColor, clNone);

  doc.ZoomFactor = 1.5f;
  doc.Clock.Scale = ts24Hour;
  doc.Clock.TickLength = 10;  // outward: the control grows by twice the zoomed tick
  doc.Clock.ClockLineWidth = 3;
  doc.Clock.PieDivider = 10;
  in = ClockFaceInputsOf(doc, 96);
  EXPECT_EQ(in.W, 576 + 30);
  EXPECT_EQ(in.PenWidth, 3);
  EXPECT_EQ(in.ZoomFactor, 1.5f);
  EXPECT_EQ(in.ScaleMultiplier, 2.5f);
  EXPECT_TRUE(in.Is24Hour);
  EXPECT_EQ(in.DividerColor, *ClockColorOf(10));

  doc.Clock.PieDivider = 99;  // no such colour: the dividers take the clock's
  EXPECT_EQ(ClockFaceInputsOf(doc, 96).DividerColor, in.PenColor);
}

TEST(ClockFaceOf, PlacesOnThePageAndRefusesLengthsBeyond32Bits) {
  Document doc;
  const ClockPlacement placed = ClockFaceOf(doc, 96);
  EXPECT_TRUE(placed.Ok);
  EXPECT_EQ(placed.Control.Left, 216);
  EXPECT_EQ(placed.Control.Top, 336);
  EXPECT_EQ(ClockPlacementContextOf(doc, 120, 7, 9).ScrollY, 9);

  doc.Clock.TickLength = 5e9;
  EXPECT_FALSE(ClockFaceOf(doc, 96).Ok);
}
