/*
 * Holds the open document and is the place where commands change it. An undoable command takes the
 * state with Before, changes doc_, passes the old state to Record and then emits the signals that
 * bring the windows up to date. The records in doc_ and the entries in objects_ run parallel by
 * index within each kind, so both must be changed together; callers name objects by id, which is
 * turned into an index when needed. Undo and Redo swap whole states through Step and Restore,
 * which signal just the parts that differ. Zooming and selection marks bypass the history.
 */
#include "editor/DocumentModel.h"

#include <algorithm>
#include <new>
#include <utility>

#include "objects/PageObjects.h"
#include "objects/PictureSizing.h"
#include "objects/ZoomArithmetic.h"
#include "table/CellText.h"
#include "table/SpreadsheetText.h"
#include "table/TimeText.h"

DocumentModel::DocumentModel(QObject* parent) : QObject(parent) {}

std::vector<ObjectState> DocumentModel::ObjectStates() const { return ObjectStatesOf(doc_, objects_.Entries()); }

std::vector<PageObject> DocumentModel::PageObjects(int sx, int sy) const {
  return PageObjectsOf(doc_, objects_.Entries(), sx, sy);
}

// Must be called before the document is touched, with the same key that Record gets afterwards. An
// empty result means the change joins the step in progress, which already has its starting state,
// so no copy is made.
std::optional<HistoryState> DocumentModel::Before(const std::string& mergeKey) const {
  if (history_.Joins(mergeKey)) return std::nullopt;
  return State();
}

// Called after the change, so that doc_ is the new state and before the old one. With marks false
// the step can be undone, but the history is told that it does not count as a modification.
void DocumentModel::Record(const std::string& name, std::optional<HistoryState> before, bool marks,
                           const std::string& mergeKey) {
  // A change that joins a running step has no before, skips this comparison and goes straight to
  // the history.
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

// The document is modified when a step since the last save says so or when a change was marked
// without a step. The signal goes out just when the answer flips, so this may be called after any
// change.
void DocumentModel::UpdateModified() {
  const bool modified = markedWithoutStep_ || history_.ChangedSinceSave();
  if (modified == modified_) return;
  modified_ = modified;
  emit modifiedChanged(modified_);
}

// The separate mark has to go together with the steps; left set, it would keep the fresh document
// modified.
void DocumentModel::NewHistory() {
  history_.Clear();
  markedWithoutStep_ = false;
  UpdateModified();
  emit historyChanged();
}

// The mark lives outside the history, so undoing steps does not remove it; MarkSaved and
// NewHistory do. The kind of command passed in does not affect the result.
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
  if (history_.CanUndo()) Step(&UndoHistory::Undo, &UndoHistory::Redo);
}

void DocumentModel::Redo() {
  if (history_.CanRedo()) Step(&UndoHistory::Redo, &UndoHistory::Undo);
}

// Both directions share this code: there is the move to make and back its opposite, needed if
// showing the result fails. The history receives the present state in exchange for the one it
// returns.
void DocumentModel::Step(HistoryMove there, HistoryMove back) {
  HistoryState reached = (history_.*there)(State());
  try {
    Restore(std::move(reached));
  } catch (const std::bad_alloc&) {
    // Memory ran out while the windows took the other document: the step
    // goes back, so that document, history and windows agree.
    Restore((history_.*back)(State()));
    throw;
  }
}

namespace {
// The same kinds of object in the same number, each picture with the same
// image: the objects can be brought up to date one by one.
bool SameObjects(const Document& a, const Document& b) {
  // The counts are compared first, so the loop below can index both picture lists safely.
  if (a.Labels.size() != b.Labels.size() || a.Pictures.size() != b.Pictures.size() || a.Lines.size() != b.Lines.size())
    return false;
  for (size_t i = 0; i < a.Pictures.size(); ++i)
    if (!(a.Pictures[i].Picture == b.Pictures[i].Picture)) return false;
  return true;
}
}  // namespace

