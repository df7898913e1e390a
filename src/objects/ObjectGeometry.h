#pragma once
// Plain geometry of the objects on the page (labels, pictures, lines), shared
// by the line geometry, the handles, the page drags, the zoom and the object
// commands. Values come from documents and may be anything a 32-bit field
// holds, so sums and products are formed in 64 bits and saturated back; what
// is drawn is clipped to a range near the visible area (ClampRectForDrawing,
// ClipSegmentForDrawing) so that no painter sees a coordinate it cannot take.
#include <cstdint>
#include <optional>
#include <utility>

#include "core/CursorIds.h"
#include "core/GdiTypes.h"

// An object's Left, Top, Width and Height in page-window pixels, as its record
// holds them. Kept apart from TRect because Left + Width need not fit 32 bits.
struct TBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  std::int64_t Right() const { return std::int64_t{Left} + Width; }
  std::int64_t Bottom() const { return std::int64_t{Top} + Height; }
  friend bool operator==(const TBounds&, const TBounds&) = default;
};

enum class ObjectKind : std::uint8_t { Label, Picture, Line };

// The name of a label, picture or line for as long as its document is open
// (ObjectTable gives them out; files never hold them). Selection lists,
// handles and the page's stacking order name objects by id, so that an
// object's name stays when others are added or freed.
using ObjectId = int;
constexpr ObjectId kNoObject = -1;

// Object Tag marks.
constexpr int kTagPlain = 0;
constexpr int kTagMultiSelected = 1;
constexpr int kTagDeleted = 3;
constexpr int kTagNewPicture = 100;

// One object on the page as the page logic sees it, named by its id as the
// selection list and the handles name it. From and To are a line's end
// points inside its box (unused for labels and pictures).
struct PageObject {
  ObjectId Id = 0;
  ObjectKind Kind = ObjectKind::Label;
  TBounds Box;
  int Tag = kTagPlain;
  bool Visible = true;
  TPoint From;
  TPoint To;
};

inline int Saturate32(std::int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int>(v);
}

// Keeps coordinates handed to widgets and painters far beyond any page
// (at most 65536 pixels at 200 %) yet far from where int arithmetic in a
// toolkit could overflow.
constexpr int kMaxWidgetCoord = 1 << 24;
inline int ClampWidgetCoord(std::int64_t v) {
  return static_cast<int>(v < -kMaxWidgetCoord ? -kMaxWidgetCoord : v > kMaxWidgetCoord ? kMaxWidgetCoord : v);
}

// Pen widths handed to a painter: wider than this covers any screen anyway.
constexpr int kMaxDrawnPenWidth = 1 << 16;

struct TPoint64 {
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend bool operator==(const TPoint64&, const TPoint64&) = default;
};

// A rectangle with 64-bit edges, right and bottom outside.
struct TRect64 {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
  friend bool operator==(const TRect64&, const TRect64&) = default;
};

// The rectangle with each edge moved no further than margin pixels outside
// the view: the part inside the view, and its outline there, are unchanged.
TRect ClampRectForDrawing(const TRect64& r, const TRect& view, int margin = 16);

// The part of the segment a-b within margin pixels of the view, or nothing
// when the segment passes further away. Pick a margin of at least half the
// pen width so that the visible part of a wide stroke is unchanged.
std::optional<std::pair<TPoint, TPoint>> ClipSegmentForDrawing(std::int64_t ax, std::int64_t ay, std::int64_t bx,
                                                               std::int64_t by, const TRect& view, int margin = 16);

// The four 6 x 6 gray corner squares of a label or picture with Tag 1, in
// the object's own coordinates (right and bottom outside; clip to the box).
struct SelectionMarkSquares {
  TRect Squares[4];
};
SelectionMarkSquares CornerMarks(int width, int height);
