#include "platform/QtCanvasFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Span {
  double lo, hi;
  bool Empty() const { return !(lo < hi); }
};
constexpr Span kNone{0, 0};
constexpr Span kAll{-kInf, kInf};

Span Intersect(Span a, Span b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

inline Span OvalRow(const FillFigure& f, int y) {
  double dx;
  if (f.halfWidths) {
    const int i = y - f.firstRow;
    if (i < 0 || i >= f.rowCount) return kNone;
    dx = f.halfWidths[i];
  } else {
    if (f.a <= 0 || f.b <= 0) return kNone;
    const double t = (y + 0.5 - f.cy) / f.b;
    const double q = 1 - t * t;
    if (q <= 0) return kNone;
    dx = f.a * std::sqrt(q);
  }
  if (dx <= 0) return kNone;
  return {f.cx - dx, f.cx + dx};
}

// Points counter-clockwise (on screen) of the first radial, within half a
// turn: d1y * vx - d1x * vy >= 0 with v the offset from the centre.
Span AfterFirstRadial(const FillFigure& f, double vy) {
  if (f.d1y > 0) return {f.cx + f.k1 * vy, kInf};
  if (f.d1y < 0) return {-kInf, f.cx + f.k1 * vy};
  return -f.d1x * vy >= 0 ? kAll : kNone;
}

// Points clockwise of the second radial: vy * d2x - vx * d2y >= 0.
Span BeforeSecondRadial(const FillFigure& f, double vy) {
  if (f.d2y > 0) return {-kInf, f.cx + f.k2 * vy};
  if (f.d2y < 0) return {f.cx + f.k2 * vy, kInf};
  return vy * f.d2x >= 0 ? kAll : kNone;
}

Span CapsuleRow(const FillFigure& f, double yc) {
  if (yc >= f.midTop && yc < f.midBottom) {
    const double a = f.midLeft0 + f.midSlope * yc, b = f.midRight0 + f.midSlope * yc;
    return a < b ? Span{a, b} : Span{b, a};
  }
  Span out{kInf, -kInf};
  auto add = [&out](double lo, double hi) {
    if (!(lo < hi)) return;
    out.lo = std::min(out.lo, lo);
    out.hi = std::max(out.hi, hi);
  };
  for (auto [x, y] : {std::pair{f.ax, f.ay}, std::pair{f.bx, f.by}}) {
    const double dy = yc - y;
    if (dy >= -f.r && dy < f.r) {
      const double dx = std::sqrt(f.r * f.r - dy * dy);
      add(x - dx, x + dx);
    }
  }
  // The straight part: |n . (p - A)| <= r and 0 <= u . (p - A) <= length,
  // each a range of x on the row.
  double lo = -kInf, hi = kInf;
  if (f.length > 0) {
    const double dy = yc - f.ay;
    auto clamp = [&](double cx, double cy, double from, double to) {
      const double base = cy * dy;  // cx * (x - ax) + base in [from, to]
      if (cx == 0) {
        if (base < from || base > to) hi = -kInf;
        return;
      }
      double a = f.ax + (from - base) / cx, b = f.ax + (to - base) / cx;
      if (a > b) std::swap(a, b);
      lo = std::max(lo, a);
      hi = std::min(hi, b);
    };
    clamp(f.nx, f.ny, -f.r, f.r);
    clamp(f.ux, f.uy, 0, f.length);
  } else {
    hi = -kInf;
  }
  add(lo, hi);
  return out;
}

// The one or two spans of the figure on the row whose pixel centres lie at
// yc; returns how many.
template <FillFigure::Kind kKind>
inline int RowSpans(const FillFigure& f, int y, Span out[2]) {
  const double yc = y + 0.5;
  switch (kKind) {
    case FillFigure::Box: out[0] = {f.left, f.right}; return 1;
    case FillFigure::Oval: out[0] = OvalRow(f, y); return 1;
    case FillFigure::Capsule: out[0] = CapsuleRow(f, yc); return 1;
    case FillFigure::Ring: {
      const Span outer = OvalRow(f, y);
      if (outer.Empty()) return 0;
      FillFigure hole = f;
      hole.a = f.innerA;
      hole.b = f.innerB;
      const Span inner = OvalRow(hole, y);
      if (inner.Empty()) {
        out[0] = outer;
        return 1;
      }
      out[0] = {outer.lo, inner.lo};
      out[1] = {inner.hi, outer.hi};
      return 2;
    }
    case FillFigure::Wedge: {
      const Span oval = OvalRow(f, y);
      if (oval.Empty()) return 0;
      const double vy = yc - f.cy;
      const Span after = AfterFirstRadial(f, vy), before = BeforeSecondRadial(f, vy);
      if (f.convex) {
        out[0] = Intersect(oval, Intersect(after, before));
        return 1;
      }
      // More than half a turn: the oval less the convex gap between the
      // radials, that is the part after the first or before the second.
      Span a = Intersect(oval, after), b = Intersect(oval, before);
      if (a.Empty()) std::swap(a, b);
      if (b.Empty() || (b.lo <= a.hi && a.lo <= b.hi)) {
        out[0] = b.Empty() ? a : Span{std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
        return 1;
      }
      out[0] = a;
      out[1] = b;
      return 2;
    }
  }
  return 0;
}

// ceil for values well inside the int range, without a library call.
inline int CeilInt(double v) {
  const int i = static_cast<int>(v);
  return i + static_cast<int>(i < v);  // no branch: the fractions are random
}

// First pixel whose centre is at or right of the edge x, kept near the image
// so that far-off figures convert safely.
int FirstPixelFrom(double x, double lowest, double highest) { return CeilInt(std::clamp(x - 0.5, lowest, highest)); }

}  // namespace

FillFigure BoxFigure(const TRect& r) {
  FillFigure f;
  f.kind = FillFigure::Box;
  f.left = r.left;
  f.top = r.top;
  f.right = r.right;
  f.bottom = r.bottom;
  return f;
}

FillFigure InteriorBoxFigure(const TRect& r) {
  FillFigure f = BoxFigure(r);
  f.left += 0.5;
  f.top += 0.5;
  f.right -= 0.5;
  f.bottom -= 0.5;
  return f;
}

FillFigure OvalFigure(const TRect& box) {
  FillFigure f = InteriorBoxFigure(box);
  f.kind = FillFigure::Oval;
  // In doubles: a far-off box's sums would not fit an int.
  f.cx = (static_cast<double>(box.left) + box.right) / 2;
  f.cy = (static_cast<double>(box.top) + box.bottom) / 2;
  f.a = (static_cast<double>(box.right) - box.left - 1) / 2;
  f.b = (static_cast<double>(box.bottom) - box.top - 1) / 2;
  return f;
}

FillFigure WedgeFigure(const TRect& box, TPoint p1, TPoint p2) {
  FillFigure f = OvalFigure(box);
  if (p1 == p2) return f;
  f.d1x = p1.x + 0.5 - f.cx;
  f.d1y = p1.y + 0.5 - f.cy;
  f.d2x = p2.x + 0.5 - f.cx;
  f.d2y = p2.y + 0.5 - f.cy;
  if (f.d1y != 0) f.k1 = f.d1x / f.d1y;
  if (f.d2y != 0) f.k2 = f.d2x / f.d2y;
  const double cross = f.d1y * f.d2x - f.d1x * f.d2y;  // > 0: less than half a turn
  const double dot = f.d1x * f.d2x + f.d1y * f.d2y;
  if (cross == 0 && dot > 0) return f;  // the same radial twice: a full turn
  f.kind = FillFigure::Wedge;
  f.convex = cross >= 0;
  // Only the rows between the centre, the two arc ends and whichever of the
  // oval's top and bottom lie inside the sweep need a look: a thin wedge
  // covers a small part of the oval's rows.
  auto inside = [&f](double vx, double vy) {
    const bool after = f.d1y * vx - f.d1x * vy >= 0;
    const bool before = vy * f.d2x - vx * f.d2y >= 0;
    return f.convex ? after && before : after || before;
  };
  double top = f.cy, bottom = f.cy;
  for (auto [dx, dy] : {std::pair{f.d1x, f.d1y}, std::pair{f.d2x, f.d2y}}) {
    const double k = 1 / std::sqrt((dx / f.a) * (dx / f.a) + (dy / f.b) * (dy / f.b));
    top = std::min(top, f.cy + k * dy);
    bottom = std::max(bottom, f.cy + k * dy);
  }
  if (inside(0, -1)) top = f.cy - f.b;
  if (inside(0, 1)) bottom = f.cy + f.b;
  f.top = std::max(f.top, top - 1);
  f.bottom = std::min(f.bottom, bottom + 1);
  return f;
}

FillFigure RingFigure(double left, double top, double right, double bottom, double width) {
  FillFigure f;
  f.kind = FillFigure::Ring;
  f.cx = (left + right) / 2;
  f.cy = (top + bottom) / 2;
  const double a = (right - left) / 2, b = (bottom - top) / 2;
  f.a = a + width / 2;
  f.b = b + width / 2;
  f.innerA = a - width / 2;
  f.innerB = b - width / 2;
  f.left = f.cx - f.a;
  f.right = f.cx + f.a;
  f.top = f.cy - f.b;
  f.bottom = f.cy + f.b;
  return f;
}

FillFigure CapsuleFigure(TPoint from, TPoint to, int width) {
  FillFigure f;
  f.kind = FillFigure::Capsule;
  f.r = width / 2.0;
  f.ax = from.x + 0.5;
  f.ay = from.y + 0.5;
  f.bx = to.x + 0.5;
  f.by = to.y + 0.5;
  f.length = std::hypot(f.bx - f.ax, f.by - f.ay);
  if (f.length > 0) {
    f.ux = (f.bx - f.ax) / f.length;
    f.uy = (f.by - f.ay) / f.length;
    f.nx = -f.uy;
    f.ny = f.ux;
    // Rows between the second and third corner of the straight part cross
    // its two long sides only, when those reach further up and down than the
    // ends do; there the row is the strip |n . (p - A)| <= r, linear in y.
    if (f.length * std::fabs(f.uy) > 2 * f.r * std::fabs(f.ux)) {
      double ys[4] = {f.ay + f.ny * f.r, f.by + f.ny * f.r, f.ay - f.ny * f.r, f.by - f.ny * f.r};
      std::sort(ys, ys + 4);
      f.midTop = ys[1];
      f.midBottom = ys[2];
      f.midSlope = -f.ny / f.nx;
      f.midLeft0 = f.ax + (-f.r + f.ny * f.ay) / f.nx;
      f.midRight0 = f.ax + (f.r + f.ny * f.ay) / f.nx;
    }
  }
  f.left = std::min(f.ax, f.bx) - f.r;
  f.right = std::max(f.ax, f.bx) + f.r;
  f.top = std::min(f.ay, f.by) - f.r;
  f.bottom = std::max(f.ay, f.by) + f.r;
  return f;
}

namespace {
// The rows a figure is looked for on, and the columns its runs are held to.
struct RunWindow {
  int y0, y1;
  double left, right;
  RunWindow(const FillFigure& figure, const QRect& clip) {
    // Coordinates that cover the clip, with a pixel to spare.
    const double minY = clip.top() - 1.0, maxY = clip.bottom() + 2.0;
    y0 = std::max(FirstPixelFrom(figure.top, minY, maxY), clip.top());
    y1 = std::min(FirstPixelFrom(figure.bottom, minY, maxY), clip.bottom() + 1);
    left = clip.left();
    right = clip.right() + 1.0;
  }
  // sink(y, x0, x1) gets the pixels whose centres lie in [lo, hi) on row y:
  // columns x0 up to x1 (excluded), and x1 <= x0 when there are none.
  template <class Sink>
  [[gnu::always_inline]] void Emit(Sink& sink, int y, double lo, double hi) const {
    // In pixel-centre terms, both ends held to the clip (a NaN goes to its
    // side) so that they convert safely with no test on the way.
    sink(y, CeilInt(std::min(right, std::max(left, lo - 0.5))), CeilInt(std::min(right, std::max(left, hi - 0.5))));
  }
};

// One loop per kind of figure, so that the row code holds no choice of kind.
template <FillFigure::Kind kKind, class Sink>
void EachRunOf(const FillFigure& figure, const RunWindow& w, Sink& sink) {
  Span spans[2];
  for (int y = w.y0; y < w.y1; ++y) {
    const int n = RowSpans<kKind>(figure, y, spans);
    for (int i = 0; i < n; ++i) w.Emit(sink, y, spans[i].lo, spans[i].hi);
  }
}

// The common wedge, convex with neither radial along a row, on a table of
// the oval's rows: each row is the oval's run cut by the two radials, each
// of which bounds one side (known per wedge), so no choice is left on the
// row. The same values as RowSpans, as max and min are exact.
template <bool kFirstBoundsLeft, bool kSecondBoundsRight, class Sink>
void ConvexWedgeRuns(const FillFigure& f, const RunWindow& w, Sink& sink) {
  const double* halfWidths = f.halfWidths - f.firstRow;
  const int y0 = std::max(w.y0, f.firstRow), y1 = std::min(w.y1, f.firstRow + f.rowCount);
  // In locals, as the sink's stores might otherwise alias them.
  const double cx = f.cx, cy = f.cy, k1 = f.k1, k2 = f.k2;
  double yc = y0 + 0.5;  // whole numbers and halves add exactly
  for (int y = y0; y < y1; ++y, yc += 1) {
    const double vy = yc - cy;
    const double dx = halfWidths[y];  // 0 leaves the run empty
    const double e1 = cx + k1 * vy, e2 = cx + k2 * vy;
    double lo = cx - dx, hi = cx + dx;
    if (kFirstBoundsLeft)
      lo = std::max(lo, e1);
    else
      hi = std::min(hi, e1);
    if (kSecondBoundsRight)
      hi = std::min(hi, e2);
    else
      lo = std::max(lo, e2);
    w.Emit(sink, y, lo, hi);
  }
}

template <class Sink>
void EachWedgeRun(const FillFigure& f, const RunWindow& w, Sink& sink) {
  if (!f.convex || f.d1y == 0 || f.d2y == 0 || !f.halfWidths) return EachRunOf<FillFigure::Wedge>(f, w, sink);
  // Right of the first radial when it points down the page, left of it when
  // up; the reverse for the second.
  if (f.d1y > 0) return f.d2y > 0 ? ConvexWedgeRuns<true, true>(f, w, sink) : ConvexWedgeRuns<true, false>(f, w, sink);
  return f.d2y > 0 ? ConvexWedgeRuns<false, true>(f, w, sink) : ConvexWedgeRuns<false, false>(f, w, sink);
}

template <class Sink>
void EachRun(const FillFigure& figure, const QRect& clip, Sink&& sink) {
  if (clip.isEmpty()) return;
  const RunWindow w(figure, clip);
  switch (figure.kind) {
    case FillFigure::Box: return EachRunOf<FillFigure::Box>(figure, w, sink);
    case FillFigure::Oval: return EachRunOf<FillFigure::Oval>(figure, w, sink);
    case FillFigure::Wedge: return EachWedgeRun(figure, w, sink);
    case FillFigure::Capsule: return EachRunOf<FillFigure::Capsule>(figure, w, sink);
    case FillFigure::Ring: return EachRunOf<FillFigure::Ring>(figure, w, sink);
  }
}
}  // namespace

void FigureSpans(const FillFigure& figure, const QRect& clip, std::vector<PixelSpan>& out) {
  out.clear();
  EachRun(figure, clip, [&out](int y, int x0, int x1) {
    if (x0 < x1) out.push_back({y, x0, x1});
  });
}

HatchRaster HatchRasterOf(TBrushStyle style, HatchCell cell) {
  HatchRaster raster{cell.Size, {}};
  raster.rows.reserve(static_cast<size_t>(cell.Size));
  for (int y = 0; y < cell.Size; ++y) raster.rows.push_back(HatchRowOf(style, cell, y));
  return raster;
}

namespace {
// v modulo m in [0, m); origins may lie anywhere.
int Wrapped(long long v, int m) {
  const long long r = v % m;
  return static_cast<int>(r < 0 ? r + m : r);
}

// The ink runs of a large hatch cell's row in [x0, x1): visit(from, to) for
// each, cells starting at originX.
template <class Visit>
void EachCellRun(const HatchRaster& cell, int y, int x0, int x1, int originX, int originY, Visit&& visit) {
  const HatchRow& row = cell.rows[Wrapped(static_cast<long long>(y) - originY, cell.size)];
  const int first = x0 - Wrapped(static_cast<long long>(x0) - originX, cell.size);
  for (int i = 0; i < row.Count; ++i)
    for (long long x = first; x + row.Runs[i].From < x1; x += cell.size) {
      const int from = static_cast<int>(std::max<long long>(x + row.Runs[i].From, x0));
      const int to = static_cast<int>(std::min<long long>(x + row.Runs[i].To, x1));
      if (from < to) visit(from, to);
    }
}

// The pixels of one span on its image row under the ink; color is the ink's
// opaque colour.
void PaintSpan(QRgb* line, const PixelSpan& s, const PixelInk& ink, QRgb color) {
  if (ink.Solid() && ink.mode == pmCopy) {
    std::fill(line + s.x0, line + s.x1, color);
    return;
  }
  if (ink.cell) {
    EachCellRun(*ink.cell, s.y, s.x0, s.x1, ink.originX, ink.originY, [&](int from, int to) {
      for (int x = from; x < to; ++x) line[x] = CombinePixel(ink.mode, line[x], color);
    });
    return;
  }
  const std::uint8_t bits = ink.hatch ? ink.hatch[(s.y - ink.originY) & 7] : 0xFF;
  if (bits == 0) return;
  if (s.x1 - s.x0 < 8) {
    // A short span (the rows of a thin wedge): look at each pixel.
    for (int x = s.x0; x < s.x1; ++x)
      if (bits & (0x80 >> ((x - ink.originX) & 7))) line[x] = CombinePixel(ink.mode, line[x], color);
    return;
  }
  // Visit only the set pixels of the row's pattern: each set bit repeats
  // every eight pixels.
  for (int j = 0; j < 8; ++j) {
    if (!(bits & (0x80 >> j))) continue;
    int x = s.x0 + ((j + ink.originX - s.x0) & 7);
    if (ink.mode == pmCopy)
      for (; x < s.x1; x += 8) line[x] = color;
    else
      for (; x < s.x1; x += 8) line[x] = CombinePixel(ink.mode, line[x], color);
  }
}

// The image's pixel rows in figure coordinates.
class ShiftedRows {
 public:
  ShiftedRows(QImage& image, QPoint shift) : bits_(image.bits()), stride_(image.bytesPerLine()), shift_(shift) {}
  QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits_ + (y + shift_.y()) * stride_) + shift_.x(); }

 private:
  uchar* bits_;
  qsizetype stride_;
  QPoint shift_;
};
}  // namespace