// Installs the document and its object entries before the first signal, so that a window that
// reads the model in its handler sees the new state throughout. The old document is kept until the
// end to find out what differs.
void DocumentModel::Restore(HistoryState state) {
  const Document old = std::move(doc_);
  doc_ = std::move(state.Doc);
  const bool newIds = objects_.Restore(std::move(state.Objects));
  UpdateModified();
  emit historyChanged();
  if (old.Page != doc_.Page) emit pageChanged();
  if (old.Clock != doc_.Clock) emit clockChanged();
  int first = 0, last = 0;
  // The changed rows are reported as one range: if rows 3 and 7 differ, rowsChanged(3, 7) also
  // covers the equal rows between them. Rows count from 1, so a first of 0 means that none has
  // differed yet.
  for (int row = 1; row <= kEventRowCount; ++row)
    if (!(old.Table.Row(row) == doc_.Table.Row(row))) {
      if (!first) first = row;
      last = row;
    }
  if (first) emit rowsChanged(first, last);
  // With new ids or other objects the windows have to rebuild their lists, and signals for single
  // objects would name things they do not know.
  if (newIds || !SameObjects(old, doc_)) {
    emit objectsChanged();
    return;
  }
  // Entry i of each kind belongs to record i, which gives the id to announce for a changed record.
  const ObjectEntries& ids = objects_.Entries();
  for (size_t i = 0; i < doc_.Labels.size(); ++i)
    if (!(old.Labels[i] == doc_.Labels[i])) emit objectEdited(ids.Labels[i].Id);
  for (size_t i = 0; i < doc_.Pictures.size(); ++i)
    if (!(old.Pictures[i] == doc_.Pictures[i])) emit objectEdited(ids.Pictures[i].Id);
  for (size_t i = 0; i < doc_.Lines.size(); ++i)
    if (!(old.Lines[i] == doc_.Lines[i])) emit objectEdited(ids.Lines[i].Id);
}

// Sets the page without a step or a modified mark, unlike ApplyPageSettings, so there is nothing
// to undo.
void DocumentModel::TakeStartupPage(const PageSettings& page) {
  doc_.Page = page;
  emit pageChanged();
}

void DocumentModel::TakeStartupClock(const ClockSettings& clock) {
  doc_.Clock = clock;
  emit clockChanged();
}

void DocumentModel::AnnounceDocument(bool replacing) {
  // Clears replacing_ on every way out, including an exception thrown by a window while it handles
  // one of the signals.
  struct Flag {
    bool& f;
    ~Flag() { f = false; }
  } flag{replacing_};
  replacing_ = replacing;
  emit zoomChanged();
  emit pageChanged();
  emit clockChanged();
  emit rowsChanged(1, kEventRowCount);
  emit objectsChanged();
}

void DocumentModel::ReplaceDocument(Document doc) {
  // The open document and its history stay whole until the new one has been
  // announced to every window: when memory runs out on the way, they are put
  // back and shown again, and the failure goes on to the command.
  HistoryState old{std::move(doc_), objects_.Entries()};
  // The history is emptied before the windows hear of the new document, so none of them can see
  // steps that belong to the old one.
  UndoHistory oldHistory = std::exchange(history_, UndoHistory{});
  const bool oldMarked = markedWithoutStep_;
  doc_ = std::move(doc);
  try {
    // The entries are made to match the new record counts before any signal, since handlers look
    // objects up through them.
    objects_.Reset(doc_.Labels.size(), doc_.Pictures.size(), doc_.Lines.size());
    // Lines of the fixed kinds are shown, printed and saved as painting
    // leaves them.
    for (LineRecord& r : doc_.Lines) KeepPaintedLine(r);
    AnnounceDocument(true);
    // The new history starts after the announcement has gone through, and documentReplaced comes
    // last, when document, objects and history all belong together.
    NewHistory();
    emit documentReplaced();
  } catch (const std::bad_alloc&) {
    // Document, entries, history and mark are all put back before UpdateModified, which works out
    // its answer from the last two.
    doc_ = std::move(old.Doc);
    objects_.Restore(std::move(old.Objects));
    history_ = std::move(oldHistory);
    markedWithoutStep_ = oldMarked;
    UpdateModified();
    emit historyChanged();
    AnnounceDocument(false);
    throw;
  }
}

