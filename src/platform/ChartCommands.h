#pragma once
// Label the Wedges, Dial Numerals and Legend on the open document, for the Chart
// menu and the command line: the layout of ChartLabels with the text measured
// in the labels' real fonts, put in place by one DocumentModel operation.
#include <string>

#include "core/GdiTypes.h"
#include "editor/DocumentModel.h"

// The box a label needs for one line of text in its font, as a table-text
// drop sizes it: the text and a space, with the label's margin of 8 pixels
// at the zoom. Needs a GUI application (fonts).
TSize MeasureLabelText(const FontRecord& font, const std::string& cp1252Text, float zoomFactor);

void LabelTheWedges(DocumentModel& model, const LabelStyle& labelDefaults, const LineStyle& linePen, int pixelsPerInch);
void PlaceDialNumerals(DocumentModel& model, const LabelStyle& labelDefaults, bool everyThird, int pixelsPerInch);
// False when the legend has no room on the page (the document is unchanged).
bool PlaceLegend(DocumentModel& model, const LabelStyle& labelDefaults, int pixelsPerInch);