void PaintSpans(QImage& image, QPoint shift, const std::vector<PixelSpan>& spans, const PixelInk& ink) {
  const ShiftedRows rows(image, shift);
  const QRgb color = ink.color | 0xFF000000u;
  for (const PixelSpan& s : spans) PaintSpan(rows[s.y], s, ink, color);
}

namespace {
// Copies an 8 x 8 pattern (a hatch in two colours, or one colour) into runs
// of image pixels, each pixel written once.
class PatternRuns {
  // For each row of a hatch cell, all ones in the pixels it sets: a wedge
  // makes its pattern from these without a choice per pixel.
  static constexpr auto kPixelsOfBits = [] {
    std::array<std::array<QRgb, 8>, 256> masks{};
    for (unsigned bits = 0; bits < 256; ++bits)
      for (unsigned x = 0; x < 8; ++x) masks[bits][x] = (bits & (0x80u >> x)) ? ~0u : 0u;
    return masks;
  }();

  template <int kPixels>
  static void Copy(QRgb* dest, const QRgb* src) {
    std::memcpy(dest, src, kPixels * sizeof(QRgb));
  }

 public:
  PatternRuns(QImage& image, QPoint shift, const PixelInk& background, const PixelInk& ink)
      : rows_(image, shift), originX_(ink.originX), originY_(ink.originY) {
    const QRgb under = background.color | 0xFF000000u, over = ink.color | 0xFF000000u;
    for (int y = 0; y < 8; ++y) {
      const std::array<QRgb, 8>& set = kPixelsOfBits[ink.hatch ? ink.hatch[y] : 0xFF];
      for (int x = 0; x < 8; ++x) pattern_[y][x] = pattern_[y][x + 8] = (over & set[x]) | (under & ~set[x]);
    }
  }

