// The document's objects as the page sees them.
#include "objects/PageObjects.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "core/Rounding.h"
#include "objects/ZoomArithmetic.h"

int ObjectCount(const Document& doc) {
  return static_cast<int>(doc.Labels.size() + doc.Pictures.size() + doc.Lines.size());
}

std::optional<ObjectRef> RefOf(const Document& doc, int component) {
  if (component < 0) return std::nullopt;
  const int labels = static_cast<int>(doc.Labels.size()), pictures = static_cast<int>(doc.Pictures.size());
  if (component < labels) return ObjectRef{ObjectKind::Label, component};
  component -= labels;
  if (component < pictures) return ObjectRef{ObjectKind::Picture, component};
  component -= pictures;
  if (component < static_cast<int>(doc.Lines.size())) return ObjectRef{ObjectKind::Line, component};
  return std::nullopt;
}

int ComponentOf(const Document& doc, ObjectRef ref) {
  switch (ref.Kind) {
    case ObjectKind::Label: return ref.Index;
    case ObjectKind::Picture: return static_cast<int>(doc.Labels.size()) + ref.Index;
    case ObjectKind::Line: return static_cast<int>(doc.Labels.size() + doc.Pictures.size()) + ref.Index;
  }
  return -1;
}

namespace {
template <typename R>
TBounds Box(const R& r) {
  return {r.Left, r.Top, r.Width, r.Height};
}
}  // namespace

std::optional<TBounds> BoundsOf(const Document& doc, int component) {
  const auto ref = RefOf(doc, component);
  if (!ref) return std::nullopt;
  switch (ref->Kind) {
    case ObjectKind::Label: return Box(doc.Labels[ref->Index]);
    case ObjectKind::Picture: return Box(doc.Pictures[ref->Index]);
    case ObjectKind::Line: return Box(doc.Lines[ref->Index]);
  }
  return std::nullopt;
}

std::optional<int> TagOf(const Document& doc, int component) {
  const auto ref = RefOf(doc, component);
  if (!ref) return std::nullopt;
  switch (ref->Kind) {
    case ObjectKind::Label: return doc.Labels[ref->Index].Tag;
    case ObjectKind::Picture: return doc.Pictures[ref->Index].Tag;
    case ObjectKind::Line: return doc.Lines[ref->Index].Tag;
  }
  return std::nullopt;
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

std::vector<PageObject> PageObjectsOf(const Document& doc, int sx, int sy) {
  std::vector<PageObject> out;
  out.reserve(static_cast<size_t>(ObjectCount(doc)));
  int index = 0;
  auto view = [&](TBounds b) {
    b.Left = Saturate32(std::int64_t{b.Left} - sx);
    b.Top = Saturate32(std::int64_t{b.Top} - sy);
    return b;
  };
  for (const LabelRecord& r : doc.Labels)
    out.push_back({index++, ObjectKind::Label, view(Box(r)), r.Tag, r.Visible, {}, {}});
  for (const PictureRecord& r : doc.Pictures)
    out.push_back({index++, ObjectKind::Picture, view(Box(r)), r.Tag, r.Visible, {}, {}});
  for (const LineRecord& r : doc.Lines)
    out.push_back({index++, ObjectKind::Line, view(Box(r)), r.Tag, r.Visible, {r.FromX, r.FromY}, {r.ToX, r.ToY}});
  return out;
}

std::vector<ObjectState> ObjectStatesOf(const Document& doc) {
  std::vector<ObjectState> out;
  out.reserve(static_cast<size_t>(ObjectCount(doc)));
  int index = 0;
  for (const LabelRecord& r : doc.Labels) out.push_back({index++, ObjectKind::Label, r.Tag, r.Visible});
  for (const PictureRecord& r : doc.Pictures) out.push_back({index++, ObjectKind::Picture, r.Tag, r.Visible});
  for (const LineRecord& r : doc.Lines) out.push_back({index++, ObjectKind::Line, r.Tag, r.Visible});
  return out;
}

LabelRecord NewLabelRecord(const TBounds& box, const LabelStyle& defaults, float zoomFactor, int ppi) {
  LabelRecord r;
  r.Left = box.Left;
  r.Top = box.Top;
  r.Width = box.Width;
  r.Height = box.Height;
  r.Cursor = crHandMove;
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
    LayOutLineEnds(s, doc.ZoomFactor);
    r.FromX = s.FromX, r.FromY = s.FromY, r.ToX = s.ToX, r.ToY = s.ToY;
  }
  RenumberKeyboardOrder(doc);
}

void RenumberKeyboardOrder(Document& doc) {
  std::vector<size_t> order(doc.Labels.size());
  std::iota(order.begin(), order.end(), size_t{0});
  const auto key = [&](size_t i) {
    const std::int32_t t = doc.Labels[i].TabOrder;
    return std::pair(t < 0 ? std::numeric_limits<std::int64_t>::max() : std::int64_t{t}, i);
  };
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
  for (size_t place = 0; place < order.size(); ++place)
    doc.Labels[order[place]].TabOrder = static_cast<std::int32_t>(place);
}

void AppendLabel(Document& doc, LabelRecord label) {
  label.TabOrder = -1;
  doc.Labels.push_back(std::move(label));
  RenumberKeyboardOrder(doc);
}

void EraseLabel(Document& doc, int index) {
  doc.Labels.erase(doc.Labels.begin() + index);
  RenumberKeyboardOrder(doc);
}

void KeepPaintedLine(LineRecord& r) {
  if (r.Line == ltCustom) return;
  LineShape s = LineShapeOf(r);
  // The segment of a fixed kind does not depend on the zoom. A box that
  // painting resizes is painted again, with its ends in the new box.
  const TBounds before = s.Box;
  ApplyPaint(s, PaintLine(s, 1.0f));
  if (!(s.Box == before)) ApplyPaint(s, PaintLine(s, 1.0f));
  r.Width = s.Box.Width, r.Height = s.Box.Height;
  r.FromX = s.FromX, r.FromY = s.FromY, r.ToX = s.ToX, r.ToY = s.ToY;
}

void ZoomDocument(Document& doc, float newZoom, int ppi) {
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
    LineShape s = LineShapeOf(r);
    ZoomLineEnds(s, newZoom, oldZoom);
    r.FromX = s.FromX, r.FromY = s.FromY, r.ToX = s.ToX, r.ToY = s.ToY;
    KeepPaintedLine(r);
  }
  doc.ZoomFactor = newZoom;
}
