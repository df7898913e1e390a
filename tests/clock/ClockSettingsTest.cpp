/*
 * Checks how clock settings are loaded from and saved to a preference store, and how a colour is
 * looked up by its choice index. The settings tests each build their own in-memory store, so they
 * start with nothing saved; the store also logs the order in which names are read and written.
 */
#include "clock/ClockSettings.h"

#include <gtest/gtest.h>

#include <limits>

TEST(ClockDefaults, FirstRunGivesTheFactorySettings) {
  MemoryPreferenceStore st;
  ClockSettings s = ReadClockDefaults(st);
  EXPECT_EQ(s, ClockSettings{});
  EXPECT_EQ(s.Scale, tsMinSec);
  EXPECT_EQ(s.Diameter, 4);
  EXPECT_TRUE(s.Center);
  EXPECT_EQ(s.ClockColor, 1);
  EXPECT_EQ(s.PieDivider, 0);
  EXPECT_EQ(s.TickLength, -10);
  EXPECT_EQ(s.SecondaryTick, -5);
}

TEST(ClockDefaults, ReadAndWrittenInTheirOwnOrders) {
  MemoryPreferenceStore st;
  ReadClockDefaults(st);
  EXPECT_EQ(st.ReadOrder, (std::vector<std::string>{"spnTop", "spnLeft", "Center", "Custom", "TickLength",
                                                    "SecondaryTick", "Diameter", "ClockColor", "PieDivider",
                                                    "ClockLineWidth", "MinSec", "HourMin", "24Hour"}));
  WriteClockDefaults(st, ClockSettings{});
  // Writing puts Center and Custom ahead of the two positions, while reading takes the positions
  // first; the other nine names keep one order.
  EXPECT_EQ(st.WriteOrder, (std::vector<std::string>{"Center", "Custom", "spnTop", "spnLeft", "TickLength",
                                                     "SecondaryTick", "Diameter", "ClockColor", "PieDivider",
                                                     "ClockLineWidth", "MinSec", "HourMin", "24Hour"}));
}

TEST(ClockDefaults, RoundTripAndMistypedValuesFallBackOneByOne) {
  MemoryPreferenceStore st;
  ClockSettings s;
  s.Scale = ts24Hour;
  s.Diameter = 3.25;
  s.Center = false;
  s.Custom = true;
  s.Left = 1;
  s.Top = 2.5;
  s.ClockColor = 10;
  s.PieDivider = 13;
  s.ClockLineWidth = 3;
  s.TickLength = 10;
  s.SecondaryTick = 0;
  WriteClockDefaults(st, s);
  EXPECT_EQ(ReadClockDefaults(st), s);

  // Another type or size: only that value falls back.
  st.WriteText(kUserPreferencesKey, "ClockColor", "10");
  st.WriteInteger(kUserPreferencesKey, "Diameter", 3);
  st.WriteBinary(kUserPreferencesKey, "spnTop", PreferenceBytes(4, 0));
  // NaN and infinity are stored as proper doubles, yet reading refuses them too: the defaults -10
  // and 1 come back.
  WriteDouble(st, kUserPreferencesKey, "TickLength", std::numeric_limits<double>::quiet_NaN());
  WriteDouble(st, kUserPreferencesKey, "ClockLineWidth", std::numeric_limits<double>::infinity());
  ClockSettings r = ReadClockDefaults(st);
  EXPECT_EQ(r.TickLength, -10);
  EXPECT_EQ(r.ClockLineWidth, 1);
  EXPECT_EQ(r.ClockColor, 1);
  EXPECT_EQ(r.Diameter, 4);
  EXPECT_EQ(r.Top, 0.1);
  // Left and Scale were not overwritten, so they keep the round-trip values although their
  // neighbours fell back.
  EXPECT_EQ(r.Left, 1);
  EXPECT_EQ(r.Scale, ts24Hour);
}

TEST(ClockColorChoices, NoneThenTheSixteenColours) {
  EXPECT_EQ(ClockColorOf(0), clNone);
  EXPECT_EQ(ClockColorOf(1), clBlack);
  EXPECT_EQ(ClockColorOf(10), RGBColor(255, 0, 0));
  EXPECT_EQ(ClockColorOf(16), clWhite);
  // Valid indexes run from 0 to 16; outside them the result tests false.
  EXPECT_FALSE(ClockColorOf(17));
  EXPECT_FALSE(ClockColorOf(-1));
}
