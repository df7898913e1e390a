// The document's objects as the page sees them.
#include "objects/PageObjects.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <type_traits>

#include "core/Rounding.h"
#include "objects/ZoomArithmetic.h"

// Converts between the document's label, picture and line records and the forms the page logic
// works on, and changes the records for loading, keyboard order and zoom. Lookups by place go
// through one bounds-checked helper, while the list builders walk the three kinds in a fixed order
// and pair records with ids by position. Line changes go through a LineShape: it is read from the
// record, altered by the geometry functions, and the results are copied back. A zoom rescales
// every record first and stores the new factor last.
int ObjectCount(const Document& doc) {
  return static_cast<int>(doc.Labels.size() + doc.Pictures.size() + doc.Lines.size());
}

namespace {
template <typename R>
TBounds Box(const R& r) {
  return {r.Left, r.Top, r.Width, r.Height};
}

// A negative index or one past the end gives null. The pointer goes into the vector, so it holds
// only until that vector changes.
template <typename R>
const R* At(const std::vector<R>& records, int index) {
  return index >= 0 && static_cast<size_t>(index) < records.size() ? &records[static_cast<size_t>(index)] : nullptr;
}

// Calls f on the record at ref, whichever kind it is. The return type is taken from f applied to a
// label, without evaluating it, so f must return the same optional type for all three kinds; a
// missing record gives an empty one.
template <typename F>
auto WithRecord(const Document& doc, ObjectRef ref, F&& f) -> decltype(f(doc.Labels[0])) {
  switch (ref.Kind) {
    case ObjectKind::Label:
      if (const auto* r = At(doc.Labels, ref.Index)) return f(*r);
      break;
    case ObjectKind::Picture:
      if (const auto* r = At(doc.Pictures, ref.Index)) return f(*r);
      break;
    case ObjectKind::Line:
      if (const auto* r = At(doc.Lines, ref.Index)) return f(*r);
      break;
  }
  return std::nullopt;
}

// The entry's id; kNoObject for a record the entries do not reach.
ObjectId IdAt(const std::vector<ObjectEntry>& ids, size_t i) { return i < ids.size() ? ids[i].Id : kNoObject; }
}  // namespace

std::optional<TBounds> BoundsOf(const Document& doc, ObjectRef ref) {
  return WithRecord(doc, ref, [](const auto& r) -> std::optional<TBounds> { return Box(r); });
}

std::optional<int> TagOf(const Document& doc, ObjectRef ref) {
  return WithRecord(doc, ref, [](const auto& r) -> std::optional<int> { return r.Tag; });
}

LineShape LineShapeOf(const LineRecord& r) {
  LineShape s;
  s.Box = Box(r);
  s.SlantType = r.SlantType;
  s.Line = r.Line;
  s.Pen.Color = r.Pen.Color;
  s.Pen.Width = r.Pen.Width;
  s.Pen.Style = r.Pen.Style;
  s.Brush = r.Brush;
  s.FromX = r.FromX;
  s.FromY = r.FromY;
  s.ToX = r.ToX;
  s.ToY = r.ToY;
  s.Tag = r.Tag;
  return s;
}

// NewLineRecord has to copy the pen's colour and width itself, since they are not stored here.
void StoreLineShape(LineRecord& r, const LineShape& s) {
  r.Left = s.Box.Left;
  r.Top = s.Box.Top;
  r.Width = s.Box.Width;
  r.Height = s.Box.Height;
  r.SlantType = s.SlantType;
  r.Line = s.Line;
  r.FromX = s.FromX;
  r.FromY = s.FromY;
  r.ToX = s.ToX;
  r.ToY = s.ToY;
  r.Tag = s.Tag;
}

