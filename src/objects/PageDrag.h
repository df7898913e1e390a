#pragma once
// The page window's mouse drags as one explicit state: none, rubber band,
// rubber line, object move, resize through a grab handle, line end. Each drag
// has a start step (a press), Update (a mouse move) and Finish (the release).
// Start and Update return the rubber shapes to draw in the overlay above the
// page, the cursor confinement and, for the band, a one-pixel edge scroll for
// the window to apply; Finish returns the edit to apply to the document.
//
// Positions fed in are screen pixels; the state clamps them to its own cursor
// confinement, so it behaves the same whether or not the pointer itself could
// be held. Shapes handed out are page-window pixels, clipped near the window.
// Right-button presses and releases start and finish nothing: the window does
// not call in for them (it opens the popup menus itself).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "core/GdiTypes.h"
#include "objects/Handles.h"
#include "objects/LineGeometry.h"
#include "objects/ObjectGeometry.h"

// The page window at the time of a press.
struct PageFrame {
  TPoint ClientOrigin;  // the page window's client origin on the screen
  TSize Client;         // the page window's client size
  TSize Page;           // the page's pixel size at the current zoom
  int HorzScrollPos = 0;
  int VertScrollPos = 0;
  int HorzScrollMax = 0;
  int VertScrollMax = 0;
  float ZoomFactor = 1.0f;
};

enum class DragKind : std::uint8_t { None, Band, RubberLine, Move, Resize, LineEnd };

// What a band on the empty page is for: selecting, or also outlining a label.
enum class BandTool : std::uint8_t { Select, Label };

// A one-pixel scroll the band asks for: -1 towards the origin, +1 away. The
// window moves the scroll bar and its stored position by it, shifts the page
// window's children and the ruler image the other way, then draws the band.
struct ScrollStep {
  int Horz = 0;
  int Vert = 0;
  friend bool operator==(const ScrollStep&, const ScrollStep&) = default;
};

// One object's dotted outline at the move displacement: a rectangle whose
// outline runs through (left, top) and (right - 1, bottom - 1), or a line's
// segment.
struct MoveOutline {
  bool IsSegment = false;
  TRect Rect;
  TPoint A;
  TPoint B;
  friend bool operator==(const MoveOutline&, const MoveOutline&) = default;
};

struct RubberLine {
  TPoint A;  // the fixed end
  TPoint B;  // the free end
  TColor Color = clBlack;
  int Width = 1;  // zoomed, clamped for drawing
  friend bool operator==(const RubberLine&, const RubberLine&) = default;
};

struct DragView {
  DragKind Kind = DragKind::None;
  std::optional<TRect> Band;          // dotted focus rectangle
  std::vector<MoveOutline> Outlines;  // dotted, black, one pixel
  // The same outlines where they lay at the press, not clamped to the view,
  // and how far they have moved since: drawn shifted they show the same
  // inside the view, so a drawing of them can be made once for the drag.
  std::shared_ptr<const std::vector<MoveOutline>> OutlineShapes;
  TPoint OutlineShift;
  std::optional<RubberLine> Line;       // solid, in the pen's colour
  std::optional<TRect> ResizeRect;      // focus rectangle
  ScrollStep Scroll;                    // this event only
  std::optional<TPoint> PutCursorAt;    // screen; this event only
  std::optional<TRect> CursorClip;      // screen, right and bottom outside
  ObjectId HiddenLine = kNoObject;      // a line hidden during the drag
  std::optional<THandle> HiddenHandle;  // the handle hidden during a line-end drag
};

// Release on the page: every object with Tag 1 gets Tag 0 and the selection
// list is cleared; then the Selected objects get Tag 1 and become the list;
// then the label or line, if any, is made (and gets the handles).
struct BandEdit {
  TRect Band;
  std::vector<ObjectId> Selected;  // in page order
  std::optional<TBounds> NewLabel;
  std::optional<LineShape> NewLine;  // pen width and colour of the default line pen
};

