#include "page/PageLayout.h"

#include <algorithm>
#include <cmath>

#include "core/Rounding.h"

namespace {
// PPI x inches x zoom in extended precision; NaN and negative products count
// as an empty page.
long double PageProduct(int ppi, float inches, float zoom) {
  const long double p = static_cast<long double>(ppi) * inches * zoom;
  if (std::isnan(p) || p <= 0) return 0;
  return std::min(p, static_cast<long double>(kMaxPagePixels));
}

// The scroll range: how far the page reaches beyond the visible part.
// extra is the width (or height) of the fixed parts beside the page.
int ScrollMax(int ppi, float inches, float zoom, int client, int extra) {
  const long double m = PageProduct(ppi, inches, zoom) - client + extra;
  return m > 0 ? Trunc(m) : 0;
}
}  // namespace

int PagePixels(int pixelsPerInch, float inches, float zoom) { return Trunc(PageProduct(pixelsPerInch, inches, zoom)); }

PageLayout ComputePageLayout(const PageLayoutInput& in) {
  PageLayout L;
  const int cw = in.Client.cx;
  const int ch = in.Client.cy;
  L.PagePixelWidth = PagePixels(in.PixelsPerInch, in.Page.Width, in.ZoomFactor);
  L.PagePixelHeight = PagePixels(in.PixelsPerInch, in.Page.Height, in.ZoomFactor);

  // A window too small for the fixed parts leaves no room rather than a
  // negative one.
  L.AvailableWidth = std::max(0, cw - (kRulerThickness + kScrollBarThickness));
  L.AvailableHeight = std::max(0, ch - (kTopPanelHeight + kScrollBarThickness));

  const int pw = std::min(L.PagePixelWidth, L.AvailableWidth);
  const int ph = std::min(L.PagePixelHeight, L.AvailableHeight);
  L.PageWindow = {kRulerThickness, kTopPanelHeight, kRulerThickness + pw, kTopPanelHeight + ph};

  L.HorizRulerLength = std::max(kScrollBarThickness + L.PagePixelWidth, in.Screen.cx);
  L.VertRulerLength = std::max(kScrollBarThickness + L.PagePixelHeight, in.Screen.cy);
  L.HorizRulerImageLeft = kRulerThickness - in.HorzScrollPos;
  L.VertRulerImageTop = -in.VertScrollPos;
  L.VertRulerPanel = {0, kTopPanelHeight, kRulerThickness, kTopPanelHeight + L.VertRulerLength};

  L.HorzScrollBar = {kRulerThickness, ch - kScrollBarThickness, kRulerThickness + L.AvailableWidth, ch};
  L.HorzScrollMax =
      ScrollMax(in.PixelsPerInch, in.Page.Width, in.ZoomFactor, cw, kScrollBarThickness + kRulerThickness);
  L.VertScrollBar = {cw - kScrollBarThickness, kTopPanelHeight, cw, kTopPanelHeight + L.AvailableHeight};
  L.VertScrollMax =
      ScrollMax(in.PixelsPerInch, in.Page.Height, in.ZoomFactor, ch, kScrollBarThickness + kTopPanelHeight);
  return L;
}