  void operator()(int y, int x0, int x1) const {
    const int n = x1 - x0;
    if (n <= 0) return;
    QRgb* line = rows_[y];
    // Any column's colours follow on in the doubled row.
    const QRgb* row = pattern_[(y - originY_) & 7];
    const QRgb* colors = row + ((x0 - originX_) & 7);
    // The clock's thin wedges give runs of a few pixels whose lengths a
    // loop's end would leave the processor guessing at: two stores that may
    // overlap cover every length of a size class instead, and neighbouring
    // rows mostly share a class.
    if (n >= 8) {
      for (int x = x0; x1 - x >= 8; x += 8) Copy<8>(line + x, colors);
      Copy<8>(line + x1 - 8, row + ((x1 - 8 - originX_) & 7));
    } else if (n >= 4) {
      Copy<4>(line + x0, colors);
      Copy<4>(line + x1 - 4, colors + n - 4);
    } else if (n >= 2) {
      Copy<2>(line + x0, colors);
      Copy<2>(line + x1 - 2, colors + n - 2);
    } else {
      line[x0] = colors[0];
    }
  }

 private:
  ShiftedRows rows_;
  int originX_, originY_;
  QRgb pattern_[8][16];
};

// A large hatch over a solid background: the run in the background colour,
// then the lines over it.
class CellRuns {
 public:
  CellRuns(QImage& image, QPoint shift, const PixelInk& background, const PixelInk& ink)
      : rows_(image, shift), ink_(ink), under_(background.color | 0xFF000000u), over_(ink.color | 0xFF000000u) {}