// Release of a press on an object: the listed objects move. With one object
// listed, it gets Tag 0, the list is cleared and the pressed object gets the
// handles (a plain click); otherwise the list stays.
struct MoveEdit {
  struct Moved {
    ObjectId Id;
    int Left;
    int Top;
    friend bool operator==(const Moved&, const Moved&) = default;
  };
  std::vector<Moved> Moves;
  ObjectId Pressed = kNoObject;
  bool SingleObject = false;
  bool SetsModified = true;
};

// Release of a grab handle: the object's new box; handles shown again.
struct ResizeEdit {
  ObjectId Id = kNoObject;
  TBounds Box;
  bool SetsModified = true;
};

// Release of a line-end handle: the line refitted to its ends, with Tag 0;
// the line and its handles shown again.
struct LineEndEdit {
  ObjectId Id = kNoObject;
  LineShape Line;
  bool SetsModified = true;
};

using DragEdit = std::variant<std::monostate, BandEdit, MoveEdit, ResizeEdit, LineEndEdit>;

// The visible objects whose boxes lie wholly inside the band, in the given
// order.
std::vector<ObjectId> BandSelection(std::span<const PageObject> objects, const TRect& band);

// The box of a label made with the label tool from the band, at least
// Round(50 Z) wide and one text line (textHeight, of "X" in its font) plus
// Round(8 Z) high.
TBounds NewLabelBox(const TRect& band, float zoomFactor, int textHeight);

class PageDrag {
 public:
  DragKind Kind() const { return kind_; }
  DragView View() const;

  // A press on the empty page (the clock face counts as page) with the select
  // or label tool. labelTextHeight: the measuring label's height for "X" in
  // the font a new label would get; only the label tool uses it.
  DragView StartBand(const PageFrame& frame, TPoint screen, BandTool tool, int labelTextHeight);

  // A press on the empty page with the line tool.
  DragView StartRubberLine(const PageFrame& frame, TPoint screen, const TPen& defaultLinePen);

  // A left press on an object. When the pressed object is not in the
  // selection, the listed objects lose Tag 1 (Unmarked) and the list becomes
  // the pressed object alone.
  struct MoveStart {
    DragView View;
    std::vector<ObjectId> Unmarked;
    std::vector<ObjectId> SelectionList;
  };
  MoveStart StartMove(const PageFrame& frame, TPoint screen, ObjectId pressed, std::span<const PageObject> objects,
                      std::span<const ObjectId> selectionList);

  // A left press on a grab handle (hdNW..hdW) of the object; pressInHandle is
  // the press position inside the 5 x 5 handle.
  DragView StartResize(const PageFrame& frame, THandle handle, const PageObject& object, TPoint screen,
                       TPoint pressInHandle);

  // A left press on a line-end handle (hdLineA: From, hdLineB: To) of the line.
  DragView StartLineEnd(const PageFrame& frame, THandle handle, ObjectId lineId, const LineShape& line, TPoint screen,
                        TPoint pressInHandle);

  // A mouse move with the left button down.
  DragView Update(TPoint screen);

  // The left-button release. objects: every object on the page (for the band).
  DragEdit Finish(TPoint screen, std::span<const PageObject> objects);

  // Ends the drag without an edit.
  void Cancel();

  // The frame as the band's edge scrolling has left it.
  const PageFrame& Frame() const { return frame_; }

 private:
  TPoint64 Clamp(TPoint screen) const;
  TPoint PageWindowPoint(TPoint64 screen) const;
  TRect ViewRect() const;
  void Begin(DragKind kind, const PageFrame& frame, TPoint screen);

  DragKind kind_ = DragKind::None;
  PageFrame frame_;
  std::optional<TRect64> clip_;
  // band and rubber line
  BandTool bandTool_ = BandTool::Select;
  int labelTextHeight_ = 0;
  TPen linePen_;
  TPoint anchor_;
  TPoint freeEnd_;
  TRect band_;
  // move, resize
  TPoint press_;
  TPoint64 displacement_;
  bool moved_ = false;
  std::vector<PageObject> listed_;
  std::shared_ptr<const std::vector<MoveOutline>> shapes_;  // the listed objects' outlines at the press
  ObjectId pressed_ = kNoObject;
  // resize, line end
  THandle handle_ = hdNW;
  PageObject object_;
  TRect64 resizeRect_;
  LineShape line_;
};
