#include "editor/DocumentModel.h"

#include <algorithm>

#include "objects/PageObjects.h"
#include "objects/PictureSizing.h"
#include "objects/ZoomArithmetic.h"
#include "table/CellText.h"
#include "table/SpreadsheetText.h"
#include "table/TimeText.h"

DocumentModel::DocumentModel(QObject* parent) : QObject(parent) {}

std::optional<HistoryState> DocumentModel::Before(const std::string& mergeKey) const {
  if (history_.Joins(mergeKey)) return std::nullopt;
  return State();
}

void DocumentModel::Record(const std::string& name, std::optional<HistoryState> before, bool marks,
                           const std::string& mergeKey) {
  if (before && before->Doc == doc_) {
    // Nothing to take back. A command still counts as a change, as it always
    // has (Format Page's OK with the values it had); a keystroke that left
    // the stored text as it was does not.
    if (marks && mergeKey.empty()) MarkChanged(MarkingCommand::UnchangedContent);
    return;
  }
  history_.Record(name, std::move(before), doc_, marks, mergeKey);
  UpdateModified();
  emit historyChanged();
}

void DocumentModel::UpdateModified() {
  const bool modified = markedWithoutStep_ || history_.ChangedSinceSave();
  if (modified == modified_) return;
  modified_ = modified;
  emit modifiedChanged(modified_);
}

void DocumentModel::NewHistory() {
  history_.Clear();
  markedWithoutStep_ = false;
  UpdateModified();
  emit historyChanged();
}

void DocumentModel::MarkChanged(MarkingCommand) {
  markedWithoutStep_ = true;
  UpdateModified();
}

void DocumentModel::MarkSaved() {
  history_.MarkSaved();
  markedWithoutStep_ = false;
  UpdateModified();
}

void DocumentModel::Undo() {
  if (history_.CanUndo()) Restore(history_.Undo(State()));
}

void DocumentModel::Redo() {
  if (history_.CanRedo()) Restore(history_.Redo(State()));
}

namespace {
// The same kinds of object in the same number, each picture with the same
// image: the objects can be brought up to date one by one.
bool SameObjects(const Document& a, const Document& b) {
  if (a.Labels.size() != b.Labels.size() || a.Pictures.size() != b.Pictures.size() || a.Lines.size() != b.Lines.size())
    return false;
  for (size_t i = 0; i < a.Pictures.size(); ++i)
    if (!(a.Pictures[i].Picture == b.Pictures[i].Picture)) return false;
  return true;
}
}  // namespace

void DocumentModel::Restore(HistoryState state) {
  const Document old = std::move(doc_);
  doc_ = std::move(state.Doc);
  labelMakers_ = std::move(state.LabelMakers);
  lineMakers_ = std::move(state.LineMakers);
  pictureMakers_ = std::move(state.PictureMakers);
  UpdateModified();
  emit historyChanged();
  if (old.Page != doc_.Page) emit pageChanged();
  if (old.Clock != doc_.Clock) emit clockChanged();
  int first = 0, last = 0;
  for (int row = 1; row <= kEventRowCount; ++row)
    if (!(old.Table.Row(row) == doc_.Table.Row(row))) {
      if (!first) first = row;
      last = row;
    }
  if (first) emit rowsChanged(first, last);
  if (!SameObjects(old, doc_)) {
    emit objectsChanged();
    return;
  }
  int component = 0;
  for (size_t i = 0; i < doc_.Labels.size(); ++i, ++component)
    if (!(old.Labels[i] == doc_.Labels[i])) emit objectEdited(component);
  for (size_t i = 0; i < doc_.Pictures.size(); ++i, ++component)
    if (!(old.Pictures[i] == doc_.Pictures[i])) emit objectEdited(component);
  for (size_t i = 0; i < doc_.Lines.size(); ++i, ++component)
    if (!(old.Lines[i] == doc_.Lines[i])) emit objectEdited(component);
}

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
  pictureMakers_.assign(doc_.Pictures.size(), ChartPart::None);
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
  NewHistory();
  emit documentReplaced();
}

void DocumentModel::ClearDocument() {
  doc_.Table.ClearTable();
  doc_.Labels.clear();
  doc_.Pictures.clear();
  doc_.Lines.clear();
  labelMakers_.clear();
  lineMakers_.clear();
  pictureMakers_.clear();
  emit rowsChanged(1, kEventRowCount);
  emit objectsChanged();
  NewHistory();
}

void DocumentModel::ApplyPageSettings(const PageSettings& page) {
  std::optional<HistoryState> before = Before();
  doc_.Page = page;
  Record("Format Page", std::move(before));
  emit pageChanged();
}

