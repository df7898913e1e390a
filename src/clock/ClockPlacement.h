#pragma once
// Size and place of the clock-face control from the Format Clock dialog's
// fields: pen, tick lengths, then size, then position, in that order.
#include <cstdint>
#include <optional>

#include "clock/ClockSettings.h"
#include "core/GdiTypes.h"

// What the clock-face control holds.
struct ClockFaceControl {
  int PenWidth = 1;
  TColor PenColor = clBlack;
  std::int32_t TickLength = 0;
  std::int32_t SecondaryTick = 0;
  int Left = 0;
  int Top = 0;
  int Width = 65;
  int Height = 65;
  friend bool operator==(const ClockFaceControl&, const ClockFaceControl&) = default;
};

struct ClockPlacementContext {
  int PixelsPerInch = 96;
  float ZoomFactor = 1.0f;
  float PageWidth = 8.5f;  // inches
  float PageHeight = 11.0f;
  int ScrollX = 0;  // subtracted: positions are page-window coordinates
  int ScrollY = 0;
};

struct ClockPlacement {
  // Every step up to a failure applied; the rest as the control had it.
  ClockFaceControl Control;
  // False when a value does not fit the control's 32-bit fields (a tick
  // length, the line width, or the size or position they lead to).
  bool Ok = true;
};

// The left (or top) of a square control `width` pixels wide centred on a page
// side of `inches` at `ppi` screen pixels per inch and `zoom`: rounded, halves
// to even, with the product formed in extended precision. No value when the
// result does not fit 32 bits.
std::optional<std::int32_t> CenteredOffset(int ppi, float inches, float zoom, std::int64_t width);

ClockPlacement PlaceClockFace(const ClockFaceControl& current, const ClockSettings& s,
                              const ClockPlacementContext& ctx);
