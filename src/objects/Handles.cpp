// The handle tables and ShowHandles.
#include "objects/Handles.h"

#include "core/Rounding.h"

using A = HandleAlign;
using C = ClipLimit;

// Rows are in THandle order, as in the other tables here, which are indexed directly by the
// handle. A change to the enum's order must be made in each of them.
const std::array<HandleLook, kHandleCount> kHandleLooks = {{
    {"pnlNW", kGrabHandleSize, false},
    {"pnlN", kGrabHandleSize, false},
    {"pnlNE", kGrabHandleSize, false},
    {"pnlE", kGrabHandleSize, false},
    {"pnlSE", kGrabHandleSize, false},
    {"pnlS", kGrabHandleSize, false},
    {"pnlSW", kGrabHandleSize, false},
    {"pnlW", kGrabHandleSize, false},
    {"pnlLineA", kLineEndHandleSize, true},
    {"pnlLineB", kLineEndHandleSize, true},
}};

// Opposite grab handles share a cursor, since they resize along the same line; both line ends use
// the pencil.
const std::array<int, kHandleCount> kHandleCursors = {
    crSizeNWSE, crSizeNS, crSizeNESW, crSizeWE, crSizeNWSE, crSizeNS, crSizeNESW, crSizeWE, crPencil, crPencil,
};

const std::array<HandlePosition, kHandleCount> kHandlePositions = {{
    {A::Start, A::Start},        // NW
    {A::Middle, A::Start},       // N
    {A::End, A::Start},          // NE
    {A::End, A::Middle},         // E
    {A::End, A::End},            // SE
    {A::Middle, A::End},         // S
    {A::Start, A::End},          // SW
    {A::Start, A::Middle},       // W
    {A::LineFrom, A::LineFrom},  // LineA
    {A::LineTo, A::LineTo},      // LineB
}};

// Columns are left, top, right, bottom. Broadly, a side that moves may travel from the window's
// edge to the object's opposite edge, while along an axis that stays put the cursor is held to the
// object's own extent. There are no rows for the line ends, so hdLineA and hdLineB must not index
// this table.
const std::array<HandleConfinement, 8> kHandleConfinements = {{
    {C::WindowStartPlusPress, C::WindowStartPlusPress, C::ObjectEndInset, C::ObjectEnd},       // NW
    {C::ObjectStart, C::WindowStartPlusPress, C::ObjectEnd, C::ObjectEndInset},                // N
    {C::ObjectStart, C::WindowStartPlusPress, C::WindowEndInset, C::ObjectEndInset},           // NE
    {C::ObjectStartPlusPress, C::ObjectStart, C::WindowEndInset, C::ObjectEnd},                // E
    {C::ObjectStart, C::ObjectStartPlusPress, C::WindowEndInset, C::WindowEndInset},           // SE
    {C::ObjectStart, C::ObjectStartPlusPress, C::ObjectEnd, C::WindowEndInset},                // S
    {C::WindowStartPlusPress, C::ObjectStartPlusPress, C::ObjectEndInset, C::WindowEndInset},  // SW
    {C::WindowStartPlusPress, C::ObjectStart, C::ObjectEndInset, C::ObjectEnd},                // W
}};

// The side handles change one dimension, and the picture fix sets the other: a moved top or bottom
// adjusts the right edge, a moved left or right adjusts the bottom. Corners need no fix because
// ShowHandles gives pictures only the four sides.
const std::array<HandleResize, 8> kHandleResizes = {{
    {true, true, false, false, AspectFix::None},     // NW (labels only)
    {false, true, false, false, AspectFix::Right},   // N
    {false, true, true, false, AspectFix::None},     // NE (labels only)
    {false, false, true, false, AspectFix::Bottom},  // E
    {false, false, true, true, AspectFix::None},     // SE (labels only)
    {false, false, false, true, AspectFix::Right},   // S
    {true, false, false, true, AspectFix::None},     // SW (labels only)
    {true, false, false, false, AspectFix::Bottom},  // W
}};

namespace {

// Centres the handle on its anchor pixel. For start 20 and size 100, Start gives 18, Middle 68 and
// End 117; a 5-pixel handle at 117 covers 117 to 121, centred on 119, the box's last pixel. The
// line ends subtract 4, half their size of 8.
std::int64_t Place(HandleAlign align, int start, int size, int from, int to) {
  switch (align) {
    case A::Start: return std::int64_t{start} - 2;
    case A::Middle: return std::int64_t{start} + Round64(static_cast<long double>(size) * 0.5L) - 2;
    case A::End: return std::int64_t{start} + size - 3;
    case A::LineFrom: return std::int64_t{start} + from - 4;
    case A::LineTo: return std::int64_t{start} + to - 4;
  }
  // Reached only by a value outside the enum.
  return start;
}

}  // namespace

// The result is not clamped, so resizing can work from the true position even where the shown
// widget had to be clamped.
TPoint64 HandleTopLeft(THandle handle, const PageObject& o) {
  const HandlePosition& pos = kHandlePositions[handle];
  return {Place(pos.X, o.Box.Left, o.Box.Width, o.From.x, o.To.x),
          Place(pos.Y, o.Box.Top, o.Box.Height, o.From.y, o.To.y)};
}