// Empties the table and the objects but leaves the page, the clock and the zoom as they are.
// NewHistory at the end means that this cannot be undone.
void DocumentModel::ClearDocument() {
  doc_.Table.ClearTable();
  doc_.Labels.clear();
  doc_.Pictures.clear();
  doc_.Lines.clear();
  objects_.Reset(0, 0, 0);
  emit rowsChanged(1, kEventRowCount);
  emit objectsChanged();
  NewHistory();
}

// The plain form of an undoable command: state taken, change made, step recorded, windows told.
// Values equal to the old ones add no step but still mark the document.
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

// The factor is also written into the documents held by the history, so that Undo does not bring
// back an older zoom. The objects are not rescaled here; ZoomTo does that.
void DocumentModel::SetZoomFactor(float zoom) {
  doc_.ZoomFactor = zoom;
  history_.ForEachDocument([zoom](Document& d) { d.ZoomFactor = zoom; });
  emit zoomChanged();
}

// Sealing ends the running step, so that later keystrokes into the same cell or label begin a new
// one.
void DocumentModel::EndTyping() {
  history_.Seal();
  emit typingEnded();
}

// The text is normalised before it is stored, so what the cell holds can differ from what was
// typed. The signal goes out even when the stored text is the same.
void DocumentModel::StoreCell(int row, EventField field, std::string_view text) {
  if (!EventTable::IsRowNumber(row)) return;
  // The keystrokes into one cell are one step, until the cell cursor moves.
  const std::string key = "cell " + std::to_string(row) + " " + std::to_string(static_cast<int>(field));
  // The key holds row and field, so typing in the Start cell of row 3 and then in its Stop cell
  // makes two steps.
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

// An invalid or reversed range is ignored without a step or a signal. The signal runs to the last
// row instead of to bottom, so that the rows below the deleted block are refreshed as well.
void DocumentModel::DeleteRows(int top, int bottom, const std::string& stepName) {
  if (!EventTable::IsRowNumber(top) || !EventTable::IsRowNumber(bottom) || top > bottom) return;
  std::optional<HistoryState> before = Before();
  doc_.Table.DeleteRows(top, bottom);
  Record(stepName, std::move(before));
  emit rowsChanged(top, kEventRowCount);
}

PasteOutcome DocumentModel::PasteRows(int at, std::string_view text, bool distinctColors) {
  if (!EventTable::IsRowNumber(at)) return {};
  // Taken before the paste is known to succeed, because PasteTableText works directly on the
  // document's table. A refused paste simply drops the copy.
  std::optional<HistoryState> before = Before();
  const PasteOutcome out = PasteTableText(doc_.Table, at, text, doc_.Clock.Scale, distinctColors);
  // A refused paste has left the rows as they were.
  if (out.Error || out.Lines == 0) return out;
  Record("Paste", std::move(before));
  emit rowsChanged(at, kEventRowCount);
  return out;
}

std::optional<TableTextError> DocumentModel::ImportRows(std::string_view text, std::size_t* replaced) {
  std::optional<HistoryState> before = Before();
  // The leading :: selects the free function; without it the name would find this member function.
  const std::optional<TableTextError> err = ::ImportRows(doc_.Table, text, replaced);
  // A refused import has left the rows as they were.
  if (err) return err;
  Record("Import", std::move(before));
  emit rowsChanged(1, kEventRowCount);
  return err;
}

// Takes the table by value so that a caller can move its rows in, as ImportCalendarDay does. There
// is no refusal here: the rows must have been checked while they were built.
void DocumentModel::ImportTable(EventTable table) {
  std::optional<HistoryState> before = Before();
  doc_.Table.TakeRows(std::move(table));
  Record("Import", std::move(before));
  emit rowsChanged(1, kEventRowCount);
}

namespace {
// Calls f on the record behind ref, whatever its kind, and returns false when the object no longer
// exists. As f is compiled for all three record types, it may use only fields that they share,
// such as Left, Visible or Tag. The index is not checked, so the entries and the records must be
// in step.
template <typename F>
bool WithObject(Document& doc, std::optional<ObjectRef> ref, F&& f) {
  if (!ref) return false;
  const auto i = static_cast<size_t>(ref->Index);
  switch (ref->Kind) {
    case ObjectKind::Label: f(doc.Labels[i]); break;
    case ObjectKind::Picture: f(doc.Pictures[i]); break;
    case ObjectKind::Line: f(doc.Lines[i]); break;
  }
  return true;
}

// The record index of the object with this id when it is of this kind.
std::optional<size_t> IndexOfKind(const ObjectTable& objects, ObjectId id, ObjectKind kind) {
  // An id that is gone and an id of another kind get the same answer, so the callers need one test
  // for both.
  const std::optional<ObjectRef> ref = objects.Find(id);
  if (!ref || ref->Kind != kind) return std::nullopt;
  return static_cast<size_t>(ref->Index);
}
}  // namespace

void DocumentModel::MoveObjects(std::span<const ObjectMove> moves) {
  // The whole press is one step, however many objects it moved.
  std::optional<HistoryState> before = Before();
  std::vector<ObjectId> moved;
  // The moves carry absolute positions. An object that no longer exists is passed over and is not
  // announced later.
  for (const ObjectMove& m : moves)
    if (WithObject(doc_, objects_.Find(m.Id), [&](auto& r) { r.Left = m.Left, r.Top = m.Top; })) moved.push_back(m.Id);
  Record("Move", std::move(before));
  for (ObjectId id : moved) emit objectEdited(id);
}

// The key lists the ids in order, as in "nudge 4 7", so repeated presses with the same selection
// merge into one step while another selection starts a new one.
void DocumentModel::NudgeObjects(std::span<const ObjectId> ids, TPoint step) {
  if (ids.empty() || (step.x == 0 && step.y == 0)) return;
  std::string key = "nudge";
  for (ObjectId id : ids) key += " " + std::to_string(id);
  std::optional<HistoryState> before = Before(key);
  std::vector<ObjectId> moved;
  for (ObjectId id : ids)
    if (WithObject(doc_, objects_.Find(id), [&](auto& r) {
          // The sum is taken in 64 bits, because adding a step to a coordinate near the 32-bit
          // limit would overflow, which is undefined for signed numbers. Saturate32 then brings it
          // back to the field's width.
          r.Left = Saturate32(std::int64_t{r.Left} + step.x);
          r.Top = Saturate32(std::int64_t{r.Top} + step.y);
        }))
      moved.push_back(id);
  Record("Move", std::move(before), true, key);
  for (ObjectId id : moved) emit objectEdited(id);
}

void DocumentModel::ResizeObject(ObjectId id, int left, int top, int width, int height) {
  const std::optional<ObjectRef> ref = objects_.Find(id);
  if (!ref) return;
  std::optional<HistoryState> before = Before();
  WithObject(doc_, ref, [&](auto& r) { r.Left = left, r.Top = top, r.Width = width, r.Height = height; });
  // A line is adjusted before Record, so that the step holds the line as it will be painted and
  // not the raw rectangle.
  if (ref->Kind == ObjectKind::Line) KeepPaintedLine(doc_.Lines[static_cast<size_t>(ref->Index)]);
  Record("Resize", std::move(before));
  emit objectEdited(id);
}

// Does nothing for an id that is not a line. As in ResizeObject, the line is settled before the
// step is recorded.
void DocumentModel::SetLineShape(ObjectId id, const LineShape& line) {
  const std::optional<size_t> i = IndexOfKind(objects_, id, ObjectKind::Line);
  if (!i) return;
  std::optional<HistoryState> before = Before();
  StoreLineShape(doc_.Lines[*i], line);
  KeepPaintedLine(doc_.Lines[*i]);
  Record("Resize", std::move(before));
  emit objectEdited(id);
}

// Changes the tag and the visibility without a step or a modified mark, which suits a mere
// selection; ApplyObjectCommand decides when that is enough.
void DocumentModel::MarkObjects(std::span<const ObjectState> marks) {
  for (const ObjectState& m : marks)
    if (WithObject(doc_, objects_.Find(m.Id), [&](auto& r) { r.Tag = m.Tag, r.Visible = m.Visible; }))
      emit objectEdited(m.Id);
}

void DocumentModel::ApplyObjectCommand(const CommandOutcome& outcome) {
  // Delete and Undelete change the document; Select All only marks objects
  // (and marks the document, as it always has).
  const bool deletes = !outcome.Freed.empty() || std::any_of(outcome.Changed.begin(), outcome.Changed.end(),
                                                             [](const ObjectState& m) { return m.Tag == kTagDeleted; });
  // An object counts as undeleted when the outcome shows it while its record is still hidden. The
  // records must therefore be examined before any mark is written, or nothing would look hidden
  // any more.
  const bool undeletes = std::any_of(outcome.Changed.begin(), outcome.Changed.end(), [this](const ObjectState& m) {
    bool hidden = false;
    WithObject(doc_, objects_.Find(m.Id), [&](const auto& r) { hidden = !r.Visible; });
    return m.Visible && hidden;
  });
  if (!deletes && !undeletes) {
    MarkObjects(outcome.Changed);
    if (outcome.SetsModified) MarkChanged(MarkingCommand::UnchangedContent);
    return;
  }
  std::optional<HistoryState> before = Before();
  const char* name = deletes ? "Delete" : "Undelete";
  // When no record is removed, every index stays valid and the objects can be announced one by
  // one. When some are freed, the windows get a single objectsChanged instead.
  if (outcome.Freed.empty()) {
    std::vector<ObjectId> marked;
    for (const ObjectState& m : outcome.Changed)
      if (WithObject(doc_, objects_.Find(m.Id), [&](auto& r) { r.Tag = m.Tag, r.Visible = m.Visible; }))
        marked.push_back(m.Id);
    Record(name, std::move(before));
    for (ObjectId id : marked) emit objectEdited(id);
    return;
  }
  for (const ObjectState& m : outcome.Changed)
    WithObject(doc_, objects_.Find(m.Id), [&](auto& r) { r.Tag = m.Tag, r.Visible = m.Visible; });
  FreeObjects(outcome.Freed);
  Record(name, std::move(before));
  emit objectsChanged();
}

namespace {
// Drops the records for which keep does not hold, in one pass.
template <class R>
void KeepRecords(std::vector<R>& records, const std::vector<bool>& keep) {
  // Kept records slide down over the dropped ones, in their old order. For four records with the
  // second dropped, the third moves to index 1, the fourth to 2, and the vector shrinks to 3. The
  // test for kept != i avoids moving a record onto itself.
  size_t kept = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    if (i < keep.size() && !keep[i]) continue;
    if (kept != i) records[kept] = std::move(records[i]);
    ++kept;
  }
  records.resize(kept);
}
}  // namespace

