#include "core/HatchPattern.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kScreenCell = 8;
constexpr int kSmallestCell = 4;
constexpr int kLargestCell = 1 << 15;

// x modulo m in [0, m), for negative x too.
double Wrapped(double x, double m) {
  const double r = std::fmod(x, m);
  return r < 0 ? r + m : r;
}
int Wrapped(int x, int m) {
  const int r = x % m;
  return r < 0 ? r + m : r;
}

}  // namespace

HatchCell HatchCellFor(double scale) {
  if (!(scale > 0)) scale = 0;  // no pixels to speak of, and NaN
  scale = std::min(scale, static_cast<double>(kLargestCell) / kScreenCell);
  HatchCell cell;
  cell.Size = std::max(kSmallestCell, static_cast<int>(std::lround(kScreenCell * scale)));
  cell.Line = std::clamp(static_cast<int>(std::lround(scale)), 1, cell.Size / 4);
  return cell;
}

HatchStripes HatchStripesOf(TBrushStyle style, HatchCell cell) {
  const int P = cell.Size;
  const double w = cell.Line;
  // Where the lines of the classic cell lie: the horizontal one in the last
  // row, the vertical one in the middle column, the cross's horizontal one
  // in row 3; the diagonals through the cell's corners.
  const HatchStripe across{HatchStripe::Across, static_cast<double>(P - cell.Line), w};
  const HatchStripe down{HatchStripe::Down, static_cast<double>(P / 2), w};
  const HatchStripe crossAcross{HatchStripe::Across, static_cast<double>(3 * P / 8), w};
  const HatchStripe falling{HatchStripe::Falling, -w / 2, w};
  const HatchStripe rising{HatchStripe::Rising, -w / 2, w};
  switch (style) {
    case bsHorizontal: return {1, {across}};
    case bsVertical: return {1, {down}};
    case bsFDiagonal: return {1, {falling}};
    case bsBDiagonal: return {1, {rising}};
    case bsCross: return {2, {crossAcross, down}};
    case bsDiagCross: return {2, {falling, rising}};
    default: return {};
  }
}

HatchRow HatchRowOf(TBrushStyle style, HatchCell cell, int row) {
  const int P = cell.Size;
  const HatchStripes stripes = HatchStripesOf(style, cell);
  HatchRow out;
  auto add = [&out](int from, int to) {
    if (from < to) out.Runs[out.Count++] = {from, to};
  };
  for (int i = 0; i < stripes.Count; ++i) {
    const HatchStripe& s = stripes.Stripe[i];
    // The measure at the centre of pixel (x, row) is x + c, or row + 0.5 for
    // horizontal lines.
    double c = 0;
    switch (s.Along) {
      case HatchStripe::Across:
        if (Wrapped(row + 0.5 - s.Start, static_cast<double>(P)) < s.Width) add(0, P);
        continue;
      case HatchStripe::Down: c = 0.5; break;
      case HatchStripe::Falling: c = -row; break;
      case HatchStripe::Rising: c = row + 1; break;
    }
    const int from = static_cast<int>(std::ceil(s.Start - c));
    const int to = static_cast<int>(std::ceil(s.Start - c + s.Width));
    const int start = Wrapped(from, P), end = start + (to - from);
    add(start, std::min(end, P));
    if (end > P) add(0, end - P);
  }
  return out;
}

const std::uint8_t* ScreenHatchBits(TBrushStyle style) {
  static const auto kBits = [] {
    std::array<std::array<std::uint8_t, kScreenCell>, 8> bits{};
    for (int s = 0; s < 8; ++s)
      for (int y = 0; y < kScreenCell; ++y) {
        const HatchRow row = HatchRowOf(static_cast<TBrushStyle>(s), HatchCell{}, y);
        for (int i = 0; i < row.Count; ++i)
          for (int x = row.Runs[i].From; x < row.Runs[i].To; ++x) bits[s][y] |= static_cast<std::uint8_t>(0x80 >> x);
      }
    return bits;
  }();
  if (HatchStripesOf(style, HatchCell{}).Count == 0) return nullptr;
  return kBits[static_cast<int>(style)].data();
}
