// Drawing clamps for page objects whose values need not fit the screen.
#include "objects/ObjectGeometry.h"

#include <algorithm>

namespace {

// The lower bound is applied last, so it wins if the bounds are ever crossed.
std::int64_t ClampTo(std::int64_t v, std::int64_t lo, std::int64_t hi) { return std::max(lo, std::min(v, hi)); }

}  // namespace

TRect ClampRectForDrawing(const TRect64& r, const TRect& view, int margin) {
  // Widened to 64 bits before the margin is added, so a view near the int limits cannot overflow.
  // With a view of 0 to 800 and margin 16, a left edge of -5000000000 becomes -16.
  const std::int64_t l = std::int64_t{view.left} - margin, t = std::int64_t{view.top} - margin;
  const std::int64_t rr = std::int64_t{view.right} + margin, b = std::int64_t{view.bottom} + margin;
  return {Saturate32(ClampTo(r.left, l, rr)), Saturate32(ClampTo(r.top, t, b)), Saturate32(ClampTo(r.right, l, rr)),
          Saturate32(ClampTo(r.bottom, t, b))};
}

std::optional<std::pair<TPoint, TPoint>> ClipSegmentForDrawing(std::int64_t ax, std::int64_t ay, std::int64_t bx,
                                                               std::int64_t by, const TRect& view, int margin) {
  // Liang-Barsky against the view grown by the margin.
  const long double xmin = static_cast<long double>(view.left) - margin;
  const long double ymin = static_cast<long double>(view.top) - margin;
  const long double xmax = static_cast<long double>(view.right) + margin;
  const long double ymax = static_cast<long double>(view.bottom) + margin;
  const long double x0 = ax, y0 = ay, dx = static_cast<long double>(bx) - ax, dy = static_cast<long double>(by) - ay;
  long double t0 = 0, t1 = 1;
  // The segment is a + t * (dx, dy), and side i (left, right, top, bottom) allows the t with p[i]
  // * t <= q[i]. From x = -100 to 900 on a view 0 to 800 with margin 16, left gives t0 = 84/1000
  // and right t1 = 916/1000.
  const long double p[4] = {-dx, dx, -dy, dy};
  const long double q[4] = {x0 - xmin, xmax - x0, y0 - ymin, ymax - y0};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this side: wholly outside it or not limited by it. This also covers a segment of
    // zero length and avoids dividing by zero.
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const long double t = q[i] / p[i];
    if (p[i] < 0) {
      // A negative p enters across this side and a positive one leaves; entering after leaving
      // means no part remains.
      if (t > t1) return std::nullopt;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return std::nullopt;
      t1 = std::min(t1, t);
    }
  }
  auto at = [&](long double t) {
    // Ends that were not clipped stay exact.
    if (t == 0) return TPoint{static_cast<int>(ax), static_cast<int>(ay)};
    if (t == 1) return TPoint{static_cast<int>(bx), static_cast<int>(by)};
    // The clamp takes back any rounding error that would put a clipped end just past the border.
    return TPoint{static_cast<int>(std::clamp(x0 + t * dx, xmin, xmax)),
                  static_cast<int>(std::clamp(y0 + t * dy, ymin, ymax))};
  };
  return std::make_pair(at(t0), at(t1));
}

SelectionMarkSquares CornerMarks(int width, int height) {
  const int w = width, h = height;
  // Below 6 pixels this goes negative: width 4 gives -2, so the right squares start left of the
  // box. Saturating covers widths near the lower int limit.
  const int w6 = Saturate32(std::int64_t{w} - 6), h6 = Saturate32(std::int64_t{h} - 6);
  return {{{0, 0, 6, 6}, {w6, 0, w, 6}, {w6, h6, w, h}, {0, h6, 6, h}}};
}
