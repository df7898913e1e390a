#pragma once
// Window pixels taken to a screen's device pixels: on a screen of device
// pixel ratio 2 a window point (x, y) is the device point (2x, 2y). Marks that
// keep their size in window pixels (selection squares, frames) are drawn
// through it, beside drawings that the renderer makes at the same scale.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/Canvas.h"

class DeviceScale {
 public:
  explicit DeviceScale(double ratio) : ratio_(ratio > 0 ? ratio : 1) {}

  double Ratio() const { return ratio_; }
  float Scale() const { return static_cast<float>(ratio_); }
  // Rounded to the nearest device pixel, ties to even as the renderer
  // rounds; held within 32 bits.
  int X(long double v) const {
    const long double d = std::nearbyintl(v * static_cast<long double>(ratio_));
    return static_cast<int>(std::clamp<long double>(d, INT32_MIN, INT32_MAX));
  }
  TRect Rect(const TRect& r) const { return {X(r.left), X(r.top), X(r.right), X(r.bottom)}; }
  // One window pixel in device pixels, at least one.
  int Thickness() const { return std::max(1, X(1)); }
  // A frame one window pixel wide inside the box, in the canvas's brush.
  void Frame(Canvas& c, const TRect& r) const {
    const int t = Thickness();
    if (t == 1) {
      c.FrameRect(r);
      return;
    }
    if (r.right - r.left <= 2 * t || r.bottom - r.top <= 2 * t) {
      c.FillRect(r);
      return;
    }
    c.FillRect({r.left, r.top, r.right, r.top + t});
    c.FillRect({r.left, r.bottom - t, r.right, r.bottom});
    c.FillRect({r.left, r.top + t, r.left + t, r.bottom - t});
    c.FillRect({r.right - t, r.top + t, r.right, r.bottom - t});
  }

 private:
  double ratio_;
};
