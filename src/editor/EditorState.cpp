/*
 * Keeps the editor's tool, selection, scroll position, layout and default looks, and turns setter
 * calls into signals. The tool, selection and scroll setters stop at an equal value, so a slot
 * that sets the same value again starts no loop. The layout and default setters emit at each call.
 * State is stored before the signal goes out, so a slot that reads it back sees the new value.
 */
#include "editor/EditorState.h"

#include <algorithm>

#include "editor/DocumentModel.h"

EditorState::EditorState(QObject* parent) : QObject(parent) {}

void EditorState::SetTool(TToolMode tool) {
  if (tool == tool_) return;
  tool_ = tool;
  emit toolChanged(tool);
}

void EditorState::SetSelection(std::vector<ObjectId> ids) {
  if (ids == selection_) return;
  selection_ = std::move(ids);
  emit selectionChanged();
}

void EditorState::ScrollTo(QPoint position) {
  if (position == scroll_) return;
  const QPoint before = scroll_;
  scroll_ = position;
  emit scrolled(scroll_, before);
}

void EditorState::ScrollStep(int horz, int vert) {
  // A zero step leaves the coordinate alone, unclamped. With a maximum of 100, a step of +1 from
  // 100 stays at 100, so ScrollTo emits nothing.
  const auto step = [](int pos, int by, int max) { return by ? std::clamp(pos + by, 0, std::max(0, max)) : pos; };
  ScrollTo({step(scroll_.x(), horz, scrollMaximum_.x()), step(scroll_.y(), vert, scrollMaximum_.y())});
}

void EditorState::SetPageLayout(const QRect& pageWindow, QSize pagePixels, QPoint scrollMaximum) {
  pageWindow_ = pageWindow;
  pagePixels_ = pagePixels;
  scrollMaximum_ = scrollMaximum;
  emit pageLaidOut();
}

void EditorState::SetPixelsPerInch(int ppi) {
  if (ppi > 0) pixelsPerInch_ = ppi;
}

void EditorState::SetDefaultLinePen(const LineStyle& pen) {
  linePen_ = pen;
  emit defaultsChanged();
}

LabelStyle EditorState::LabelDefaults() const {
  // The start-up look is computed at each call, so it follows later SetPixelsPerInch calls until a
  // style is set.
  return labelDefaults_ ? *labelDefaults_ : StartupLabelStyle(pixelsPerInch_);
}

void EditorState::SetLabelDefaults(const LabelStyle& style) {
  labelDefaults_ = style;
  emit defaultsChanged();
}

std::vector<ObjectId> SelectedOfKind(const EditorState& state, const DocumentModel& model, ObjectKind kind) {
  std::vector<ObjectId> out;
  for (ObjectId id : state.Selection())
    if (const std::optional<ObjectRef> ref = model.Find(id); ref && ref->Kind == kind) out.push_back(id);
  return out;
}