void DocumentModel::ApplyClockSettings(const ClockSettings& clock) {
  std::optional<HistoryState> before = Before();
  doc_.Clock = clock;
  Record("Format Clock", std::move(before));
  emit clockChanged();
}

void DocumentModel::SetZoomFactor(float zoom) {
  doc_.ZoomFactor = zoom;
  history_.ForEachDocument([zoom](Document& d) { d.ZoomFactor = zoom; });
  emit zoomChanged();
}

void DocumentModel::StoreCell(int row, EventField field, std::string_view text) {
  if (!EventTable::IsRowNumber(row)) return;
  // The keystrokes into one cell are one step, until the cell cursor moves.
  const std::string key = "cell " + std::to_string(row) + " " + std::to_string(static_cast<int>(field));
  std::optional<HistoryState> before = Before(key);
  EventRow& r = doc_.Table.Row(row);
  switch (field) {
    case EventField::Start: r.Start = NormalizeTableTime(text); break;
    case EventField::Stop: r.Stop = NormalizeTableTime(text); break;
    case EventField::Event: r.Event = NormaliseEventText(text); break;
  }
  Record("Typing", std::move(before), true, key);
  emit cellChanged(row, field);
}

void DocumentModel::SetRowColors(int row, const TBrush& foreground, TColor background) {
  if (!EventTable::IsRowNumber(row)) return;
  std::optional<HistoryState> before = Before();
  EventRow& r = doc_.Table.Row(row);
  r.Foreground = foreground;
  r.Background.Color = background;
  // A changed colour is a change of the document like a typed one: without
  // the mark, closing would drop it without asking.
  Record("Color", std::move(before));
  emit rowsChanged(row, row);
}

void DocumentModel::DeleteRows(int top, int bottom, const std::string& stepName) {
  if (!EventTable::IsRowNumber(top) || !EventTable::IsRowNumber(bottom) || top > bottom) return;
  std::optional<HistoryState> before = Before();
  doc_.Table.DeleteRows(top, bottom);
  Record(stepName, std::move(before));
  emit rowsChanged(top, kEventRowCount);
}

PasteOutcome DocumentModel::PasteRows(int at, std::string_view text, bool distinctColors) {
  if (!EventTable::IsRowNumber(at)) return {};
  std::optional<HistoryState> before = Before();
  const PasteOutcome out = PasteTableText(doc_.Table, at, text, doc_.Clock.Scale, distinctColors);
  // A refused paste has left the rows as they were.
  if (out.Error || out.Lines == 0) return out;
  Record("Paste", std::move(before));
  emit rowsChanged(at, kEventRowCount);
  return out;
}

std::optional<TableTextError> DocumentModel::ImportRows(std::string_view text) {
  std::optional<HistoryState> before = Before();
  const std::optional<TableTextError> err = ::ImportRows(doc_.Table, text);
  // A refused import has left the rows as they were.
  if (err) return err;
  Record("Import", std::move(before));
  emit rowsChanged(1, kEventRowCount);
  return err;
}

void DocumentModel::ImportTable(EventTable table) {
  std::optional<HistoryState> before = Before();
  doc_.Table.TakeRows(std::move(table));
  Record("Import", std::move(before));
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
  // The whole press is one step, however many objects it moved.
  std::optional<HistoryState> before = Before();
  std::vector<int> moved;
  for (const ObjectMove& m : moves)
    if (WithObject(doc_, m.Component, [&](auto& r) { r.Left = m.Left, r.Top = m.Top; })) moved.push_back(m.Component);
  Record("Move", std::move(before));
  for (int c : moved) emit objectEdited(c);
}

void DocumentModel::ResizeObject(int component, int left, int top, int width, int height) {
  std::optional<HistoryState> before = Before();
  if (!WithObject(doc_, component, [&](auto& r) { r.Left = left, r.Top = top, r.Width = width, r.Height = height; }))
    return;
  if (const auto ref = RefOf(doc_, component); ref->Kind == ObjectKind::Line) KeepPaintedLine(doc_.Lines[ref->Index]);
  Record("Resize", std::move(before));
  emit objectEdited(component);
}

void DocumentModel::SetLineShape(int component, const LineShape& line) {
  const auto ref = RefOf(doc_, component);
  if (!ref || ref->Kind != ObjectKind::Line) return;
  std::optional<HistoryState> before = Before();
  StoreLineShape(doc_.Lines[ref->Index], line);
  KeepPaintedLine(doc_.Lines[ref->Index]);
  Record("Resize", std::move(before));
  emit objectEdited(component);
}