// Ids are matched by position within each kind, so i starts again at 0 for pictures and for lines.
// The scroll offset is subtracted in 64 bits and saturated, so extreme positions stop at the int
// limits and do not wrap.
std::vector<PageObject> PageObjectsOf(const Document& doc, const ObjectEntries& ids, int sx, int sy) {
  std::vector<PageObject> out;
  out.reserve(static_cast<size_t>(ObjectCount(doc)));
  size_t i = 0;
  auto view = [&](TBounds b) {
    b.Left = Saturate32(std::int64_t{b.Left} - sx);
    b.Top = Saturate32(std::int64_t{b.Top} - sy);
    return b;
  };
  for (const LabelRecord& r : doc.Labels)
    out.push_back({IdAt(ids.Labels, i++), ObjectKind::Label, view(Box(r)), r.Tag, r.Visible, {}, {}});
  i = 0;
  for (const PictureRecord& r : doc.Pictures)
    out.push_back({IdAt(ids.Pictures, i++), ObjectKind::Picture, view(Box(r)), r.Tag, r.Visible, {}, {}});
  i = 0;
  for (const LineRecord& r : doc.Lines)
    out.push_back(
        {IdAt(ids.Lines, i++), ObjectKind::Line, view(Box(r)), r.Tag, r.Visible, {r.FromX, r.FromY}, {r.ToX, r.ToY}});
  return out;
}

std::optional<PageObject> PageObjectOf(const Document& doc, ObjectRef ref, ObjectId id, int sx, int sy) {
  return WithRecord(doc, ref, [&](const auto& r) -> std::optional<PageObject> {
    PageObject o{id, ref.Kind, Box(r), r.Tag, r.Visible, {}, {}};
    o.Box.Left = Saturate32(std::int64_t{o.Box.Left} - sx);
    o.Box.Top = Saturate32(std::int64_t{o.Box.Top} - sy);
    // Decided at compile time, because the branch names end-point fields that are read from line
    // records alone.
    if constexpr (std::is_same_v<std::decay_t<decltype(r)>, LineRecord>)
      o.From = {r.FromX, r.FromY}, o.To = {r.ToX, r.ToY};
    return o;
  });
}

std::vector<ObjectState> ObjectStatesOf(const Document& doc, const ObjectEntries& ids) {
  std::vector<ObjectState> out;
  out.reserve(static_cast<size_t>(ObjectCount(doc)));
  size_t i = 0;
  for (const LabelRecord& r : doc.Labels) out.push_back({IdAt(ids.Labels, i++), ObjectKind::Label, r.Tag, r.Visible});
  i = 0;
  for (const PictureRecord& r : doc.Pictures)
    out.push_back({IdAt(ids.Pictures, i++), ObjectKind::Picture, r.Tag, r.Visible});
  i = 0;
  for (const LineRecord& r : doc.Lines) out.push_back({IdAt(ids.Lines, i++), ObjectKind::Line, r.Tag, r.Visible});
  return out;
}

LabelRecord NewLabelRecord(const TBounds& box, const LabelStyle& defaults, float zoomFactor, int ppi) {
  LabelRecord r;
  r.Left = box.Left;
  r.Top = box.Top;
  r.Width = box.Width;
  r.Height = box.Height;
  r.Cursor = crHandMove;
  // The style goes on before the fixed settings below, so those hold whatever the style wrote.
  ApplyLabelStyle(r, defaults, zoomFactor, ppi);
  r.WordWrap = false;
  r.Ctl3D = false;
  r.ParentCtl3D = false;
  r.PopupMenu = "frmClock.pumLabel";
  return r;
}

LineRecord NewLineRecord(const LineShape& line) {
  LineRecord r;
  StoreLineShape(r, line);
  r.Pen.Color = line.Pen.Color;
  r.Pen.Width = line.Pen.Width;
  r.Cursor = crHandMove;
  r.PopUpMenu = "frmClock.pumLine";
  return r;
}