// Removes records and entries but neither records a step nor signals; the callers do both. Ids
// that are not found are skipped.
void DocumentModel::FreeObjects(std::span<const ObjectId> ids) {
  std::vector<bool> labels(doc_.Labels.size(), true), pictures(doc_.Pictures.size(), true),
      lines(doc_.Lines.size(), true);
  // All ids are turned into indexes before anything is removed, since each removal would shift the
  // indexes behind it.
  for (ObjectId id : ids)
    if (const std::optional<ObjectRef> ref = objects_.Find(id)) {
      std::vector<bool>& keep = ref->Kind == ObjectKind::Label     ? labels
                                : ref->Kind == ObjectKind::Picture ? pictures
                                                                   : lines;
      keep[static_cast<size_t>(ref->Index)] = false;
    }
  KeepRecords(doc_.Labels, labels);
  KeepRecords(doc_.Pictures, pictures);
  KeepRecords(doc_.Lines, lines);
  // The same masks are applied to the entries, so that entry i still belongs to record i
  // afterwards.
  objects_.Keep(ObjectKind::Label, labels);
  objects_.Keep(ObjectKind::Picture, pictures);
  objects_.Keep(ObjectKind::Line, lines);
  // The labels that stay close the gaps in the keyboard order.
  RenumberKeyboardOrder(doc_);
}

