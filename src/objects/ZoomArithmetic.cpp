// Zoom arithmetic for page objects.
#include "objects/ZoomArithmetic.h"

#include <cmath>
#include <iterator>

#include "core/Rounding.h"

int ZoomPercent(float zoomFactor) {
  const long double d = static_cast<long double>(zoomFactor) * 100;
  // d == d is false only for NaN. The range is tested before Round, and a percentage that does not
  // fit gives 0.
  if (!(d == d) || d > INT32_MAX || d < INT32_MIN) return 0;
  return Round(d);
}

// Relies on the levels being in ascending order. From 110, zooming in gives 150 and out gives 100;
// from 100 itself the strict comparison moves on to 150 or 75.
std::optional<int> NextZoomPercent(int percent, bool in) {
  if (in) {
    for (int p : kZoomPercents)
      if (p > percent) return p;
  } else {
    for (auto it = std::rbegin(kZoomPercents); it != std::rend(kZoomPercents); ++it)
      if (*it < percent) return *it;
  }
  return std::nullopt;
}

int MulDivSaturated(int a, int b, int c) {
  if (c == 0) return a;
  const std::int64_t p = static_cast<std::int64_t>(a) * b;  // fits: |a b| <= 2^62
  std::int64_t q = p / c;
  const std::int64_t r = p % c;
  const std::int64_t absR = r < 0 ? -r : r, absC = c < 0 ? -std::int64_t{c} : c;
  // Division truncates toward zero, so a remainder of half the divisor or more moves q one step
  // outward: 5 x 1 / 2 goes from 2 to 3. The sign comes from p and c because q may be 0, as for -1
  // x 1 / 2, which gives -1.
  if (r != 0 && 2 * absR >= absC) q += ((p < 0) != (c < 0)) ? -1 : 1;
  return Saturate32(q);
}

namespace {

// MulDiv of a 64-bit sum (left + width); |a| < 2^33, |b| < 2^31.
std::int64_t MulDiv64(std::int64_t a, int b, int c) {
  // The product can exceed 64 bits here. The divisor must not be zero; ZoomBounds checks that
  // first.
  const __int128 p = static_cast<__int128>(a) * b;
  __int128 q = p / c;
  const __int128 r = p % c;
  const __int128 absR = r < 0 ? -r : r, absC = c < 0 ? -static_cast<__int128>(c) : c;
  if (r != 0 && 2 * absR >= absC) q += ((p < 0) != (c < 0)) ? -1 : 1;
  return static_cast<std::int64_t>(q);
}

}  // namespace

TBounds ZoomBounds(const TBounds& box, int p, int d) {
  if (d == 0) return box;
  // Edges are scaled, not widths, so touching boxes still touch. From 100 to 150, left 1 and width
  // 1 give edges 2 and 3, where a neighbour starting at 2 also begins.
  const std::int64_t left = MulDiv64(box.Left, p, d), top = MulDiv64(box.Top, p, d);
  const std::int64_t width = MulDiv64(box.Right(), p, d) - left;
  const std::int64_t height = MulDiv64(box.Bottom(), p, d) - top;
  return {Saturate32(left), Saturate32(top), Saturate32(width), Saturate32(height)};
}

int ZoomFontSize(int points, int p, int d) { return MulDivSaturated(points, p, d); }

int FontSizeFromHeight(int height, int ppi) { return Saturate32(-std::int64_t{MulDivSaturated(height, 72, ppi)}); }

int FontHeightFromSize(int points, int ppi) { return Saturate32(-std::int64_t{MulDivSaturated(points, ppi, 72)}); }

int ZoomFontHeight(int height, int p, int d, int ppi) {
  if (d == 0 || ppi <= 0) return height;
  // Passing through whole points can shift the result: at 96 ppi, -14 is 10.5 and so 11 points,
  // doubled to 22, which gives -29 and not -28.
  return FontHeightFromSize(ZoomFontSize(FontSizeFromHeight(height, ppi), p, d), ppi);
}

void ZoomLineEnds(LineShape& line, float newZoom, float oldZoom) {
  if (oldZoom == 0) return;
  const long double q = static_cast<long double>(newZoom) / static_cast<long double>(oldZoom);
  auto scaled = [q](int v) {
    const long double x = v * q;
    if (!(x == x)) return v;
    if (x >= INT32_MAX) return INT32_MAX;
    if (x <= INT32_MIN) return INT32_MIN;
    return Round(x);
  };
  line.SetFromX(scaled(line.FromX));
  line.SetFromY(scaled(line.FromY));
  line.SetToX(scaled(line.ToX));
  line.SetToY(scaled(line.ToY));
}
