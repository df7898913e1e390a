#include "editor/DocumentModel.h"

#include <algorithm>

#include "objects/PageObjects.h"
#include "objects/PictureSizing.h"
#include "objects/ZoomArithmetic.h"
#include "table/CellText.h"
#include "table/SpreadsheetText.h"
#include "table/TimeText.h"

DocumentModel::DocumentModel(QObject* parent) : QObject(parent) {}

void DocumentModel::TakeStartupPage(const PageSettings& page) {
  doc_.Page = page;
  emit pageChanged();
}

void DocumentModel::TakeStartupClock(const ClockSettings& clock) {
  doc_.Clock = clock;
  emit clockChanged();
}

void DocumentModel::ReplaceDocument(const Document& doc) {
  doc_ = doc;
  labelMakers_.assign(doc_.Labels.size(), ChartPart::None);
  lineMakers_.assign(doc_.Lines.size(), ChartPart::None);
  // Lines of the fixed kinds are shown, printed and saved as painting
  // leaves them.
  for (LineRecord& r : doc_.Lines) KeepPaintedLine(r);
  replacing_ = true;
  emit zoomChanged();
  emit pageChanged();
  emit clockChanged();
  emit rowsChanged(1, kEventRowCount);
  emit objectsChanged();
  replacing_ = false;
  SetModified(false);
  emit documentReplaced();
}

void DocumentModel::ClearDocument() {
  doc_.Table.ClearTable();
  doc_.Labels.clear();
  doc_.Pictures.clear();
  doc_.Lines.clear();
  labelMakers_.clear();
  lineMakers_.clear();
  emit rowsChanged(1, kEventRowCount);
  emit objectsChanged();
  SetModified(false);
}

void DocumentModel::ApplyPageSettings(const PageSettings& page) {
  SetModified(true);
  doc_.Page = page;
  emit pageChanged();
}

void DocumentModel::ApplyClockSettings(const ClockSettings& clock) {
  SetModified(true);
  doc_.Clock = clock;
  emit clockChanged();
}

void DocumentModel::SetZoomFactor(float zoom) {
  doc_.ZoomFactor = zoom;
  emit zoomChanged();
}

void DocumentModel::StoreCell(int row, EventField field, std::string_view text) {
  if (!EventTable::IsRowNumber(row)) return;
  EventRow& r = doc_.Table.Row(row);
  switch (field) {
    case EventField::Start: r.Start = NormalizeTableTime(text); break;
    case EventField::Stop: r.Stop = NormalizeTableTime(text); break;
    case EventField::Event: r.Event = NormaliseEventText(text); break;
  }
  SetModified(true);
  emit cellChanged(row, field);
}

void DocumentModel::SetRowColors(int row, const TBrush& foreground, TColor background) {
  if (!EventTable::IsRowNumber(row)) return;
  EventRow& r = doc_.Table.Row(row);
  r.Foreground = foreground;
  r.Background.Color = background;
  // A changed colour is a change of the document like a typed one: without
  // the mark, closing would drop it without asking.
  SetModified(true);
  emit rowsChanged(row, row);
}

void DocumentModel::DeleteRows(int top, int bottom) {
  if (!EventTable::IsRowNumber(top) || !EventTable::IsRowNumber(bottom) || top > bottom) return;
  doc_.Table.DeleteRows(top, bottom);
  SetModified(true);
  emit rowsChanged(top, kEventRowCount);
}

PasteOutcome DocumentModel::PasteRows(int at, std::string_view text, bool distinctColors) {
  if (!EventTable::IsRowNumber(at)) return {};
  const PasteOutcome out = PasteTableText(doc_.Table, at, text, doc_.Clock.Scale, distinctColors);
  // A refused paste has left the rows as they were.
  if (out.Error || out.Lines == 0) return out;
  SetModified(true);
  emit rowsChanged(at, kEventRowCount);
  return out;
}

std::optional<TableTextError> DocumentModel::ImportRows(std::string_view text) {
  const std::optional<TableTextError> err = ::ImportRows(doc_.Table, text);
  // A refused import has left the rows as they were.
  if (err) return err;
  SetModified(true);
  emit rowsChanged(1, kEventRowCount);
  return err;
}

void DocumentModel::ImportTable(EventTable table) {
  doc_.Table.TakeRows(std::move(table));
  SetModified(true);
  emit rowsChanged(1, kEventRowCount);
}