void DocumentModel::SetLabelText(ObjectId id, const std::vector<std::string>& lines) {
  const std::optional<size_t> i = IndexOfKind(objects_, id, ObjectKind::Label);
  // Unchanged text returns early, so it makes neither a step nor a signal.
  if (!i || doc_.Labels[*i].Lines == lines) return;
  // The keystrokes into one label are one step, until another step comes.
  const std::string key = "label " + std::to_string(id);
  std::optional<HistoryState> before = Before(key);
  doc_.Labels[*i].Lines = lines;
  Record("Typing", std::move(before), true, key);
  emit objectEdited(id);
}

// The cursor position is stored in the label, but moving it is no step and does not mark the
// document.
void DocumentModel::SetLabelCursor(ObjectId id, int cursor) {
  const std::optional<size_t> i = IndexOfKind(objects_, id, ObjectKind::Label);
  if (!i || doc_.Labels[*i].Cursor == cursor) return;
  doc_.Labels[*i].Cursor = cursor;
  emit objectEdited(id);
}

ObjectId DocumentModel::AddLabelStep(const LabelRecord& label, const std::string& stepName, bool marks) {
  std::optional<HistoryState> before = Before();
  ::AppendLabel(doc_, label);
  // The record was added at the end of its list and the entry is added at the end of its own,
  // which keeps the two parallel.
  const ObjectId id = objects_.Append(ObjectKind::Label);
  Record(stepName, std::move(before), marks);
  emit objectAdded(id);
  return id;
}

