// The page drag state: start, update and finish of each drag.
#include "objects/PageDrag.h"

#include <algorithm>

#include "core/Rounding.h"

namespace {

// Turns the press, move and release points of a mouse drag into shapes to draw and, at the end,
// one edit to apply. A start call copies the frame and what its kind of drag needs, sets the
// cursor confinement and returns a view. Update folds each confined point into the state, and View
// rebuilds the drawing from it. Finish packs the edit, then returns to None through Cancel. The
// confinement and the resize rectangle are kept in screen pixels, the band and the line ends in
// page-window pixels.
TRect Normalized(TPoint a, TPoint b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The width is limited while still 64 bits wide, so the cast to int cannot wrap around.
int ClampedPen(std::int64_t w) { return static_cast<int>(std::clamp<std::int64_t>(w, 0, kMaxDrawnPenWidth)); }

TRect ToRect(const TRect64& r) {
  return {Saturate32(r.left), Saturate32(r.top), Saturate32(r.right), Saturate32(r.bottom)};
}

}  // namespace

// Touching edges count as inside: a box from 10 to 30 is taken by a band from 10 to 30, but not by
// one from 11 to 30.
std::vector<ObjectId> BandSelection(std::span<const PageObject> objects, const TRect& band) {
  std::vector<ObjectId> out;
  for (const PageObject& o : objects) {
    if (!o.Visible) continue;
    if (o.Box.Left >= band.left && o.Box.Top >= band.top && o.Box.Right() <= band.right &&
        o.Box.Bottom() <= band.bottom)
      out.push_back(o.Id);
  }
  return out;
}

// A click without movement gives a band of no size, so the minimums alone decide: at zoom 2 with a
// text height of 13 the box is 100 wide and 16 + 13 = 29 high. The box grows right and down, as
// Left and Top stay at the band's corner.
TBounds NewLabelBox(const TRect& band, float zoomFactor, int textHeight) {
  const long double z = zoomFactor;
  TBounds b{band.left, band.top, Saturate32(std::int64_t{band.right} - band.left),
            Saturate32(std::int64_t{band.bottom} - band.top)};
  const int minWidth = Round(z * 50);
  if (b.Width < minWidth) b.Width = minWidth;
  const std::int64_t minHeight = std::int64_t{Round(z * 8)} + textHeight;
  if (b.Height < minHeight) b.Height = Saturate32(minHeight);
  return b;
}

// Update and Finish both pass their point through here. Without a confinement the point comes back
// unchanged; with one from 100 to 300, x can run from 100 to 299.
TPoint64 PageDrag::Clamp(TPoint screen) const {
  TPoint64 p{screen.x, screen.y};
  if (clip_) {
    // Right and bottom lie outside; an empty confinement holds at its corner.
    p.x = std::max(clip_->left, std::min(p.x, clip_->right - 1));
    p.y = std::max(clip_->top, std::min(p.y, clip_->bottom - 1));
  }
  return p;
}

// Only the client origin is subtracted, not the scroll position. The result is therefore a place
// in the window, and a stored one must be corrected when the page scrolls, as Update does with
// anchor_.
TPoint PageDrag::PageWindowPoint(TPoint64 screen) const {
  return {Saturate32(screen.x - frame_.ClientOrigin.x), Saturate32(screen.y - frame_.ClientOrigin.y)};
}

TRect PageDrag::ViewRect() const { return {0, 0, frame_.Client.cx, frame_.Client.cy}; }

// A drag still running is replaced without an edit. The band, line ends, pen, handle and object
// keep their old values here, so each start method must set those its own kind reads.
void PageDrag::Begin(DragKind kind, const PageFrame& frame, TPoint screen) {
  kind_ = kind;
  frame_ = frame;
  clip_.reset();
  press_ = screen;
  displacement_ = {};
  moved_ = false;
  listed_.clear();
  shapes_.reset();
  pressed_ = -1;
}

// Reads the state without changing it, so it can be called at any time. Scroll and PutCursorAt
// stay empty here because they belong to a single event; Update fills them in afterwards.
DragView PageDrag::View() const {
  DragView v;
  v.Kind = kind_;
  if (clip_) v.CursorClip = ToRect(*clip_);
  const TRect view = ViewRect();
  const TPoint P = frame_.ClientOrigin;
  switch (kind_) {
    case DragKind::None: break;
    case DragKind::Band: v.Band = ClampRectForDrawing({band_.left, band_.top, band_.right, band_.bottom}, view); break;
    case DragKind::RubberLine:
    case DragKind::LineEnd: {
      const int width = ClampedPen(ZoomedPenWidth(linePen_.Width, frame_.ZoomFactor));
      // The margin follows the drawn width, for example 6 / 2 + 16 = 19. Line stays unset when no
      // segment comes back.
      if (auto seg = ClipSegmentForDrawing(anchor_.x, anchor_.y, freeEnd_.x, freeEnd_.y, view, width / 2 + 16))
        v.Line = RubberLine{seg->first, seg->second, linePen_.Color, width};
      if (kind_ == DragKind::LineEnd) {
        v.HiddenLine = object_.Id;
        v.HiddenHandle = handle_;
      }
      break;
    }
    case DragKind::Move:
      if (!moved_) break;  // outlines appear with the first move
      for (const PageObject& o : listed_) {
        // The boxes in listed_ keep their press positions, so the whole displacement is added each
        // time and nothing accumulates.
        const std::int64_t l = o.Box.Left + displacement_.x, t = o.Box.Top + displacement_.y;
        if (o.Kind == ObjectKind::Line) {
          if (auto seg = ClipSegmentForDrawing(l + o.From.x, t + o.From.y, l + o.To.x, t + o.To.y, view))
            v.Outlines.push_back({true, {}, seg->first, seg->second});
        } else {
          v.Outlines.push_back({false, ClampRectForDrawing({l, t, l + o.Box.Width, t + o.Box.Height}, view), {}, {}});
        }
      }
      // Shared, not copied: a view that outlives the drag keeps the shapes alive after Cancel
      // drops this reference.
      v.OutlineShapes = shapes_;
      v.OutlineShift = {Saturate32(displacement_.x), Saturate32(displacement_.y)};
      break;
    case DragKind::Resize:
      v.ResizeRect = ClampRectForDrawing(
          {resizeRect_.left - P.x, resizeRect_.top - P.y, resizeRect_.right - P.x, resizeRect_.bottom - P.y}, view);
      break;
  }
  return v;
}

DragView PageDrag::StartBand(const PageFrame& frame, TPoint screen, BandTool tool, int labelTextHeight) {
  Begin(DragKind::Band, frame, screen);
  const TPoint P = frame.ClientOrigin;
  // The range starts at the client origin whatever the scroll position and spans the full page
  // size. On a page larger than the window the cursor can so pass the right and bottom edges,
  // which is what sets off the edge scroll in Update.
  clip_ = TRect64{P.x, P.y, std::int64_t{P.x} + frame.Page.cx, std::int64_t{P.y} + frame.Page.cy};
  bandTool_ = tool;
  labelTextHeight_ = labelTextHeight;
  anchor_ = PageWindowPoint({screen.x, screen.y});
  band_ = {anchor_.x, anchor_.y, anchor_.x, anchor_.y};
  return View();
}

DragView PageDrag::StartRubberLine(const PageFrame& frame, TPoint screen, const TPen& defaultLinePen) {
  Begin(DragKind::RubberLine, frame, screen);
  const TPoint P = frame.ClientOrigin;
  clip_ = TRect64{P.x, P.y, std::int64_t{P.x} + frame.Page.cx, std::int64_t{P.y} + frame.Page.cy};
  linePen_ = defaultLinePen;
  anchor_ = freeEnd_ = PageWindowPoint({screen.x, screen.y});
  band_ = {};  // a line-tool release selects with the empty band
  return View();
}

PageDrag::MoveStart PageDrag::StartMove(const PageFrame& frame, TPoint screen, ObjectId pressed,
                                        std::span<const PageObject> objects, std::span<const ObjectId> selectionList) {
  Begin(DragKind::Move, frame, screen);
  MoveStart out;
  pressed_ = pressed;
  if (std::find(selectionList.begin(), selectionList.end(), pressed) == selectionList.end()) {
    out.Unmarked.assign(selectionList.begin(), selectionList.end());
    out.SelectionList = {pressed};
  } else {
    out.SelectionList.assign(selectionList.begin(), selectionList.end());
  }
  // The objects are copied in selection order, and ids without an object are dropped. View and
  // Finish work from these copies, not from later positions in the document.
  for (ObjectId id : out.SelectionList) {
    auto it = std::find_if(objects.begin(), objects.end(), [&](const PageObject& o) { return o.Id == id; });
    if (it != objects.end()) listed_.push_back(*it);
  }
  auto shapes = std::make_shared<std::vector<MoveOutline>>();
  shapes->reserve(listed_.size());
  for (const PageObject& o : listed_) {
    const std::int64_t l = o.Box.Left, t = o.Box.Top;
    if (o.Kind == ObjectKind::Line)
      shapes->push_back({true,
                         {},
                         {Saturate32(l + o.From.x), Saturate32(t + o.From.y)},
                         {Saturate32(l + o.To.x), Saturate32(t + o.To.y)}});
    else
      shapes->push_back(
          {false, {Saturate32(l), Saturate32(t), Saturate32(l + o.Box.Width), Saturate32(t + o.Box.Height)}, {}, {}});
  }
  // The list is complete before it is stored as const, so views can share it without seeing it
  // change.
  shapes_ = std::move(shapes);
  // The union of the listed boxes may not leave the page.
  auto pressedIt = std::find_if(objects.begin(), objects.end(), [&](const PageObject& o) { return o.Id == pressed; });
  std::optional<TRect64> u;
  auto unite = [&](const TBounds& b) {
    const TRect64 r{b.Left, b.Top, b.Right(), b.Bottom()};
    if (!u) {
      u = r;
    } else {
      u->left = std::min(u->left, r.left), u->top = std::min(u->top, r.top);
      u->right = std::max(u->right, r.right), u->bottom = std::max(u->bottom, r.bottom);
    }
  };
  // The pressed object is in the selection list by now, so uniting its box here as well leaves the
  // union the same.
  if (pressedIt != objects.end()) unite(pressedIt->Box);
  for (const PageObject& o : listed_) unite(o.Box);
  if (u) {
    // In page-window pixels the union's offsets from the press are the same
    // as on the screen.
    const TPoint P = frame.ClientOrigin;
    const std::int64_t mx = std::int64_t{screen.x} - P.x, my = std::int64_t{screen.y} - P.y;
    const std::int64_t ox = std::int64_t{P.x} - frame.HorzScrollPos, oy = std::int64_t{P.y} - frame.VertScrollPos;
    // With the origin at 100, scroll 20, a press at 150, a union from 30 to 70 and a page 500
    // wide, ox is 80 and mx is 50. The cursor may run from 80 + 20 = 100 to 560, the limit 561
    // being outside. At 100 the union's left is -20, the page's left edge in the window; at 560
    // its right is 480, the page's right edge.
    clip_ = TRect64{ox + (mx - u->left), oy + (my - u->top), ox + frame.Page.cx + (mx - u->right) + 1,
                    oy + frame.Page.cy + (my - u->bottom) + 1};
  }
  out.View = View();
  return out;
}

DragView PageDrag::StartResize(const PageFrame& frame, THandle handle, const PageObject& object, TPoint screen,
                               TPoint pressInHandle) {
  // Any other handle starts nothing: a drag in progress stays as it is and its view is returned.
  if (handle > hdW) return View();
  Begin(DragKind::Resize, frame, screen);
  handle_ = handle;
  object_ = object;
  const TPoint P = frame.ClientOrigin;
  resizeRect_ = {std::int64_t{P.x} + object.Box.Left, std::int64_t{P.y} + object.Box.Top,
                 std::int64_t{P.x} + object.Box.Right(), std::int64_t{P.y} + object.Box.Bottom()};
  clip_ = GrabHandleConfinement(handle, P, frame.Client, object.Box, pressInHandle);
  return View();
}

DragView PageDrag::StartLineEnd(const PageFrame& frame, THandle handle, ObjectId lineId, const LineShape& line,
                                TPoint screen, TPoint pressInHandle) {
  if (handle != hdLineA && handle != hdLineB) return View();
  Begin(DragKind::LineEnd, frame, screen);
  handle_ = handle;
  line_ = line;
  object_ = {lineId, ObjectKind::Line, line.Box, line.Tag, true, line.From(), line.To()};
  linePen_ = line.Pen;
  const TPoint P = frame.ClientOrigin;
  const std::int64_t ox = std::int64_t{P.x} - frame.HorzScrollPos, oy = std::int64_t{P.y} - frame.VertScrollPos;
  // The range is that of the handle's top left corner, shifted by the press position inside it, so
  // the whole handle stays on the page.
  clip_ =
      TRect64{ox + pressInHandle.x, oy + pressInHandle.y, ox + frame.Page.cx + pressInHandle.x - kLineEndHandleSize + 1,
              oy + frame.Page.cy + pressInHandle.y - kLineEndHandleSize + 1};
  auto centre = [&](THandle h) {
    const TPoint64 p = HandleTopLeft(h, object_);
    return TPoint{Saturate32(p.x + kLineEndHandleSize / 2), Saturate32(p.y + kLineEndHandleSize / 2)};
  };
  // The end opposite the pressed handle is the fixed one. Until the first Update the free end is
  // the centre of its handle; after that it is the cursor point itself.
  anchor_ = centre(handle == hdLineA ? hdLineB : hdLineA);
  freeEnd_ = centre(handle);
  return View();
}

DragView PageDrag::Update(TPoint screen) {
  const TPoint64 c = Clamp(screen);
  const TPoint P = frame_.ClientOrigin;
  ScrollStep scroll;
  std::optional<TPoint> putCursor;
  switch (kind_) {
    case DragKind::None: break;
    case DragKind::Band: {
      TPoint xy = PageWindowPoint(c);
      TPoint64 cursor = c;
      const int W = frame_.Client.cx, H = frame_.Client.cy;
      // Each axis scrolls on its own, so a corner can scroll both. The cursor and the band's free
      // corner are pinned to the edge, and the scroll stops at 0 or at the maximum.
      if (c.x <= P.x && frame_.HorzScrollPos > 0) {
        scroll.Horz = -1, cursor.x = P.x, xy.x = 0;
      } else if (c.x >= std::int64_t{P.x} + W && frame_.HorzScrollPos < frame_.HorzScrollMax) {
        scroll.Horz = 1, cursor.x = std::int64_t{P.x} + W, xy.x = W;
      }
      if (c.y <= P.y && frame_.VertScrollPos > 0) {
        scroll.Vert = -1, cursor.y = P.y, xy.y = 0;
      } else if (c.y >= std::int64_t{P.y} + H && frame_.VertScrollPos < frame_.VertScrollMax) {
        scroll.Vert = 1, cursor.y = std::int64_t{P.y} + H, xy.y = H;
      }
      if (scroll.Horz || scroll.Vert) putCursor = TPoint{Saturate32(cursor.x), Saturate32(cursor.y)};
      // The anchor stays on the same point of the page.
      frame_.VertScrollPos += scroll.Vert;
      // Scrolling down by one moves the page up by one, so an anchor at y = 40 goes to 39.
      anchor_.y -= scroll.Vert;
      frame_.HorzScrollPos += scroll.Horz;
      anchor_.x -= scroll.Horz;
      band_ = Normalized(anchor_, xy);
      // These cuts read the scroll positions just updated, and apply only where the page can
      // scroll no further. Elsewhere the band may reach past the window, because its anchor can
      // have scrolled out of sight and the selection needs the full extent.
      if (frame_.VertScrollPos == 0 && band_.top < 0) band_.top = 0;
      if (band_.bottom > H && frame_.VertScrollPos == frame_.VertScrollMax) band_.bottom = H;
      if (frame_.HorzScrollPos == 0 && band_.left < 0) band_.left = 0;
      if (band_.right > W && frame_.HorzScrollPos == frame_.HorzScrollMax) band_.right = W;
      break;
    }
    case DragKind::RubberLine:
    case DragKind::LineEnd: freeEnd_ = PageWindowPoint(c); break;
    case DragKind::Move:
    case DragKind::Resize:
      // Always measured from the press, so a skipped mouse move loses nothing.
      displacement_ = {c.x - press_.x, c.y - press_.y};
      moved_ = true;
      if (kind_ == DragKind::Resize)
        resizeRect_ = ResizeRectangle(handle_, object_.Kind, P, object_.Box, displacement_);
      break;
  }
  DragView v = View();
  v.Scroll = scroll;
  v.PutCursorAt = putCursor;
  return v;
}

DragEdit PageDrag::Finish(TPoint screen, std::span<const PageObject> objects) {
  const TPoint64 c = Clamp(screen);
  DragEdit edit;
  const float z = frame_.ZoomFactor;
  switch (kind_) {
    case DragKind::None: break;
    case DragKind::Band:
    case DragKind::RubberLine: {
      // The band as last drawn; a release does not move it.
      BandEdit e;
      e.Band = band_;
      // Band and boxes are compared in page-window pixels, so the objects must be given at the
      // scroll positions that Frame() now reports.
      e.Selected = BandSelection(objects, band_);
      if (kind_ == DragKind::Band && bandTool_ == BandTool::Label) e.NewLabel = NewLabelBox(band_, z, labelTextHeight_);
      if (kind_ == DragKind::RubberLine) {
        LineShape line;
        line.Pen.Width = linePen_.Width;
        line.Pen.Color = linePen_.Color;
        line.Tag = kTagPlain;
        // The free end is taken from the release point, so movement since the last Update still
        // counts.
        FitLine(line, anchor_, PageWindowPoint(c), z);
        e.NewLine = line;
      }
      edit = std::move(e);
      break;
    }
    case DragKind::Move: {
      MoveEdit e;
      // Worked out again from the release point, so the move is right even if no Update came
      // before.
      const TPoint64 d{c.x - press_.x, c.y - press_.y};
      for (const PageObject& o : listed_)
        e.Moves.push_back({o.Id, Saturate32(o.Box.Left + d.x), Saturate32(o.Box.Top + d.y)});
      e.Pressed = pressed_;
      // Counts the objects found at the press, not the ids in the selection list.
      e.SingleObject = listed_.size() == 1;
      edit = std::move(e);
      break;
    }
    case DragKind::Resize: edit = ResizeEdit{object_.Id, ResizedBounds(resizeRect_, frame_.ClientOrigin)}; break;
    case DragKind::LineEnd: {
      LineEndEdit e;
      e.Id = object_.Id;
      e.Line = line_;
      e.Line.Tag = kTagPlain;
      // Uses the end from the last Update; without one, the line is fitted to the centres of its
      // two handles.
      FitLine(e.Line, anchor_, freeEnd_, z);
      edit = std::move(e);
      break;
    }
  }
  // Must come after the edit is built, because it clears band_ and listed_.
  Cancel();
  return edit;
}

// frame_ is left alone, so Frame() still gives the scrolled positions after the drag has ended.
void PageDrag::Cancel() {
  kind_ = DragKind::None;
  clip_.reset();
  band_ = {};
  displacement_ = {};
  moved_ = false;
  listed_.clear();
  shapes_.reset();
}