  void operator()(int y, int x0, int x1) const {
    if (x1 <= x0) return;
    QRgb* line = rows_[y];
    std::fill(line + x0, line + x1, under_);
    EachCellRun(*ink_.cell, y, x0, x1, ink_.originX, ink_.originY,
                [&](int from, int to) { std::fill(line + from, line + to, over_); });
  }

 private:
  ShiftedRows rows_;
  const PixelInk& ink_;
  QRgb under_, over_;
};

// A hatch cell of moderate size over a solid background as a table of
// colours: each row of the cell twice over, so that a run from any column
// copies whole cells. The screen's zoom levels, exports and 600-dpi paper
// draw their wedges through it.
class CellPatternRuns {
 public:
  static constexpr int kLargestCell = 64;

  CellPatternRuns(QImage& image, QPoint shift, const PixelInk& background, const PixelInk& ink)
      : rows_(image, shift),
        size_(ink.cell->size),
        originX_(Wrapped(ink.originX, size_)),
        originY_(Wrapped(ink.originY, size_)),
        reciprocal_(~std::uint64_t{0} / static_cast<std::uint64_t>(size_) + 1),
        colors_(static_cast<size_t>(2 * size_ * size_), background.color | 0xFF000000u) {
    const QRgb over = ink.color | 0xFF000000u;
    for (int y = 0; y < size_; ++y) {
      QRgb* row = colors_.data() + 2 * size_ * y;
      const HatchRow& runs = ink.cell->rows[y];
      for (int i = 0; i < runs.Count; ++i) {
        std::fill(row + runs.Runs[i].From, row + runs.Runs[i].To, over);
        std::fill(row + size_ + runs.Runs[i].From, row + size_ + runs.Runs[i].To, over);
      }
    }
  }

