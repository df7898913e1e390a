/*
 * Works out where keyboard commands lead: which object is selected next, how far a step may go,
 * where a new box is put and how the view scrolls to a box. The functions keep no state and change
 * no object; they take boxes and page sizes and return ids, offsets or positions for the caller to
 * apply. Moves, placement and scrolling are solved one axis at a time by small helpers that work
 * in 64 bits, since a box's far edge need not fit an int.
 */
#include "objects/ObjectKeys.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

std::vector<ObjectId> KeyboardOrder(std::span<const PageObject> objects) {
  // Pointers into the caller's span, so sorting moves no objects; they are not kept beyond this
  // call.
  std::vector<const PageObject*> visible;
  for (const PageObject& o : objects)
    if (o.Visible) visible.push_back(&o);
  std::stable_sort(visible.begin(), visible.end(), [](const PageObject* a, const PageObject* b) {
    return std::tie(a->Box.Top, a->Box.Left, a->Id) < std::tie(b->Box.Top, b->Box.Left, b->Id);
  });
  std::vector<ObjectId> order;
  order.reserve(visible.size());
  for (const PageObject* o : visible) order.push_back(o->Id);
  return order;
}

std::optional<ObjectId> NextInKeyboardOrder(std::span<const PageObject> objects, ObjectId current, bool backwards) {
  const std::vector<ObjectId> order = KeyboardOrder(objects);
  if (order.empty()) return std::nullopt;
  const auto at = std::find(order.begin(), order.end(), current);
  // Covers kNoObject as well as an object that is hidden or gone.
  if (at == order.end()) return backwards ? order.back() : order.front();
  const auto n = static_cast<std::ptrdiff_t>(order.size());
  const std::ptrdiff_t i = at - order.begin();
  // Going back adds n - 1 rather than subtracting 1, which keeps the remainder from going
  // negative: with three objects, back from 0 gives (0 + 2) % 3 = 2.
  return order[static_cast<size_t>((i + (backwards ? n - 1 : 1)) % n)];
}

TPoint NudgeStep(ArrowKey key, bool shift) {
  const int d = shift ? 10 : 1;
  switch (key) {
    case ArrowKey::Left: return {-d, 0};
    case ArrowKey::Right: return {d, 0};
    case ArrowKey::Up: return {0, -d};
    case ArrowKey::Down: return {0, d};
  }
  return {};
}

namespace {
// One axis: the union [low, high) moved by d stays inside [0, size] where it
// was inside before.
int ClampAxis(std::int64_t low, std::int64_t high, int size, int d) {
  // With low = 4 a step of -10 is cut to -4. With low = -3 the inner value is 3, and the outer min
  // turns it into 0, so the boxes are not pulled back.
  if (d < 0) return static_cast<int>(std::min<std::int64_t>(0, std::max<std::int64_t>(d, -low)));
  // The mirror case: high = 795 on a size of 800 cuts 10 to 5, and high = 820 gives 0.
  if (d > 0) return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(d, size - high)));
  return 0;
}
}  // namespace

TPoint ClampNudge(std::span<const TBounds> boxes, TSize page, TPoint step) {
  if (boxes.empty()) return {};
  // The union starts from a real box; starting from zeros would draw the page's corner into it.
  std::int64_t left = boxes.front().Left, top = boxes.front().Top;
  std::int64_t right = boxes.front().Right(), bottom = boxes.front().Bottom();
  for (const TBounds& b : boxes) {
    left = std::min<std::int64_t>(left, b.Left), top = std::min<std::int64_t>(top, b.Top);
    right = std::max(right, b.Right()), bottom = std::max(bottom, b.Bottom());
  }
  return {ClampAxis(left, right, page.cx, step.x), ClampAxis(top, bottom, page.cy, step.y)};
}

namespace {
// The start of a span of `length` centred on [low, high), kept inside
// [0, size) as far as it fits.
int CentredStart(int low, int high, int length, int size) {
  // A length of 100 in the view 100 to 500 starts at (600 - 100) / 2 = 250.
  const std::int64_t start = (std::int64_t{low} + high - length) / 2;
  // Zero is applied last, so an object longer than the page starts at its edge and runs over the
  // far side.
  return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(start, std::int64_t{size} - length)));
}
}  // namespace

TBounds PlaceNewObject(TSize size, const TRect& visiblePage, TSize page, std::span<const TBounds> existing,
                       int cascade) {
  // A view that shows none of the page (scrolled off, or no room) centres
  // on the whole page instead.
  TRect view{std::max(visiblePage.left, 0), std::max(visiblePage.top, 0), std::min(visiblePage.right, page.cx),
             std::min(visiblePage.bottom, page.cy)};
  if (view.right <= view.left || view.bottom <= view.top) view = {0, 0, page.cx, page.cy};
  TBounds b{CentredStart(view.left, view.right, size.cx, page.cx),
            CentredStart(view.top, view.bottom, size.cy, page.cy), size.cx, size.cy};
  auto taken = [&](const TBounds& at) {
    return std::any_of(existing.begin(), existing.end(),
                       [&](const TBounds& e) { return e.Left == at.Left && e.Top == at.Top; });
  };
  // Steps land on distinct corners, so n existing boxes can block at most n of them and n steps
  // suffice. With cascade 16 and boxes at (250, 200) and (266, 216), the result is (282, 232). A
  // cascade of zero or less takes no step.
  for (size_t i = 0; i < existing.size() && cascade > 0 && taken(b); ++i) {
    const TBounds next{b.Left + cascade, b.Top + cascade, b.Width, b.Height};
    // Stays at the last place that fits, even if it is taken, rather than step off the page.
    if (next.Right() > page.cx || next.Bottom() > page.cy) break;
    b = next;
  }
  return b;
}

namespace {
// One axis of ScrollToShow: the view [from, from + view) showing [start, end).
int ShowSpan(std::int64_t start, std::int64_t end, int from, int view, int maximum) {
  std::int64_t to = from;
  // From 100 with a view of 400, the span 50 to 90 scrolls to 50, while 450 to 520 ends past 500
  // and scrolls to 520 - 400 = 120.
  if (end - start > view || start < from)
    to = start;
  else if (end > std::int64_t{from} + view)
    to = end - view;
  // A negative maximum counts as 0, which also keeps the bounds in the order std::clamp requires.
  return static_cast<int>(std::clamp<std::int64_t>(to, 0, std::max(0, maximum)));
}
}  // namespace

TPoint ScrollToShow(const TBounds& box, const TRect& visible, TPoint maximum) {
  return {ShowSpan(box.Left, box.Right(), visible.left, visible.Width(), maximum.x),
          ShowSpan(box.Top, box.Bottom(), visible.top, visible.Height(), maximum.y)};
}
