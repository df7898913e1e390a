#include "editor/EditorState.h"

EditorState::EditorState(QObject* parent) : QObject(parent) {}

void EditorState::SetTool(TToolMode tool) {
  if (tool == tool_) return;
  tool_ = tool;
  emit toolChanged(tool);
}

void EditorState::SetPixelsPerInch(int ppi) {
  if (ppi > 0) pixelsPerInch_ = ppi;
}

void EditorState::SetDefaultLinePen(const LineStyle& pen) {
  linePen_ = pen;
  emit defaultsChanged();
}

LabelStyle EditorState::LabelDefaults() const {
  return labelDefaults_ ? *labelDefaults_ : StartupLabelStyle(pixelsPerInch_);
}

void EditorState::SetLabelDefaults(const LabelStyle& style) {
  labelDefaults_ = style;
  emit defaultsChanged();
}