void DocumentModel::MarkObjects(std::span<const ObjectState> marks) {
  for (const ObjectState& m : marks)
    if (WithObject(doc_, m.Index, [&](auto& r) { r.Tag = m.Tag, r.Visible = m.Visible; })) emit objectEdited(m.Index);
}

void DocumentModel::ApplyObjectCommand(const CommandOutcome& outcome) {
  // Delete and Undelete change the document; Select All only marks objects
  // (and marks the document, as it always has).
  const bool deletes = !outcome.Freed.empty() || std::any_of(outcome.Changed.begin(), outcome.Changed.end(),
                                                             [](const ObjectState& m) { return m.Tag == kTagDeleted; });
  const bool undeletes = std::any_of(outcome.Changed.begin(), outcome.Changed.end(), [this](const ObjectState& m) {
    bool hidden = false;
    WithObject(doc_, m.Index, [&](const auto& r) { hidden = !r.Visible; });
    return m.Visible && hidden;
  });
  if (!deletes && !undeletes) {
    MarkObjects(outcome.Changed);
    if (outcome.SetsModified) MarkChanged(MarkingCommand::UnchangedContent);
    return;
  }
  std::optional<HistoryState> before = Before();
  const char* name = deletes ? "Delete" : "Undelete";
  if (outcome.Freed.empty()) {
    std::vector<int> marked;
    for (const ObjectState& m : outcome.Changed)
      if (WithObject(doc_, m.Index, [&](auto& r) { r.Tag = m.Tag, r.Visible = m.Visible; })) marked.push_back(m.Index);
    Record(name, std::move(before));
    for (int c : marked) emit objectEdited(c);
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
      case ObjectKind::Picture:
        doc_.Pictures.erase(doc_.Pictures.begin() + ref->Index);
        if (static_cast<size_t>(ref->Index) < pictureMakers_.size())
          pictureMakers_.erase(pictureMakers_.begin() + ref->Index);
        break;
      case ObjectKind::Line:
        doc_.Lines.erase(doc_.Lines.begin() + ref->Index);
        if (static_cast<size_t>(ref->Index) < lineMakers_.size()) lineMakers_.erase(lineMakers_.begin() + ref->Index);
        break;
    }
  }
  Record(name, std::move(before));
  emit objectsChanged();
}

void DocumentModel::SetLabelText(int component, const std::vector<std::string>& lines) {
  const auto ref = RefOf(doc_, component);
  if (!ref || ref->Kind != ObjectKind::Label) return;
  if (doc_.Labels[ref->Index].Lines == lines) return;
  // The keystrokes into one label are one step, until another step comes.
  const std::string key = "label " + std::to_string(component);
  std::optional<HistoryState> before = Before(key);
  doc_.Labels[ref->Index].Lines = lines;
  Record("Typing", std::move(before), true, key);
  emit objectEdited(component);
}

void DocumentModel::SetLabelCursor(int component, int cursor) {
  const auto ref = RefOf(doc_, component);
  if (!ref || ref->Kind != ObjectKind::Label || doc_.Labels[ref->Index].Cursor == cursor) return;
  doc_.Labels[ref->Index].Cursor = cursor;
  emit objectEdited(component);
}

int DocumentModel::AddLabelStep(const LabelRecord& label, const std::string& stepName, bool marks) {
  std::optional<HistoryState> before = Before();
  labelMakers_.resize(doc_.Labels.size(), ChartPart::None);
  ::AppendLabel(doc_, label);
  labelMakers_.push_back(ChartPart::None);
  const int component = static_cast<int>(doc_.Labels.size()) - 1;
  Record(stepName, std::move(before), marks);
  emit objectAdded(component);
  return component;
}

int DocumentModel::AddLabel(const LabelRecord& label) { return AddLabelStep(label, "New Label", false); }

int DocumentModel::DropLabel(const LabelRecord& label) { return AddLabelStep(label, "Drop", true); }

int DocumentModel::AddLine(const LineRecord& line) {
  std::optional<HistoryState> before = Before();
  lineMakers_.resize(doc_.Lines.size(), ChartPart::None);
  doc_.Lines.push_back(line);
  lineMakers_.push_back(ChartPart::None);
  const int component = ObjectCount(doc_) - 1;
  Record("New Line", std::move(before), false);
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
      std::none_of(labelMakers_.begin(), labelMakers_.end(), madeByPart) && objects.Pictures.empty() &&
      std::none_of(lineMakers_.begin(), lineMakers_.end(), madeByPart) &&
      std::none_of(pictureMakers_.begin(), pictureMakers_.end(), madeByPart))
    return;
  std::optional<HistoryState> before = Before();
  RemoveMadeBy(doc_.Labels, labelMakers_, part);
  RemoveMadeBy(doc_.Lines, lineMakers_, part);
  RemoveMadeBy(doc_.Pictures, pictureMakers_, part);
  doc_.Labels.insert(doc_.Labels.end(), objects.Labels.begin(), objects.Labels.end());
  RenumberKeyboardOrder(doc_);
  labelMakers_.resize(doc_.Labels.size(), part);
  doc_.Lines.insert(doc_.Lines.end(), objects.Lines.begin(), objects.Lines.end());
  lineMakers_.resize(doc_.Lines.size(), part);
  doc_.Pictures.insert(doc_.Pictures.end(), objects.Pictures.begin(), objects.Pictures.end());
  pictureMakers_.resize(doc_.Pictures.size(), part);
  Record(part == ChartPart::Numerals ? "Dial Numerals"
         : part == ChartPart::Legend ? "Legend"
                                     : "Label the Wedges",
         std::move(before));
  emit objectsChanged();
}

