#pragma once
// The page's objects from the keyboard: the order Tab walks them in, the
// step an arrow key moves the selected objects by, and the place of an
// object made from the Insert menu, which has no pointer position to go by.
#include <optional>
#include <span>
#include <vector>

#include "core/GdiTypes.h"
#include "objects/ObjectGeometry.h"

// Tab walks the visible objects in reading order: by top edge, then by left
// edge, then by id (the order they came to the page). Reading order does not change when a click
// brings an object to the front, and it is the order the user sees.
std::vector<ObjectId> KeyboardOrder(std::span<const PageObject> objects);

// The object Tab (or Shift+Tab, backwards) selects after `current` (none
// selected, or one not among them: the first, or the last). It wraps round;
// nothing when no object is visible.
std::optional<ObjectId> NextInKeyboardOrder(std::span<const PageObject> objects, ObjectId current, bool backwards);

// The view's origin that brings an object Tab selected into view, moving the
// view as little as it can: unchanged while the box lies inside `visible`
// (page pixels), else the nearer edge of the box at the view's edge (its top
// left when the box is larger than the view), within 0 and `maximum`.
TPoint ScrollToShow(const TBounds& box, const TRect& visible, TPoint maximum);

enum class ArrowKey { Left, Right, Up, Down };

// An arrow key moves by one pixel of the page at the zoom, ten with Shift.
TPoint NudgeStep(ArrowKey key, bool shift);

// The step cut short where the union of the boxes would cross an edge of
// the page (as a mouse move is held at them); a union already beyond an edge
// is not pushed further out, nor pulled back.
TPoint ClampNudge(std::span<const TBounds> boxes, TSize page, TPoint step);

// Where a new object of this size goes: centred on the visible part of the
// page (page pixels), inside the page as far as it fits, and stepped down
// and right by `cascade` pixels while an object of `existing` already has
// that top-left corner, so that repeated insertions do not hide each other.
TBounds PlaceNewObject(TSize size, const TRect& visiblePage, TSize page, std::span<const TBounds> existing,
                       int cascade);
