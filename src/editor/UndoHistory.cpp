/*
 * Keeps whole document states in two stacks, newest step at the back, and moves between them by
 * exchanging the current state for a stored one. Each state has an id: currentId_ names the one on
 * show and savedId_ the one in the file, and comparing them through the steps tells whether
 * anything needs saving. bytes_ is the sum over both stacks, so whatever adds or removes a step
 * must adjust it.
 */
#include "editor/UndoHistory.h"

#include <algorithm>
#include <unordered_set>

namespace {
// Counts heap bytes only: a capacity up to 15 is taken to lie inside the string object, which
// sizeof covers. A capacity of 31 costs 32 with the terminator.
std::size_t TextBytes(const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; }

std::size_t LabelBytes(const LabelRecord& r) {
  std::size_t n = sizeof r + TextBytes(r.Name) + TextBytes(r.Hint) + TextBytes(r.ImeName) + TextBytes(r.PopupMenu) +
                  TextBytes(r.Font.Name) + r.Lines.capacity() * sizeof(std::string);
  for (const std::string& line : r.Lines) n += TextBytes(line);
  return n;
}

std::size_t PictureBytes(const PictureRecord& r) {
  return sizeof r + TextBytes(r.Name) + TextBytes(r.Hint) + TextBytes(r.PopupMenu);
}

std::size_t LineBytes(const LineRecord& r) {
  return sizeof r + TextBytes(r.Name) + TextBytes(r.Hint) + TextBytes(r.PopUpMenu);
}
}  // namespace

std::size_t DocumentFootprint(const Document& doc, const Document& reference) {
  std::size_t n = sizeof doc;
  for (int row = 1; row <= kEventRowCount; ++row) {
    const EventRow& r = doc.Table.Row(row);
    n += TextBytes(r.Start.str()) + TextBytes(r.Stop.str()) + TextBytes(r.Event.str());
  }
  for (const LabelRecord& r : doc.Labels) n += LabelBytes(r);
  for (const LineRecord& r : doc.Lines) n += LineBytes(r);
  std::unordered_set<const void*> shared;
  // Buffers are matched by identity, not content. If a change deletes a 5 MB picture, the document
  // before it is charged those 5 MB, because the one after no longer holds them.
  for (const PictureRecord& r : reference.Pictures) shared.insert(r.Picture.Data.Identity());
  for (const PictureRecord& r : doc.Pictures) {
    n += PictureBytes(r);
    if (!shared.contains(r.Picture.Data.Identity())) n += r.Picture.Data.size();
  }
  return n;
}

std::size_t StateFootprint(const HistoryState& state, const Document& reference) {
  const ObjectEntries& o = state.Objects;
  return DocumentFootprint(state.Doc, reference) +
         (o.Labels.capacity() + o.Pictures.capacity() + o.Lines.capacity()) * sizeof(ObjectEntry);
}

bool UndoHistory::Joins(const std::string& mergeKey) const {
  return joinable_ && !mergeKey.empty() && mergeKey == joinKey_ && !undo_.empty();
}

void UndoHistory::Record(std::string name, std::optional<HistoryState> before, const Document& after, bool marks,
                         std::string mergeKey) {
  // A new change cuts off the undone steps, joined or not.
  for (const Step& s : redo_) bytes_ -= s.Bytes;
  redo_.clear();
  const std::uint64_t id = ++lastId_;
  if (Joins(mergeKey)) {
    Step& top = undo_.back();
    if (top.State.Doc == after) {
      // The keystrokes have brought the text back as it was (typed, then
      // erased): nothing is left to take back.
      bytes_ -= top.Bytes;
      // Taking the old id back lets a document saved in that state count as unchanged again.
      currentId_ = top.StateId;
      undo_.pop_back();
      joinable_ = false;
      return;
    }
    top.Marks = top.Marks || marks;
    // The step keeps the state from before its first keystroke; only the current state gets a new
    // id.
    currentId_ = id;
    return;
  }
  if (!before) return;  // a caller's bug: a step of its own needs the document before it
  Step s{std::move(name), std::move(*before), currentId_, marks, 0};
  // Measured after the move, since the step now owns the state.
  s.Bytes = StateFootprint(s.State, after);
  bytes_ += s.Bytes;
  undo_.push_back(std::move(s));
  currentId_ = id;
  joinable_ = !mergeKey.empty();
  joinKey_ = std::move(mergeKey);
  Trim();
}

void UndoHistory::Trim() {
  // The oldest steps go first. Redo is already empty here, so bytes_ covers undo steps alone.
  auto drop = [this] {
    bytes_ -= undo_.front().Bytes;
    undo_.pop_front();
  };
  while (undo_.size() > kMaxSteps) drop();
  while (bytes_ > kMaxBytes && undo_.size() > 1) drop();
}

const std::string& UndoHistory::NoName() {
  static const std::string none;
  return none;
}

const std::string& UndoHistory::UndoName() const { return undo_.empty() ? NoName() : undo_.back().Name; }
const std::string& UndoHistory::RedoName() const { return redo_.empty() ? NoName() : redo_.back().Name; }

// The ids change places along with the states. After Clear gives id 1 and a change id 2, Undo
// makes 1 current and stores 2 in the redo step, and Redo reverses that. The source stack must not
// be empty.
template <typename From, typename To>
HistoryState UndoHistory::Cross(From& from, To& to, HistoryState current) {
  Step s = std::move(from.back());
  from.pop_back();
  bytes_ -= s.Bytes;
  Step back{s.Name, std::move(current), currentId_, s.Marks, 0};
  // The document about to be shown is the new reference for what is shared.
  back.Bytes = StateFootprint(back.State, s.State.Doc);
  bytes_ += back.Bytes;
  to.push_back(std::move(back));
  currentId_ = s.StateId;
  joinable_ = false;
  return std::move(s.State);
}

HistoryState UndoHistory::Undo(HistoryState current) { return Cross(undo_, redo_, std::move(current)); }

HistoryState UndoHistory::Redo(HistoryState current) { return Cross(redo_, undo_, std::move(current)); }

void UndoHistory::MarkSaved() {
  savedId_ = currentId_;
  // Without this, further typing would join the older step and no step would hold the saved id.
  joinable_ = false;
}

bool UndoHistory::ChangedSinceSave() const {
  if (savedId_ == currentId_) return false;
  // The saved state lies behind: the steps from it up to now.
  bool marks = false;
  // A step's mark is added before its id is compared, because the step itself leads away from that
  // state. With only an unmarked step since the save, the answer is false.
  for (auto s = undo_.rbegin(); s != undo_.rend(); ++s) {
    marks = marks || s->Marks;
    if (s->StateId == savedId_) return marks;
  }
  // ... or ahead, among the steps undone.
  marks = false;
  for (auto s = redo_.rbegin(); s != redo_.rend(); ++s) {
    marks = marks || s->Marks;
    if (s->StateId == savedId_) return marks;
  }
  // The saved state was trimmed away or cut off with the redo steps.
  return true;
}

void UndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
  bytes_ = 0;
  // Ids are never reused, so no earlier state can pass for the saved one.
  currentId_ = savedId_ = ++lastId_;
  joinable_ = false;
}

// The document on show is not among these; the caller has to change it separately. Ids stay, so
// such a change does not count as unsaved.
void UndoHistory::ForEachDocument(const std::function<void(Document&)>& f) {
  for (Step& s : undo_) f(s.State.Doc);
  for (Step& s : redo_) f(s.State.Doc);
}
