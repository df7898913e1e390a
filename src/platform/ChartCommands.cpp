/*
 * Gathers what the chart layout functions need from the open document and hands their result to
 * the model. Each command reads the document, passes a text measure bound to its zoom, and
 * replaces the objects of one chart part through PlaceChartObjects. Wedge labels and the legend
 * also get a list of boxes to avoid, which leaves out the objects of the part being replaced.
 */
#include "platform/ChartCommands.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>

#include "core/Cp1252.h"
#include "core/Rounding.h"
#include "objects/ChartLegend.h"

TSize MeasureLabelText(const FontRecord& f, const std::string& text, float zoomFactor) {
  // The face under the name the record keeps; the font configuration maps
  // the common names onto their metric-compatible faces.
  QFont font(QString::fromStdString(Cp1252ToUtf8(f.Name)));
  // The sign of the height is dropped, so -12 and 12 measure alike. Widening first keeps the
  // negation of the lowest int from overflowing.
  const std::int64_t h = f.Height < 0 ? -std::int64_t{f.Height} : f.Height;
  // A height of 0 is measured as 13 pixels. The clamp keeps the size positive and bounded whatever
  // the record holds.
  font.setPixelSize(static_cast<int>(std::clamp<std::int64_t>(h == 0 ? 13 : h, 1, 4096)));
  font.setBold(f.Style & fsBold);
  font.setItalic(f.Style & fsItalic);
  const QFontMetrics fm(font);
  // The margin grows with the zoom while the font height is used as stored: zoom 1.5 gives 12
  // pixels.
  const int margin = Round(static_cast<long double>(zoomFactor) * 8);
  return {margin + fm.horizontalAdvance(QString::fromStdString(Cp1252ToUtf8(text)) + QLatin1Char(' ')),
          margin + fm.height()};
}

namespace {
LabelTextMeasure MeasureAt(float zoom) {
  // The zoom is captured by value, so the returned function does not depend on this call's
  // argument.
  return [zoom](const FontRecord& font, const std::string& text) { return MeasureLabelText(font, text, zoom); };
}
}  // namespace

void LabelTheWedges(DocumentModel& model, const LabelStyle& labelDefaults, const LineStyle& linePen, int ppi) {
  const Document& doc = model.Doc();
  // The labels keep off the visible labels and pictures on the page, but
  // for those they replace.
  std::vector<TBounds> obstacles;
  for (size_t i = 0; i < doc.Labels.size(); ++i) {
    const LabelRecord& l = doc.Labels[i];
    // The maker is looked up by index, so i must be the label's place in doc.Labels.
    if (l.Visible && l.Tag != kTagDeleted && model.LabelMadeBy(static_cast<int>(i)) != ChartPart::WedgeLabels)
      obstacles.push_back({l.Left, l.Top, l.Width, l.Height});
  }
  for (const PictureRecord& p : doc.Pictures)
    if (p.Visible && p.Tag != kTagDeleted) obstacles.push_back({p.Left, p.Top, p.Width, p.Height});
  model.PlaceChartObjects(ChartPart::WedgeLabels,
                          WedgeLabelObjects(doc, labelDefaults, linePen, ppi, MeasureAt(doc.ZoomFactor), obstacles));
}

void PlaceDialNumerals(DocumentModel& model, const LabelStyle& labelDefaults, bool everyThird, int ppi) {
  const Document& doc = model.Doc();
  model.PlaceChartObjects(ChartPart::Numerals,
                          NumeralObjects(doc, labelDefaults, everyThird, ppi, MeasureAt(doc.ZoomFactor)));
}

bool PlaceLegend(DocumentModel& model, const LabelStyle& labelDefaults, int ppi) {
  const Document& doc = model.Doc();
  // The legend keeps off every visible object on the page but its own.
  std::vector<TBounds> obstacles;
  // The member pointer selects the matching lookup, so one loop serves labels, pictures and lines,
  // each indexed within its own list.
  const auto keepOff = [&](const auto& records, ChartPart (DocumentModel::*madeBy)(int) const) {
    for (size_t i = 0; i < records.size(); ++i) {
      const auto& r = records[i];
      if (r.Visible && r.Tag != kTagDeleted && (model.*madeBy)(static_cast<int>(i)) != ChartPart::Legend)
        obstacles.push_back({r.Left, r.Top, r.Width, r.Height});
    }
  };
  keepOff(doc.Labels, &DocumentModel::LabelMadeBy);
  keepOff(doc.Pictures, &DocumentModel::PictureMadeBy);
  keepOff(doc.Lines, &DocumentModel::LineMadeBy);
  const ChartObjects legend = LegendObjects(doc, labelDefaults, ppi, MeasureAt(doc.ZoomFactor), obstacles);
  // Entries without any resulting label mean that no place was found, and returning here leaves
  // the model untouched. A document without entries goes on and returns true.
  if (legend.Labels.empty() && !LegendEntries(doc).empty()) return false;
  model.PlaceChartObjects(ChartPart::Legend, legend);
  return true;
}
