#pragma once
// Where the page window, the rulers and the scroll bars go in the main
// window's client area, for a page size, a zoom and the scroll positions.
#include "core/GdiTypes.h"
#include "document/PageSettings.h"

// Fixed parts of the main window around the page.
constexpr int kTopPanelHeight = 65;
constexpr int kRulerThickness = 25;
constexpr int kScrollBarThickness = 17;

// Pages beyond this many pixels (from a hand-edited or damaged setting) are
// shown at this size, so that no window or ruler picture grows without bound.
constexpr int kMaxPagePixels = 1 << 16;

struct PageLayoutInput {
  TSize Client;  // the main window's client area
  TSize Screen;
  int PixelsPerInch = 96;
  PageSettings Page;
  float ZoomFactor = 1.0f;
  int HorzScrollPos = 0;
  int VertScrollPos = 0;
};

struct PageLayout {
  int PagePixelWidth = 0;
  int PagePixelHeight = 0;
  int AvailableWidth = 0;   // beside the vertical ruler and scroll bar
  int AvailableHeight = 0;  // below the top panel, above the horizontal scroll bar
  TRect PageWindow;
  int HorizRulerLength = 0;
  int VertRulerLength = 0;
  int HorizRulerImageLeft = 0;  // on the top panel
  int VertRulerImageTop = 0;    // inside the vertical ruler panel
  TRect VertRulerPanel;
  TRect HorzScrollBar;
  TRect VertScrollBar;
  int HorzScrollMax = 0;
  int VertScrollMax = 0;
};

// Pixels of a page length at a zoom: Trunc of the product of the 4-byte
// values formed in extended precision. A length of 0 or below, or one that is
// not a number, gives 0; a huge one gives kMaxPagePixels.
int PagePixels(int pixelsPerInch, float inches, float zoom);

PageLayout ComputePageLayout(const PageLayoutInput& in);
