#pragma once
// The legend of a chart: for each distinct event (its text and its look),
// a small picture of its colours and hatch and a label with its text and the
// time its rows take on the dial, one entry under the other in a column
// beside the dial. They become an ordinary picture (a bitmap the program
// draws) and label per entry; this file is the geometry, in page pixels at
// the zoom in force, and the records made from it. The caller measures the
// text.
//
// The column goes where it meets nothing: of the places on the page tried
// (next to the dial on either side, under it, past each object in the way and
// at the page's edges; at the dial's top, under it, below or above each
// object and at the page's edges) that meet neither the dial nor any object,
// the one nearest the dial's right side at the dial's top wins, so that the
// column stands beside the dial wherever it has room there.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/GdiTypes.h"
#include "core/SharedBytes.h"
#include "document/Document.h"
#include "objects/ChartLabels.h"
#include "objects/ObjectGeometry.h"

struct LegendEntry {
  std::string Text;  // the event, Windows-1252, trailing blanks dropped
  TBrush Foreground;
  TBrush Background;
  std::int64_t ClockUnits = 0;  // what its drawn rows cover together
  std::string Total;            // that time as the table's totals show it
};

// The events of the drawn rows with a text, once each in the order of their
// first row; rows with the same text and look add up.
std::vector<LegendEntry> LegendEntries(const Document& doc);

// The label's text: the event and its total time.
std::string LegendText(const LegendEntry& entry);

struct LegendPlace {
  TBounds Swatch;
  TBounds Label;
};

// Where each entry's swatch and label go, for labels of the given sizes:
// clear of the dial's box and the obstacles by `gap`, on a page of the
// given pixel size. Nothing when no place on the page has room.
std::optional<std::vector<LegendPlace>> LayOutLegend(const DialGeometry& dial, TSize swatch,
                                                     std::span<const TSize> labelSizes, int gap, TSize page,
                                                     std::span<const TBounds> obstacles = {});

// A Windows bitmap file of the swatch: the background colour with the
// foreground's hatch over it (solid: the foreground colour), framed in black.
SharedBytes LegendSwatchBitmap(const TBrush& foreground, const TBrush& background, TSize size);

// The swatch's size at 100 %, pixels.
constexpr TSize kLegendSwatchSize{32, 16};

// One picture and one label per entry, the labels in the label defaults'
// font and colours without a frame; nothing when the table has no event or
// the legend has no room on the page.
ChartObjects LegendObjects(const Document& doc, const LabelStyle& labelDefaults, int pixelsPerInch,
                           const LabelTextMeasure& measure, std::span<const TBounds> obstacles = {});