void SettleLoadedObjects(Document& doc) {
  for (LineRecord& r : doc.Lines) {
    LineShape s = LineShapeOf(r);
    // Works on a copy, and only the four end coordinates go back to the record.
    LayOutLineEnds(s, doc.ZoomFactor);
    r.FromX = s.FromX, r.FromY = s.FromY, r.ToX = s.ToX, r.ToY = s.ToY;
  }
  RenumberKeyboardOrder(doc);
}

void RenumberKeyboardOrder(Document& doc) {
  std::vector<size_t> order(doc.Labels.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Labels without a place get a key above any 32-bit value and so sort last. The record index
  // breaks ties, which makes every key distinct and the result definite although std::sort is not
  // stable. TabOrders 5, -1, 2, 5 become 1, 3, 0, 2.
  const auto key = [&](size_t i) {
    const std::int32_t t = doc.Labels[i].TabOrder;
    return std::pair(t < 0 ? std::numeric_limits<std::int64_t>::max() : std::int64_t{t}, i);
  };
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
  // Written only after the sort has finished, because key reads the TabOrder values while sorting.
  for (size_t place = 0; place < order.size(); ++place)
    doc.Labels[order[place]].TabOrder = static_cast<std::int32_t>(place);
}

void AppendLabel(Document& doc, LabelRecord label) {
  // Having no place puts the label last, and its record index, the highest, keeps it behind any
  // others without one.
  label.TabOrder = -1;
  doc.Labels.push_back(std::move(label));
  RenumberKeyboardOrder(doc);
}

// The index must be that of an existing label, as it is not checked here. Later labels move down
// one index, so ids matched by position must lose the same entry.
void EraseLabel(Document& doc, int index) {
  doc.Labels.erase(doc.Labels.begin() + index);
  RenumberKeyboardOrder(doc);
}

// Painting is run for its effect on the shape, and only the size and the ends are copied back.
// Left and Top of the record stay as they were.
void KeepPaintedLine(LineRecord& r) {
  if (r.Line == ltCustom) return;
  LineShape s = LineShapeOf(r);
  // The segment of a fixed kind does not depend on the zoom. A box that
  // painting resizes is painted again, with its ends in the new box.
  const TBounds before = s.Box;
  ApplyPaint(s, PaintLine(s, 1.0f));
  // One repeat is made, and only when the first pass changed the box, since its ends were placed
  // for the old size.
  if (!(s.Box == before)) ApplyPaint(s, PaintLine(s, 1.0f));
  r.Width = s.Box.Width, r.Height = s.Box.Height;
  r.FromX = s.FromX, r.FromY = s.FromY, r.ToX = s.ToX, r.ToY = s.ToY;
}

void ZoomDocument(Document& doc, float newZoom, int ppi) {
  // Both percentages are fixed before any record changes, so all are scaled by the same pair: from
  // 1.0 to 1.5 that is 150 over 100, and a width of 40 becomes 60.
  const float oldZoom = doc.ZoomFactor;
  const int p = ZoomPercent(newZoom), d = ZoomPercent(oldZoom);
  auto zoomBox = [&](auto& r) {
    const TBounds b = ZoomBounds(Box(r), p, d);
    r.Left = b.Left, r.Top = b.Top, r.Width = b.Width, r.Height = b.Height;
  };
  for (LabelRecord& r : doc.Labels) {
    zoomBox(r);
    r.Font.Height = ZoomFontHeight(r.Font.Height, p, d, ppi);
  }
  for (PictureRecord& r : doc.Pictures) zoomBox(r);
  for (LineRecord& r : doc.Lines) {
    zoomBox(r);
    // Read after zoomBox, so the shape already has the new box when its ends are scaled.
    // KeepPaintedLine comes last and replaces those ends for the fixed kinds, while custom lines
    // keep the scaled ones.
    LineShape s = LineShapeOf(r);
    ZoomLineEnds(s, newZoom, oldZoom);
    r.FromX = s.FromX, r.FromY = s.FromY, r.ToX = s.ToX, r.ToY = s.ToY;
    KeepPaintedLine(r);
  }
  doc.ZoomFactor = newZoom;
}
