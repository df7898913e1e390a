/*
 * Builds the summary text from the document alone, one line at a time through a small lambda. The
 * time totals are computed first, with the multiplier of the clock's own scale.
 */
#include "document/DocumentInfo.h"

#include <cmath>
#include <cstdio>

#include "core/TimeScale.h"

namespace {
// Inches as the Format Page fields would show them, without trailing zeros:
// 8.5, 11, 8.27.
std::string Inches(float v) {
  char buf[64];
  // The 4 counts significant digits, not decimals: 8.2677 gives 8.268 and 11.6929 gives 11.69.
  std::snprintf(buf, sizeof buf, "%.4g", static_cast<double>(v));
  return buf;
}

int NonEmptyRows(const EventTable& t) {
  int n = 0;
  for (int r = 1; r <= kEventRowCount; ++r) n += t.IsEmptyRow(r) ? 0 : 1;
  return n;
}
}  // namespace

std::string DocumentInfoText(const Document& doc) {
  const TimeTotals totals = ComputeTimeTotals(doc.Table, ScaleMultiplierOf(doc.Clock.Scale));
  char zoom[32];
  // Rounds to a tenth of a percent: 0.6667 becomes 666.7, then 667, and prints as 66.7%.
  std::snprintf(zoom, sizeof zoom, "%g%%", std::round(static_cast<double>(doc.ZoomFactor) * 1000) / 10);
  std::string out;
  const auto line = [&out](const char* name, const std::string& value) {
    out += std::string(name) + ": " + value + "\n";
  };
  line("Zoom", zoom);
  line("Page", Inches(doc.Page.Width) + " x " + Inches(doc.Page.Height) + " in, " +
                   (doc.Page.Orientation == 1 ? "landscape" : "portrait"));
  line("Scale", ScaleTableCaption(doc.Clock.Scale));
  // The object counts are list sizes, so hidden objects are counted too.
  line("Labels", std::to_string(doc.Labels.size()));
  line("Pictures", std::to_string(doc.Pictures.size()));
  line("Lines", std::to_string(doc.Lines.size()));
  line("Rows", std::to_string(NonEmptyRows(doc.Table)));
  line("Time Used", totals.Used);
  line("Time Remaining", totals.Remaining);
  return out;
}