// A new label can be undone but passes marks as false, whereas a dropped one counts as a
// modification.
ObjectId DocumentModel::AddLabel(const LabelRecord& label) { return AddLabelStep(label, "New Label", false); }

ObjectId DocumentModel::DropLabel(const LabelRecord& label) { return AddLabelStep(label, "Drop", true); }

ObjectId DocumentModel::AddLine(const LineRecord& line) {
  std::optional<HistoryState> before = Before();
  doc_.Lines.push_back(line);
  const ObjectId id = objects_.Append(ObjectKind::Line);
  // Like a new label, a new line makes a step that does not count as a modification.
  Record("New Line", std::move(before), false);
  emit objectAdded(id);
  return id;
}

// Replaces everything that this chart part made earlier with the given objects, as one step.
// Objects made by other parts or by hand stay, because the entries remember which part made them.
void DocumentModel::PlaceChartObjects(ChartPart part, const ChartObjects& objects) {
  // Nothing made before and nothing to make (a table without events) is no
  // change of the document.
  const ObjectEntries& entries = objects_.Entries();
  const auto madeByPart = [part](const ObjectEntry& e) { return e.MadeBy == part; };
  if (objects.Labels.empty() && objects.Lines.empty() && objects.Pictures.empty() &&
      std::none_of(entries.Labels.begin(), entries.Labels.end(), madeByPart) &&
      std::none_of(entries.Lines.begin(), entries.Lines.end(), madeByPart) &&
      std::none_of(entries.Pictures.begin(), entries.Pictures.end(), madeByPart))
    return;
  std::optional<HistoryState> before = Before();
  // The ids are copied out first because entries refers to the live table, which FreeObjects is
  // about to change.
  std::vector<ObjectId> made;
  for (const std::vector<ObjectEntry>* of : {&entries.Labels, &entries.Pictures, &entries.Lines})
    for (const ObjectEntry& e : *of)
      if (e.MadeBy == part) made.push_back(e.Id);
  FreeObjects(made);
  doc_.Labels.insert(doc_.Labels.end(), objects.Labels.begin(), objects.Labels.end());
  RenumberKeyboardOrder(doc_);
  doc_.Lines.insert(doc_.Lines.end(), objects.Lines.begin(), objects.Lines.end());
  doc_.Pictures.insert(doc_.Pictures.end(), objects.Pictures.begin(), objects.Pictures.end());
  // One entry is added for each record inserted above, kind by kind, and tagged with the part so
  // that the next call can find and replace it.
  for (size_t i = 0; i < objects.Labels.size(); ++i) objects_.Append(ObjectKind::Label, part);
  for (size_t i = 0; i < objects.Lines.size(); ++i) objects_.Append(ObjectKind::Line, part);
  for (size_t i = 0; i < objects.Pictures.size(); ++i) objects_.Append(ObjectKind::Picture, part);
  Record(part == ChartPart::Numerals ? "Dial Numerals"
         : part == ChartPart::Legend ? "Legend"
                                     : "Label the Wedges",
         std::move(before));
  emit objectsChanged();
}