ChartPart DocumentModel::LabelMadeBy(int label) const {
  return label >= 0 && static_cast<size_t>(label) < labelMakers_.size() ? labelMakers_[label] : ChartPart::None;
}
ChartPart DocumentModel::LineMadeBy(int line) const {
  return line >= 0 && static_cast<size_t>(line) < lineMakers_.size() ? lineMakers_[line] : ChartPart::None;
}
ChartPart DocumentModel::PictureMadeBy(int picture) const {
  return picture >= 0 && static_cast<size_t>(picture) < pictureMakers_.size() ? pictureMakers_[picture]
                                                                              : ChartPart::None;
}

void DocumentModel::ZoomTo(float zoom, int pixelsPerInch) {
  const int oldPercent = ZoomPercent(doc_.ZoomFactor);
  ZoomDocument(doc_, zoom, pixelsPerInch);
  // The steps keep the objects at the zoom in force, as the page shows them.
  history_.ForEachDocument([&](Document& d) { ZoomDocument(d, zoom, pixelsPerInch); });
  emit pageZoomed(ZoomPercent(zoom), oldPercent);
  emit objectsChanged();
  emit zoomChanged();
}

void DocumentModel::SetModified(bool modified) {
  if (modified)
    MarkChanged(MarkingCommand::PictureCommand);
  else
    MarkSaved();
}

void DocumentModel::SetDocumentFileName(const QString& path) {
  if (path == fileName_) return;
  fileName_ = path;
  emit fileNameChanged(fileName_);
}

int DocumentModel::InsertPicture(const PictureRecord& picture) {
  std::optional<HistoryState> before = Before();
  pictureMakers_.resize(doc_.Pictures.size(), ChartPart::None);
  doc_.Pictures.push_back(picture);
  pictureMakers_.push_back(ChartPart::None);
  const int index = static_cast<int>(doc_.Pictures.size()) - 1;
  Record("Insert Picture", std::move(before));
  emit objectAdded(ComponentOf(doc_, {ObjectKind::Picture, index}));
  return index;
}

bool DocumentModel::ReplacePictureImage(int index, const PictureData& picture, TSize naturalSize) {
  if (index < 0 || static_cast<size_t>(index) >= doc_.Pictures.size()) return false;
  std::optional<HistoryState> before = Before();
  ::ReplacePictureImage(doc_.Pictures[static_cast<size_t>(index)], picture, naturalSize, doc_.ZoomFactor);
  Record("Change Picture", std::move(before));
  const int component = ComponentOf(doc_, {ObjectKind::Picture, index});
  emit pictureReplaced(component);
  emit objectEdited(component);
  return true;
}

void DocumentModel::SetLabelStyle(const std::vector<int>& labels, const LabelStyle& style, int pixelsPerInch) {
  std::optional<HistoryState> before = Before();
  ApplyLabelStyle(doc_.Labels, labels, style, doc_.ZoomFactor, pixelsPerInch);
  Record("Format Labels", std::move(before));
  for (int i : labels)
    if (i >= 0 && static_cast<size_t>(i) < doc_.Labels.size())
      emit objectEdited(ComponentOf(doc_, {ObjectKind::Label, i}));
}

void DocumentModel::SetLineStyle(const std::vector<int>& lines, const LineStyle& style) {
  std::optional<HistoryState> before = Before();
  ApplyLineStyle(doc_.Lines, lines, style);
  for (int i : lines)
    if (i >= 0 && static_cast<size_t>(i) < doc_.Lines.size()) KeepPaintedLine(doc_.Lines[static_cast<size_t>(i)]);
  Record("Format Lines", std::move(before));
  for (int i : lines)
    if (i >= 0 && static_cast<size_t>(i) < doc_.Lines.size())
      emit objectEdited(ComponentOf(doc_, {ObjectKind::Line, i}));
}
