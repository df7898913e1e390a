#pragma once
// The page tools of the toolbar's first group: what a press on the empty
// page does.
#include "core/CursorIds.h"

enum class TToolMode { Normal, Label, Bitmap, Line };

// The page's cursor while the tool is chosen.
constexpr int ToolCursor(TToolMode tool) {
  switch (tool) {
    case TToolMode::Label: return crText;
    case TToolMode::Line: return crPencil;
    default: return crDefault;
  }
}
