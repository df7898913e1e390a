/*
 * Works out the page area an export covers and turns it into a bitmap size and origin. PlanExport
 * takes the rectangle from ExportBounds, scales it by ExportScale and then either fills in the
 * origin or sets Error. Sizes stay in 64 bits until the limits have been checked.
 */
#include "output/ExportBounds.h"

#include <algorithm>
#include <cmath>

#include "core/Rounding.h"
#include "document/DocumentClock.h"

namespace {
void Include(PageRect64& r, std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
  r.left = std::min(r.left, left);
  r.top = std::min(r.top, top);
  r.right = std::max(r.right, left + width);
  r.bottom = std::max(r.bottom, top + height);
}

std::int64_t Scaled(std::int64_t v, float k) { return Round64(static_cast<long double>(v) * k); }
}  // namespace

PageRect64 ExportBounds(const Document& doc, int pixelsPerInch) {
  const ClockFaceControl face = ClockFaceOf(doc, pixelsPerInch).Control;
  // Half the outline, rounded up before zooming: a pen of 3 at zoom 2 gives a margin of 4.
  const std::int64_t m = Round64(static_cast<long double>((face.PenWidth + 1) / 2) * doc.ZoomFactor);
  // The face starts the rectangle, so a document without visible objects still has bounds.
  PageRect64 r{face.Left - m, face.Top - m, std::int64_t{face.Left} + face.Width + m,
               std::int64_t{face.Top} + face.Height + m};
  for (const PictureRecord& p : doc.Pictures)
    if (p.Visible) Include(r, p.Left, p.Top, p.Width, p.Height);
  for (const LabelRecord& l : doc.Labels)
    if (l.Visible) Include(r, l.Left, l.Top, l.Width, l.Height);
  for (const LineRecord& l : doc.Lines)
    if (l.Visible) Include(r, l.Left, l.Top, l.Width, l.Height);
  return r;
}

float ExportScale(int percent, float zoomFactor) {
  // Dividing by the zoom cancels it: 100 % at zoom 2 gives 0.5.
  return static_cast<float>(static_cast<long double>(percent) * 0.01L / zoomFactor);
}

ExportPlan PlanExport(const Document& doc, int percent, int pixelsPerInch) {
  ExportPlan plan;
  const PageRect64 b = ExportBounds(doc, pixelsPerInch);
  plan.Scale = ExportScale(percent, doc.ZoomFactor);
  plan.Width = Scaled(b.right - b.left, plan.Scale);
  plan.Height = Scaled(b.bottom - b.top, plan.Scale);
  const std::int64_t ox = Scaled(b.left, plan.Scale), oy = Scaled(b.top, plan.Scale);
  // This test must come first, as the next one divides by Height. Dividing the limit avoids a
  // product of Width and Height that could overflow.
  if (plan.Width <= 0 || plan.Height <= 0) {
    plan.Error =
        "The bitmap would have no pixels at a scale of " + std::to_string(percent) + " %. Choose a scale above 0 %.";
  } else if (plan.Width > kMaxExportPixels / plan.Height || ox < INT32_MIN || ox > INT32_MAX || oy < INT32_MIN ||
             oy > INT32_MAX) {
    plan.Error = "A bitmap of " + std::to_string(plan.Width) + " x " + std::to_string(plan.Height) +
                 " pixels is too large to be made. Choose a smaller scale.";
  } else {
    plan.OriginX = static_cast<int>(ox);
    plan.OriginY = static_cast<int>(oy);
  }
  return plan;
}
