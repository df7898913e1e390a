/*
 * Turns clock settings in inches and pixels into the pen, size and position of the square face
 * control. It works on a copy of the current control and stops at the first value that does not
 * fit 32 bits, leaving the later fields as they were. The size is settled before the position,
 * because centring depends on the full width, ticks included.
 */
#include "clock/ClockPlacement.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Rounding.h"

namespace {

constexpr long double kMin32 = INT32_MIN;
constexpr long double kMax32 = INT32_MAX;

// NaN and infinity are refused first, since NaN would pass both range tests. The range is checked
// after the fraction is gone, so 2147483647.9 still fits.
std::optional<std::int32_t> Trunc32(long double v) {
  if (!std::isfinite(v)) return std::nullopt;
  v = std::trunc(v);
  if (v < kMin32 || v > kMax32) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

std::optional<std::int32_t> Round32(long double v) {
  if (!std::isfinite(v)) return std::nullopt;
  // Follows the current rounding mode, by default halves to even: 2.5 gives 2, 3.5 gives 4.
  v = std::nearbyintl(v);
  if (v < kMin32 || v > kMax32) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

}  // namespace

std::optional<std::int32_t> CenteredOffset(int ppi, float inches, float zoom, std::int64_t width) {
  // At 96 pixels per inch, 8.5 inches and zoom 1 the side is 816; a 65-pixel control gets 375.5,
  // rounded to 376. A control wider than the page gets a negative offset.
  const long double side = static_cast<long double>(ppi) * inches * zoom;
  return Round32((side - static_cast<long double>(width)) * 0.5L);
}

ClockPlacement PlaceClockFace(const ClockFaceControl& current, const ClockSettings& s,
                              const ClockPlacementContext& ctx) {
  ClockPlacement out{current, false};
  ClockFaceControl& c = out.Control;

  auto width = Trunc32(s.ClockLineWidth);
  if (!width) return out;
  c.PenWidth = *width;
  // A colour without a value keeps the old pen colour and is no failure.
  if (auto color = ClockColorOf(s.ClockColor)) c.PenColor = *color;

  auto tick = Trunc32(s.TickLength);
  if (!tick) return out;
  c.TickLength = *tick;
  auto secondary = Trunc32(s.SecondaryTick);
  if (!secondary) return out;
  c.SecondaryTick = *secondary;

  const long double Z = ctx.ZoomFactor;
  const long double ppi = ctx.PixelsPerInch;
  const long double M = std::max(c.TickLength, c.SecondaryTick);
  // The control grows by the outward ticks on both sides; the dial's square
  // keeps its size and place.
  auto size = Round32(static_cast<long double>(s.Diameter) * ppi * Z);
  if (!size) return out;
  std::int64_t w = *size;
  if (M > 0) {
    // A 3-inch dial at 96 pixels per inch and zoom 1.5 is 432 pixels; ticks of 10 add 30, making
    // 462.
    auto margin = Round32(2 * M * Z);
    if (!margin) return out;
    w += *margin;
  }
  // The sum is held in 64 bits, so two large 32-bit parts cannot overflow before this test.
  if (w > INT32_MAX) return out;

  // Rounded first, then moved by the scroll position.
  const auto shifted = [](std::optional<std::int32_t> v, long double shift) -> std::optional<std::int32_t> {
    return v ? Round32(static_cast<long double>(*v) - shift) : std::nullopt;
  };
  std::optional<std::int32_t> left, top;
  if (s.Custom) {
    long double shift = 0;
    if (M > 0) {
      auto m = Round32(M * Z);
      if (!m) return out;
      // Moving the control out by one margin keeps the dial in place: Left of 1 inch at zoom 1.5
      // is 144, less 15 gives 129, and the dial still starts at 144.
      shift = *m;
    }
    left = shifted(Round32(static_cast<long double>(s.Left) * ppi * Z), ctx.ScrollX + shift);
    top = shifted(Round32(static_cast<long double>(s.Top) * ppi * Z), ctx.ScrollY + shift);
  } else if (s.Center) {
    left = shifted(CenteredOffset(ctx.PixelsPerInch, ctx.PageWidth, ctx.ZoomFactor, w), ctx.ScrollX);
    top = shifted(CenteredOffset(ctx.PixelsPerInch, ctx.PageHeight, ctx.ZoomFactor, w), ctx.ScrollY);
  } else {
    // Neither custom nor centred: the control stays put, and the scroll position is not subtracted
    // again.
    left = c.Left;
    top = c.Top;
  }
  // Stored before the position is checked, so a position that does not fit still leaves the new
  // size in the result.
  c.Width = c.Height = static_cast<int>(w);
  if (!left || !top) return out;
  c.Left = *left;
  c.Top = *top;
  out.Ok = true;
  return out;
}
