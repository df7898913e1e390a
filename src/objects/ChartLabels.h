#pragma once
// Labels the program lays out for the reader of a chart: one per drawn row,
// with a leader line from the label to the middle of the row's wedge, and the
// numerals of the dial. They become ordinary labels and lines of the
// document; this file is the geometry, in page pixels at the zoom in force,
// and the records made from it. The caller measures the text.
//
// The wedge labels stand in two columns beside the dial, the rows whose
// wedges point right of 12 o'clock on the right. Each label is first put at
// the height where its wedge's middle points, then each column is stacked
// without overlap (pushed down in order, pulled back up towards the dial's
// bottom, pushed down once more and below the page's top), every label
// passing over the heights where one of the user's objects stands in its
// column. A dial near a side of the page has all its labels on its other
// side. Last, any two leader lines of a column that cross trade labels until
// none do: each trade shortens the lines in total,
// so the trading ends, and the slots of a column are all one height, so a
// trade never makes labels overlap.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/GdiTypes.h"
#include "document/Document.h"
#include "objects/ObjectGeometry.h"
#include "objects/ObjectStyles.h"

// The dial as the page shows it.
struct DialGeometry {
  TPoint Centre;
  int WedgeRadius = 0;  // where the wedges end
  int OuterRadius = 0;  // the clock face's half width, outward ticks included
};

// A drawn row's wedge, clockwise from Start to Stop in clock units (equal
// ends: the whole turn).
struct DialWedge {
  int Row = 0;
  std::string Text;  // the row's event, Windows-1252
  std::int32_t Start = 0;
  std::int32_t Stop = 0;
};

struct WedgeLabelPlace {
  TBounds Box;
  TPoint LineFrom;  // beside the label
  TPoint LineTo;    // inside the wedge
};

// The dial of the document's clock face.
DialGeometry DialOf(const Document& doc, int pixelsPerInch);

// The rows the dial draws that have an event text, in row order.
std::vector<DialWedge> LabelledWedges(const Document& doc);

// Where each wedge's label goes, for labels of the given sizes (one each),
// `gap` pixels clear of the dial, on a page `pageWidth` pixels wide (0: no
// right edge): no label above the page, and where one column would run off
// the page's side and the other has room, all labels stand in that one.
// No label stands on one of the obstacles (the user's own objects).
std::vector<WedgeLabelPlace> LayOutWedgeLabels(const DialGeometry& dial, std::span<const DialWedge> wedges,
                                               std::span<const TSize> sizes, int gap, int pageWidth = 0,
                                               std::span<const TBounds> obstacles = {});

// The point of the wedge that a leader line ends on: on the line through its
// middle, within the wedges' radius; wedges with the same middle get points
// at different distances, so that no two lines share an end.
TPoint WedgeAnchor(const DialGeometry& dial, const DialWedge& wedge, int sameMiddleBefore);

// The numerals at the dial's marks: the hours on the 12- and 24-hour scales,
// the minutes on the 60-minute one, every mark or every third (every hour or
// every third; every 5 or every 15 minutes). The mark at 12 o'clock shows the
// whole turn: 12, 24 or 60.
struct DialNumeral {
  std::string Text;
  std::int32_t ClockUnits = 0;  // where it stands
};
std::vector<DialNumeral> DialNumerals(TimeScale scale, bool everyThird);

// The box of a numeral of the given size, just outside the dial at its mark.
TBounds NumeralBox(const DialGeometry& dial, std::int32_t clockUnits, TSize size, int gap);

// Which command made a label or line: the user's own objects are None.
enum class ChartPart : std::uint8_t { None, WedgeLabels, Numerals, Legend };

// The records the commands add, ready for the document.
struct ChartObjects {
  std::vector<LabelRecord> Labels;
  std::vector<LineRecord> Lines;
  std::vector<PictureRecord> Pictures;
};

// A label's box size for one line of text in the label's font.
using LabelTextMeasure = std::function<TSize(const FontRecord& font, const std::string& text)>;

// One label per labelled wedge with the label defaults' look, and one
// leader line with the default line pen, clear of the obstacles.
ChartObjects WedgeLabelObjects(const Document& doc, const LabelStyle& labelDefaults, const LineStyle& linePen,
                               int pixelsPerInch, const LabelTextMeasure& measure,
                               std::span<const TBounds> obstacles = {});
// The numerals as labels in the label defaults' font and colours, without a
// frame, so that they read as the dial's own.
ChartObjects NumeralObjects(const Document& doc, const LabelStyle& labelDefaults, bool everyThird, int pixelsPerInch,
                            const LabelTextMeasure& measure);
