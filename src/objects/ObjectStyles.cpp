/*
 * Translates between the label and line records and the plain style values, in both directions.
 * For a label's font size, reading goes from pixel height to points and then divides by the zoom,
 * and applying runs the same steps backwards, so both need the same zoom and pixels per inch. Each
 * step rounds, so a size can change on a round trip at a small zoom: 12 points at 0.1 become 1 and
 * read back as 10. The overloads that take indexes repeat the single-record form.
 */
#include "objects/ObjectStyles.h"

#include <cmath>
#include <limits>

#include "core/Rounding.h"

namespace {
bool UsableZoom(float z) { return std::isfinite(z) && z > 0; }

int RoundSaturated(long double v) {
  // NaN fails both comparisons below and would otherwise reach Round.
  if (std::isnan(v)) return 0;
  if (v >= static_cast<long double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<long double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return Round(v);
}

// MulDiv gives -1 for a result beyond 32 bits; negating that would turn a
// huge size into a tiny one of the other sign, so saturate instead.
int NegMulDiv(int a, int b, int c) {
  // Tested before the division below; a resolution of 0 therefore leaves the height as it is in
  // LabelFontSize.
  if (c == 0) return a;
  // Worked out in floating point only to test the range; MulDiv then gives the rounded result.
  // Height -16 at 96 pixels per inch gives q = 12.
  const long double q = -static_cast<long double>(a) * b / c;
  if (std::fabs(q) >= 2147483647.0L) return q < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  return -MulDiv(a, b, c);
}
}  // namespace

LabelStyle StartupLabelStyle(int pixelsPerInch) {
  LabelStyle s;
  // The negative height gives a positive size: 12 points at 96 pixels per inch, and 9.6 rounded to
  // 10 at 120.
  s.Font.Size = LabelFontSize(-16, pixelsPerInch);
  return s;
}

int LabelFontSize(int height, int pixelsPerInch) { return NegMulDiv(height, 72, pixelsPerInch); }

int LabelFontHeight(int points, int pixelsPerInch) { return NegMulDiv(points, pixelsPerInch, 72); }

int ZoomedFontSize(int points, float zoomFactor) {
  // Tested here and in UnzoomedFontSize alike, so an unusable zoom is left out in both directions.
  if (!UsableZoom(zoomFactor)) return points;
  return RoundSaturated(static_cast<long double>(points) * zoomFactor);
}

int UnzoomedFontSize(int points, float zoomFactor) {
  if (!UsableZoom(zoomFactor)) return points;
  return RoundSaturated(static_cast<long double>(points) / zoomFactor);
}

LabelStyle LabelStyleOf(const LabelRecord& label, float zoomFactor, int pixelsPerInch) {
  LabelStyle s;
  s.Font.Name = label.Font.Name;
  // Height -32 at 96 pixels per inch is 24 points, which at zoom 2 becomes 12.
  s.Font.Size = UnzoomedFontSize(LabelFontSize(label.Font.Height, pixelsPerInch), zoomFactor);
  s.Font.Style = label.Font.Style;
  s.Font.Color = label.Font.Color;
  s.Font.Charset = label.Font.Charset;
  s.Font.Pitch = label.Font.Pitch;
  s.Color = label.Color;
  s.BorderStyle = label.BorderStyle;
  return s;
}

void ApplyLabelStyle(LabelRecord& label, const LabelStyle& style, float zoomFactor, int pixelsPerInch) {
  label.Font.Name = style.Font.Name;
  // The way back: 12 points at zoom 2 become 24, stored as height -32 at 96 pixels per inch.
  label.Font.Height = LabelFontHeight(ZoomedFontSize(style.Font.Size, zoomFactor), pixelsPerInch);
  label.Font.Style = style.Font.Style;
  label.Font.Color = style.Font.Color;
  label.Font.Charset = style.Font.Charset;
  label.Font.Pitch = style.Font.Pitch;
  label.ParentFont = false;
  label.Color = style.Color;
  label.ParentColor = false;
  label.BorderStyle = style.BorderStyle;
}

void ApplyLabelStyle(std::vector<LabelRecord>& labels, std::span<const int> indexes, const LabelStyle& style,
                     float zoomFactor, int pixelsPerInch) {
  // The height is computed from the style, not from the label's present size, so a repeated index
  // does not scale a label twice.
  for (int i : indexes)
    if (i >= 0 && static_cast<size_t>(i) < labels.size())
      ApplyLabelStyle(labels[static_cast<size_t>(i)], style, zoomFactor, pixelsPerInch);
}

LineStyle LineStyleOf(const LineRecord& line) { return {line.Pen.Color, line.Pen.Width}; }

void ApplyLineStyle(LineRecord& line, const LineStyle& style) {
  line.Pen.Color = style.Color;
  line.Pen.Width = style.Width;
}

void ApplyLineStyle(std::vector<LineRecord>& lines, std::span<const int> indexes, const LineStyle& style) {
  for (int i : indexes)
    if (i >= 0 && static_cast<size_t>(i) < lines.size()) ApplyLineStyle(lines[static_cast<size_t>(i)], style);
}