  [[gnu::always_inline]] void operator()(int y, int x0, int x1) const {
    const int n = x1 - x0;
    if (n <= 0) return;
    QRgb* line = rows_[y] + x0;
    const QRgb* from = colors_.data() + 2 * size_ * Cycle(y - originY_) + Cycle(x0 - originX_);
    // Most runs of the clock's thin wedges are shorter than a cell; each
    // cell's worth starts at the same colour.
    for (int x = 0; x < n; x += size_) CopyShort(line + x, from, std::min(size_, n - x));
  }

 private:
  // n colours with stores of fixed sizes that may overlap, as PatternRuns
  // does: no loop whose end the processor must guess.
  static void CopyShort(QRgb* dest, const QRgb* src, int n) {
    if (n >= 8) {
      for (int x = 0; n - x >= 8; x += 8) std::memcpy(dest + x, src + x, 8 * sizeof(QRgb));
      std::memcpy(dest + n - 8, src + n - 8, 8 * sizeof(QRgb));
    } else if (n >= 4) {
      std::memcpy(dest, src, 4 * sizeof(QRgb));
      std::memcpy(dest + n - 4, src + n - 4, 4 * sizeof(QRgb));
    } else if (n >= 2) {
      std::memcpy(dest, src, 2 * sizeof(QRgb));
      std::memcpy(dest + n - 2, src + n - 2, 2 * sizeof(QRgb));
    } else {
      dest[0] = src[0];
    }
  }