namespace {
template <typename F>
bool WithObject(Document& doc, int component, F&& f) {
  const auto ref = RefOf(doc, component);
  if (!ref) return false;
  switch (ref->Kind) {
    case ObjectKind::Label: f(doc.Labels[ref->Index]); break;
    case ObjectKind::Picture: f(doc.Pictures[ref->Index]); break;
    case ObjectKind::Line: f(doc.Lines[ref->Index]); break;
  }
  return true;
}
}  // namespace

void DocumentModel::MoveObjects(std::span<const ObjectMove> moves) {
  SetModified(true);
  for (const ObjectMove& m : moves)
    if (WithObject(doc_, m.Component, [&](auto& r) { r.Left = m.Left, r.Top = m.Top; })) emit objectEdited(m.Component);
}

void DocumentModel::ResizeObject(int component, int left, int top, int width, int height) {
  if (!WithObject(doc_, component, [&](auto& r) { r.Left = left, r.Top = top, r.Width = width, r.Height = height; }))
    return;
  if (const auto ref = RefOf(doc_, component); ref->Kind == ObjectKind::Line) KeepPaintedLine(doc_.Lines[ref->Index]);
  SetModified(true);
  emit objectEdited(component);
}

void DocumentModel::SetLineShape(int component, const LineShape& line) {
  const auto ref = RefOf(doc_, component);
  if (!ref || ref->Kind != ObjectKind::Line) return;
  SetModified(true);
  StoreLineShape(doc_.Lines[ref->Index], line);
  KeepPaintedLine(doc_.Lines[ref->Index]);
  emit objectEdited(component);
}

void DocumentModel::MarkObjects(std::span<const ObjectState> marks) {
  for (const ObjectState& m : marks)
    if (WithObject(doc_, m.Index, [&](auto& r) { r.Tag = m.Tag, r.Visible = m.Visible; })) emit objectEdited(m.Index);
}

void DocumentModel::ApplyObjectCommand(const CommandOutcome& outcome) {
  if (outcome.SetsModified) SetModified(true);
  if (outcome.Freed.empty()) {
    MarkObjects(outcome.Changed);
    return;
  }
  for (const ObjectState& m : outcome.Changed)
    WithObject(doc_, m.Index, [&](auto& r) { r.Tag = m.Tag, r.Visible = m.Visible; });
  // Highest index first, so that no index still to be freed moves.
  for (int component : outcome.Freed) {
    const auto ref = RefOf(doc_, component);
    if (!ref) continue;
    switch (ref->Kind) {
      case ObjectKind::Label:
        EraseLabel(doc_, ref->Index);
        if (static_cast<size_t>(ref->Index) < labelMakers_.size())
          labelMakers_.erase(labelMakers_.begin() + ref->Index);
        break;
      case ObjectKind::Picture: doc_.Pictures.erase(doc_.Pictures.begin() + ref->Index); break;
      case ObjectKind::Line:
        doc_.Lines.erase(doc_.Lines.begin() + ref->Index);
        if (static_cast<size_t>(ref->Index) < lineMakers_.size()) lineMakers_.erase(lineMakers_.begin() + ref->Index);
        break;
    }
  }
  emit objectsChanged();
}

void DocumentModel::SetLabelText(int component, const std::vector<std::string>& lines) {
  const auto ref = RefOf(doc_, component);
  if (!ref || ref->Kind != ObjectKind::Label) return;
  LabelRecord& r = doc_.Labels[ref->Index];
  if (r.Lines == lines) return;
  r.Lines = lines;
  SetModified(true);
  emit objectEdited(component);
}

void DocumentModel::SetLabelCursor(int component, int cursor) {
  const auto ref = RefOf(doc_, component);
  if (!ref || ref->Kind != ObjectKind::Label || doc_.Labels[ref->Index].Cursor == cursor) return;
  doc_.Labels[ref->Index].Cursor = cursor;
  emit objectEdited(component);
}

int DocumentModel::AddLabel(const LabelRecord& label) {
  labelMakers_.resize(doc_.Labels.size(), ChartPart::None);
  AppendLabel(doc_, label);
  labelMakers_.push_back(ChartPart::None);
  const int component = static_cast<int>(doc_.Labels.size()) - 1;
  emit objectAdded(component);
  return component;
}

int DocumentModel::AddLine(const LineRecord& line) {
  lineMakers_.resize(doc_.Lines.size(), ChartPart::None);
  doc_.Lines.push_back(line);
  lineMakers_.push_back(ChartPart::None);
  const int component = ObjectCount(doc_) - 1;
  emit objectAdded(component);
  return component;
}

