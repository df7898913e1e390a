#pragma once
// The ten handles of the page window: eight grab handles around a label or
// picture and two line-end handles on a line. One enum, and one table each
// of their names and sizes, cursors, positions (ShowHandles), cursor
// confinements while dragged, and the edges a grab handle moves when it
// resizes. PageDrag uses these for the resize and line-end drags.
#include <array>
#include <cstdint>
#include <vector>

#include "objects/LineGeometry.h"
#include "objects/ObjectGeometry.h"

enum THandle : std::uint8_t { hdNW, hdN, hdNE, hdE, hdSE, hdS, hdSW, hdW, hdLineA, hdLineB };
constexpr int kHandleCount = 10;
constexpr int kGrabHandleSize = 5;
constexpr int kLineEndHandleSize = 8;

struct HandleLook {
  const char* Name;  // the control's name
  int Size;          // square, in pixels, at every zoom
  bool WhiteFrame;   // the line-end handles draw a one-pixel white frame on black
};
extern const std::array<HandleLook, kHandleCount> kHandleLooks;
extern const std::array<int, kHandleCount> kHandleCursors;

// Where a handle's top-left corner goes along one axis of the object's box.
enum class HandleAlign : std::uint8_t {
  Start,     // box start - 2
  Middle,    // box start + Round(size x 0.5) - 2
  End,       // box start + size - 3
  LineFrom,  // box start + the end point's coordinate - 4
  LineTo,
};
struct HandlePosition {
  HandleAlign X;
  HandleAlign Y;
};
extern const std::array<HandlePosition, kHandleCount> kHandlePositions;

// One limit of a handle's cursor confinement, with P the page window's client
// origin on the screen, O the object's screen corner, (x, y) the press inside
// the handle and 5 the handle size.
enum class ClipLimit : std::uint8_t {
  WindowStartPlusPress,  // P + x
  ObjectStart,           // O
  ObjectStartPlusPress,  // O + x
  ObjectEnd,             // O + W
  ObjectEndInset,        // O + W - (5 - x)
  WindowEndInset,        // P + PW - (5 - x), PW the page window's width
};
struct HandleConfinement {
  ClipLimit Left, Top, Right, Bottom;
};
// The eight grab handles (hdNW..hdW) only.
extern const std::array<HandleConfinement, 8> kHandleConfinements;

// Which rectangle edges follow the mouse through a grab handle, and which
// edge a picture then sets to keep its aspect ratio.
enum class AspectFix : std::uint8_t { None, Right, Bottom };
struct HandleResize {
  bool Left, Top, Right, Bottom;
  AspectFix PictureFix;
};
extern const std::array<HandleResize, 8> kHandleResizes;

struct HandlePlacement {
  THandle Handle;
  TPoint TopLeft;  // page-window pixels, clamped with ClampWidgetCoord
  friend bool operator==(const HandlePlacement&, const HandlePlacement&) = default;
};

// The handles ShowHandles shows for an object, in the order they are shown
// and raised: a label's four sides then four corners, a picture's four
// sides, a line's two ends (From and To of the object).
std::vector<HandlePlacement> ShowHandles(const PageObject& object);

// A handle's exact top-left corner in page-window pixels.
TPoint64 HandleTopLeft(THandle handle, const PageObject& object);

// Resizing through a grab handle (hdNW..hdW). All rectangles are screen
// pixels with 64-bit edges, right and bottom outside; P is the page window's
// client origin on the screen, pageWindow its client size, press the press
// position inside the handle.

// Where the cursor is confined while the handle is dragged.
TRect64 GrabHandleConfinement(THandle handle, TPoint P, TSize pageWindow, const TBounds& box, TPoint press);

// The resize rectangle after a mouse move by `displacement` from the press:
// the edges of the handle's table follow the handle's own edges plus the
// displacement (so a moved edge lands two pixels outside the old one), and a
// picture then keeps its box's aspect ratio, taken in single precision.
TRect64 ResizeRectangle(THandle handle, ObjectKind kind, TPoint P, const TBounds& box, TPoint64 displacement);

// The box a resize rectangle gives the object: at least 10 x 10.
constexpr int kMinResizeSize = 10;
TBounds ResizedBounds(const TRect64& rect, TPoint P);