  // v modulo the cell, for v above minus one cell (a figure's coordinates
  // less an origin already brought into the cell). Every run asks twice, so
  // the remainder comes from a multiplication by the reciprocal rather than
  // a division.
  int Cycle(int v) const {
    const std::uint64_t low = reciprocal_ * static_cast<std::uint32_t>(v + size_);
    return static_cast<int>((static_cast<unsigned __int128>(low) * static_cast<std::uint32_t>(size_)) >> 64);
  }

  ShiftedRows rows_;
  int size_, originX_, originY_;
  std::uint64_t reciprocal_;
  std::vector<QRgb> colors_;
};

// The runs of one figure painted over a solid background in one pass, by the
// pattern that suits the ink.
template <class EachRunOfFigure>
void PaintOverBackground(QImage& image, QPoint shift, const PixelInk& background, const PixelInk& ink,
                         EachRunOfFigure&& each) {
  if (!ink.cell)
    each(PatternRuns(image, shift, background, ink));
  else if (ink.cell->size <= CellPatternRuns::kLargestCell)
    each(CellPatternRuns(image, shift, background, ink));
  else
    each(CellRuns(image, shift, background, ink));
}

bool PaintsInOnePass(const PixelInk& background, const PixelInk& ink) {
  return background.Solid() && background.mode == pmCopy && ink.mode == pmCopy;
}
}  // namespace