// These three take the index of a record within its kind, not an ObjectId.
ChartPart DocumentModel::LabelMadeBy(int label) const { return objects_.MadeBy({ObjectKind::Label, label}); }
ChartPart DocumentModel::LineMadeBy(int line) const { return objects_.MadeBy({ObjectKind::Line, line}); }
ChartPart DocumentModel::PictureMadeBy(int picture) const { return objects_.MadeBy({ObjectKind::Picture, picture}); }

void DocumentModel::ZoomTo(float zoom, int pixelsPerInch) {
  // Read before the document is zoomed, because pageZoomed has to report the old percentage beside
  // the new one.
  const int oldPercent = ZoomPercent(doc_.ZoomFactor);
  ZoomDocument(doc_, zoom, pixelsPerInch);
  // The steps keep the objects at the zoom in force, as the page shows them.
  history_.ForEachDocument([&](Document& d) { ZoomDocument(d, zoom, pixelsPerInch); });
  emit pageZoomed(ZoomPercent(zoom), oldPercent);
  emit objectsChanged();
  emit zoomChanged();
}

// The two directions differ: true sets the mark that stands apart from the steps, while false
// treats the present state as the saved one.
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

ObjectId DocumentModel::InsertPicture(const PictureRecord& picture) {
  std::optional<HistoryState> before = Before();
  doc_.Pictures.push_back(picture);
  const ObjectId id = objects_.Append(ObjectKind::Picture);
  Record("Insert Picture", std::move(before));
  emit objectAdded(id);
  return id;
}

// Returns false, with no step, when the id is gone or is not a picture. The :: below calls the
// free function, which works on the record and takes the zoom in force.
bool DocumentModel::ReplacePictureImage(ObjectId id, const PictureData& image, TSize naturalSize) {
  const std::optional<size_t> i = IndexOfKind(objects_, id, ObjectKind::Picture);
  if (!i) return false;
  std::optional<HistoryState> before = Before();
  ::ReplacePictureImage(doc_.Pictures[*i], image, naturalSize, doc_.ZoomFactor);
  Record("Change Picture", std::move(before));
  emit pictureReplaced(id);
  emit objectEdited(id);
  return true;
}

namespace {
// The record indexes of the listed objects of one kind, and their ids, in
// list order.
std::pair<std::vector<int>, std::vector<ObjectId>> OfKind(const ObjectTable& objects, const std::vector<ObjectId>& ids,
                                                          ObjectKind kind) {
  // The two vectors run parallel. Ids of another kind or of removed objects are left out, so a
  // mixed selection can be passed in whole.
  std::pair<std::vector<int>, std::vector<ObjectId>> out;
  for (ObjectId id : ids)
    if (const std::optional<size_t> i = IndexOfKind(objects, id, kind)) {
      out.first.push_back(static_cast<int>(*i));
      out.second.push_back(id);
    }
  return out;
}
}  // namespace

void DocumentModel::SetLabelStyle(const std::vector<ObjectId>& labels, const LabelStyle& style, int pixelsPerInch) {
  // The indexes serve the change to the records and the ids serve the signals afterwards.
  const auto [indexes, ids] = OfKind(objects_, labels, ObjectKind::Label);
  std::optional<HistoryState> before = Before();
  ApplyLabelStyle(doc_.Labels, indexes, style, doc_.ZoomFactor, pixelsPerInch);
  Record("Format Labels", std::move(before));
  for (ObjectId id : ids) emit objectEdited(id);
}

void DocumentModel::SetLineStyle(const std::vector<ObjectId>& lines, const LineStyle& style) {
  const auto [indexes, ids] = OfKind(objects_, lines, ObjectKind::Line);
  std::optional<HistoryState> before = Before();
  ApplyLineStyle(doc_.Lines, indexes, style);
  // The new style may affect how a line is painted, so each line is settled again before the step
  // is recorded.
  for (int i : indexes) KeepPaintedLine(doc_.Lines[static_cast<size_t>(i)]);
  Record("Format Lines", std::move(before));
  for (ObjectId id : ids) emit objectEdited(id);
}