// Picks the handle list by object kind and clamps each position for the widget. The order of the
// lists is the order of the result.
std::vector<HandlePlacement> ShowHandles(const PageObject& object) {
  static constexpr THandle kLabel[] = {hdN, hdE, hdS, hdW, hdNW, hdNE, hdSE, hdSW};
  static constexpr THandle kPicture[] = {hdN, hdE, hdS, hdW};
  static constexpr THandle kLine[] = {hdLineA, hdLineB};
  std::vector<HandlePlacement> out;
  auto add = [&](auto& list) {
    for (THandle h : list) {
      const TPoint64 p = HandleTopLeft(h, object);
      out.push_back({h, {ClampWidgetCoord(p.x), ClampWidgetCoord(p.y)}});
    }
  };
  switch (object.Kind) {
    case ObjectKind::Label: add(kLabel); break;
    case ObjectKind::Picture: add(kPicture); break;
    case ObjectKind::Line: add(kLine); break;
  }
  return out;
}

namespace {

// Round of a product that may exceed 64 bits for boxes from documents.
std::int64_t RoundBounded(long double x) {
  // The limit is far inside the 64-bit range, which leaves room to add the result to a rectangle
  // edge without overflow.
  constexpr long double kLimit = 1.0e15L;
  return Round64(x > kLimit ? kLimit : x < -kLimit ? -kLimit : x);
}

// Serves both axes: the caller passes either the x or the y values. With the object at 300, size
// 100 and press 2, ObjectStartPlusPress is 302, ObjectEnd 400 and ObjectEndInset 397.
std::int64_t Limit(ClipLimit limit, std::int64_t window, std::int64_t windowSize, std::int64_t object,
                   std::int64_t objectSize, std::int64_t press) {
  switch (limit) {
    case C::WindowStartPlusPress: return window + press;
    case C::ObjectStart: return object;
    case C::ObjectStartPlusPress: return object + press;
    case C::ObjectEnd: return object + objectSize;
    // The handle reaches 5 - press pixels beyond the cursor, so this stops its far edge at the
    // object's end: with the cursor at 397 and press 2, the handle spans 395 to 400.
    case C::ObjectEndInset: return object + objectSize - (kGrabHandleSize - press);
    case C::WindowEndInset: return window + windowSize - (kGrabHandleSize - press);
  }
  return object;
}

}  // namespace

TRect64 GrabHandleConfinement(THandle handle, TPoint P, TSize pageWindow, const TBounds& box, TPoint press) {
  const HandleConfinement& c = kHandleConfinements[handle];
  // The box is in page-window coordinates, so the window's origin is added to compare it with the
  // window on the screen.
  const std::int64_t ox = std::int64_t{P.x} + box.Left, oy = std::int64_t{P.y} + box.Top;
  return {Limit(c.Left, P.x, pageWindow.cx, ox, box.Width, press.x),
          Limit(c.Top, P.y, pageWindow.cy, oy, box.Height, press.y),
          Limit(c.Right, P.x, pageWindow.cx, ox, box.Width, press.x),
          Limit(c.Bottom, P.y, pageWindow.cy, oy, box.Height, press.y)};
}

// Starts from the old box on the screen, moves the edges the handle owns, then corrects a
// picture's other dimension. The handle must be a grab handle, as the resize table has eight rows.
TRect64 ResizeRectangle(THandle handle, ObjectKind kind, TPoint P, const TBounds& box, TPoint64 d) {
  PageObject o;
  o.Kind = kind;
  o.Box = box;
  // Only kind and box are filled in, which is enough because grab handles never use the end
  // points.
  const TPoint64 h = HandleTopLeft(handle, o);
  const std::int64_t hl = P.x + h.x, ht = P.y + h.y, hr = hl + kGrabHandleSize, hb = ht + kGrabHandleSize;
  TRect64 r{std::int64_t{P.x} + box.Left, std::int64_t{P.y} + box.Top, std::int64_t{P.x} + box.Right(),
            std::int64_t{P.y} + box.Bottom()};
  const HandleResize& e = kHandleResizes[handle];
  if (e.Left) r.left = hl + d.x;
  if (e.Top) r.top = ht + d.y;
  // A box at 100 of width 50 has its right handle at 147 to 152, so with P at 0 a move of 10 puts
  // the edge at 162.
  if (e.Right) r.right = hr + d.x;
  if (e.Bottom) r.bottom = hb + d.y;
  // A box without a width or height has no aspect ratio to keep.
  if (kind == ObjectKind::Picture && e.PictureFix != AspectFix::None && box.Width > 0 && box.Height > 0) {
    // The ratios come from the old box but are applied to the moved edges, so this must follow the
    // edge updates. A 200 x 100 picture pulled to a height of 150 gets rW = 2 and a width of 300,
    // with its left edge where it was.
    const float rH = static_cast<float>(static_cast<long double>(box.Height) / box.Width);
    const float rW = static_cast<float>(static_cast<long double>(box.Width) / box.Height);
    if (e.PictureFix == AspectFix::Right)
      r.right = r.left + RoundBounded(static_cast<long double>(r.bottom - r.top) * rW);
    else
      r.bottom = r.top + RoundBounded(static_cast<long double>(r.right - r.left) * rH);
  }
  return r;
}

TBounds ResizedBounds(const TRect64& rect, TPoint P) {
  TBounds b{Saturate32(rect.left - P.x), Saturate32(rect.top - P.y), Saturate32(rect.right - rect.left),
            Saturate32(rect.bottom - rect.top)};
  // A handle dragged past the opposite edge gives a negative size, which also ends up as 10. Left
  // and top stay as computed, so the box grows right and down, each dimension on its own.
  if (b.Width < kMinResizeSize) b.Width = kMinResizeSize;
  if (b.Height < kMinResizeSize) b.Height = kMinResizeSize;
  return b;
}