namespace {
// Removes the records `part` made, and their marks.
template <class Record>
void RemoveMadeBy(std::vector<Record>& records, std::vector<ChartPart>& makers, ChartPart part) {
  makers.resize(records.size(), ChartPart::None);
  size_t kept = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    if (makers[i] == part) continue;
    if (kept != i) {
      records[kept] = std::move(records[i]);
      makers[kept] = makers[i];
    }
    ++kept;
  }
  records.resize(kept);
  makers.resize(kept);
}
}  // namespace

void DocumentModel::PlaceChartObjects(ChartPart part, const ChartObjects& objects) {
  // Nothing made before and nothing to make (a table without events) is no
  // change of the document.
  const auto madeByPart = [part](ChartPart p) { return p == part; };
  if (objects.Labels.empty() && objects.Lines.empty() &&
      std::none_of(labelMakers_.begin(), labelMakers_.end(), madeByPart) &&
      std::none_of(lineMakers_.begin(), lineMakers_.end(), madeByPart))
    return;
  RemoveMadeBy(doc_.Labels, labelMakers_, part);
  RemoveMadeBy(doc_.Lines, lineMakers_, part);
  doc_.Labels.insert(doc_.Labels.end(), objects.Labels.begin(), objects.Labels.end());
  RenumberKeyboardOrder(doc_);
  labelMakers_.resize(doc_.Labels.size(), part);
  doc_.Lines.insert(doc_.Lines.end(), objects.Lines.begin(), objects.Lines.end());
  lineMakers_.resize(doc_.Lines.size(), part);
  SetModified(true);
  emit objectsChanged();
}

ChartPart DocumentModel::LabelMadeBy(int label) const {
  return label >= 0 && static_cast<size_t>(label) < labelMakers_.size() ? labelMakers_[label] : ChartPart::None;
}
ChartPart DocumentModel::LineMadeBy(int line) const {
  return line >= 0 && static_cast<size_t>(line) < lineMakers_.size() ? lineMakers_[line] : ChartPart::None;
}

void DocumentModel::ZoomTo(float zoom, int pixelsPerInch) {
  const int oldPercent = ZoomPercent(doc_.ZoomFactor);
  ZoomDocument(doc_, zoom, pixelsPerInch);
  emit pageZoomed(ZoomPercent(zoom), oldPercent);
  emit objectsChanged();
  emit zoomChanged();
}

void DocumentModel::SetModified(bool modified) {
  if (modified == modified_) return;
  modified_ = modified;
  emit modifiedChanged(modified_);
}

void DocumentModel::SetDocumentFileName(const QString& path) {
  if (path == fileName_) return;
  fileName_ = path;
  emit fileNameChanged(fileName_);
}

int DocumentModel::InsertPicture(const PictureRecord& picture) {
  doc_.Pictures.push_back(picture);
  const int index = static_cast<int>(doc_.Pictures.size()) - 1;
  SetModified(true);
  emit objectAdded(ComponentOf(doc_, {ObjectKind::Picture, index}));
  return index;
}

bool DocumentModel::ReplacePictureImage(int index, const PictureData& picture, TSize naturalSize) {
  if (index < 0 || static_cast<size_t>(index) >= doc_.Pictures.size()) return false;
  ::ReplacePictureImage(doc_.Pictures[static_cast<size_t>(index)], picture, naturalSize, doc_.ZoomFactor);
  SetModified(true);
  const int component = ComponentOf(doc_, {ObjectKind::Picture, index});
  emit pictureReplaced(component);
  emit objectEdited(component);
  return true;
}

void DocumentModel::SetLabelStyle(const std::vector<int>& labels, const LabelStyle& style, int pixelsPerInch) {
  ApplyLabelStyle(doc_.Labels, labels, style, doc_.ZoomFactor, pixelsPerInch);
  SetModified(true);
  for (int i : labels)
    if (i >= 0 && static_cast<size_t>(i) < doc_.Labels.size())
      emit objectEdited(ComponentOf(doc_, {ObjectKind::Label, i}));
}

void DocumentModel::SetLineStyle(const std::vector<int>& lines, const LineStyle& style) {
  ApplyLineStyle(doc_.Lines, lines, style);
  for (int i : lines)
    if (i >= 0 && static_cast<size_t>(i) < doc_.Lines.size()) KeepPaintedLine(doc_.Lines[static_cast<size_t>(i)]);
  SetModified(true);
  for (int i : lines)
    if (i >= 0 && static_cast<size_t>(i) < doc_.Lines.size())
      emit objectEdited(ComponentOf(doc_, {ObjectKind::Line, i}));
}
