#pragma once
// What the bitmap export covers and how large the bitmap comes out: the
// smallest rectangle holding the clock face (with half its outline around
// it) and every visible picture, label and line, scaled so that 100 % gives
// the size the content has on screen at 100 % zoom, whatever the zoom.
#include <cstdint>
#include <string>

#include "document/Document.h"

// A rectangle with 64-bit edges, right and bottom outside.
struct PageRect64 {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
  friend bool operator==(const PageRect64&, const PageRect64&) = default;
};

// In page pixels at the document's zoom.
PageRect64 ExportBounds(const Document& doc, int pixelsPerInch);

// k = percent x 0.01 / zoom, as the 4-byte float the renderer takes.
float ExportScale(int percent, float zoomFactor);

// The largest bitmap made: 1 Gi pixels.
constexpr std::int64_t kMaxExportPixels = std::int64_t{1} << 30;

struct ExportPlan {
  float Scale = 1.0f;  // k
  std::int64_t Width = 0;
  std::int64_t Height = 0;
  int OriginX = 0;  // the bounds' corner, scaled: it lands on the bitmap's (0, 0)
  int OriginY = 0;
  std::string Error;  // empty when the bitmap can be made
  bool Ok() const { return Error.empty(); }
};
ExportPlan PlanExport(const Document& doc, int percent, int pixelsPerInch);