void PaintSpansOverBackground(QImage& image, QPoint shift, const std::vector<PixelSpan>& spans,
                              const PixelInk& background, const PixelInk& ink) {
  if (!PaintsInOnePass(background, ink)) {
    // Each span takes both inks before the next: its pixels belong to no
    // other span, so they end as after two whole passes.
    const ShiftedRows rows(image, shift);
    const QRgb under = background.color | 0xFF000000u, over = ink.color | 0xFF000000u;
    for (const PixelSpan& s : spans) {
      QRgb* line = rows[s.y];
      PaintSpan(line, s, background, under);
      PaintSpan(line, s, ink, over);
    }
    return;
  }
  // Copied over a solid background, a solid ink hides it and a hatch picks
  // one of two colours: every pixel is written once.
  PaintOverBackground(image, shift, background, ink, [&](const auto& runs) {
    for (const PixelSpan& s : spans) runs(s.y, s.x0, s.x1);
  });
}

void FillOverBackground(QImage& image, const FillFigure& figure, const PixelInk& background, const PixelInk& ink) {
  if (!PaintsInOnePass(background, ink)) {
    std::vector<PixelSpan> spans;
    FigureSpans(figure, image.rect(), spans);
    PaintSpansOverBackground(image, {0, 0}, spans, background, ink);
    return;
  }
  PaintOverBackground(image, {0, 0}, background, ink, [&](const auto& runs) { EachRun(figure, image.rect(), runs); });
}

void FillPixels(QImage& image, QPoint shift, const FillFigure& figure, const PixelInk& ink) {
  std::vector<PixelSpan> spans;
  FigureSpans(figure, image.rect().translated(-shift), spans);
  PaintSpans(image, shift, spans, ink);
}

bool SameFigure(const FillFigure& a, const FillFigure& b) {
  return a.kind == b.kind && a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom &&
         a.cx == b.cx && a.cy == b.cy && a.a == b.a && a.b == b.b && a.innerA == b.innerA && a.innerB == b.innerB &&
         a.d1x == b.d1x && a.d1y == b.d1y && a.d2x == b.d2x && a.d2y == b.d2y && a.ax == b.ax && a.ay == b.ay &&
         a.bx == b.bx && a.by == b.by && a.r == b.r;
}

void OvalRows::Prepare(const TRect& b) {
  if (b == box && !halfWidths.empty()) return;
  box = b;
  const FillFigure f = OvalFigure(b);
  firstRow = b.top;
  halfWidths.assign(static_cast<size_t>(std::max(0.0, static_cast<double>(b.bottom) - b.top)), 0.0);
  for (size_t i = 0; i < halfWidths.size(); ++i) {
    const double t = (b.top + static_cast<double>(i) + 0.5 - f.cy) / f.b;
    const double q = 1 - t * t;
    halfWidths[i] = q > 0 ? f.a * std::sqrt(q) : 0;
  }
}

void OvalRows::Attach(FillFigure& f) const {
  f.halfWidths = halfWidths.data();
  f.firstRow = firstRow;
  f.rowCount = static_cast<int>(halfWidths.size());
}
