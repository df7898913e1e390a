#pragma once
// The undo history of one open document: for every recorded change, the
// whole document as it stood before it (undo) or after it (redo), and the
// change's name for the menu. Whole documents are cheap to keep because a
// copy shares its pictures' bytes (SharedBytes) and the rest is a few dozen
// kilobytes; a step's size is counted without the bytes it shares.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/Document.h"
#include "objects/ObjectTable.h"

// One state the history can go back to: the document, and the id of each
// of its objects and the command that made it (kept beside the document
// while it is open, never stored).
struct HistoryState {
  Document Doc;
  ObjectEntries Objects;
  friend bool operator==(const HistoryState&, const HistoryState&) = default;
};

class UndoHistory {
 public:
  // The history keeps the newest steps: never more than kMaxSteps, and no
  // more than kMaxBytes of documents between them (the newest step always
  // stays). A step of ordinary size — a full table, a few hundred objects,
  // shared pictures: under 100 KiB — fits kMaxSteps many times over, so the
  // byte limit leaves at least kMinSteps unless the steps themselves replace
  // megabytes of pictures each.
  static constexpr std::size_t kMinSteps = 100;
  static constexpr std::size_t kMaxSteps = 1000;
  static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;

  // A change has been made: `before` is the document as it was, `after` as
  // it is now. Marks says whether the change makes the document differ from
  // its file (placing a label does not: choosing its tool did). A change
  // with the same non-empty merge key as the newest step, with nothing
  // recorded, undone or saved in between, joins that step instead (the
  // keystrokes of one cell): then `before` is not needed, and a step whose
  // keystrokes have given back the document it began with goes.
  void Record(std::string name, std::optional<HistoryState> before, const Document& after, bool marks,
              std::string mergeKey = {});
  // True when a change with this key would join the newest step.
  bool Joins(const std::string& mergeKey) const;
  // The next change starts a step of its own.
  void Seal() { joinable_ = false; }

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // The names of the steps Undo and Redo would take back or bring again.
  const std::string& UndoName() const;
  const std::string& RedoName() const;
  std::size_t UndoSteps() const { return undo_.size(); }
  std::size_t RedoSteps() const { return redo_.size(); }
  // Takes the newest step back: `current` is kept for Redo, the document to
  // show instead is returned. Only when CanUndo().
  HistoryState Undo(HistoryState current);
  // Brings the step last undone again. Only when CanRedo().
  HistoryState Redo(HistoryState current);

  // The document as it stands is the one in its file now.
  void MarkSaved();
  // True when the document as it stands differs from the one last saved or
  // opened by a marking step (or the saved one is no longer in the history).
  bool ChangedSinceSave() const;
  // A new history for a new or opened document, which counts as saved.
  void Clear();

  // Every document the history holds, for changes that apply to the whole
  // history (the zoom, which is no step of its own).
  void ForEachDocument(const std::function<void(Document&)>& f);
  // The bytes the steps hold, without what they share with each other.
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Step {
    std::string Name;
    HistoryState State;  // before the change (undo) or after it (redo)
    std::uint64_t StateId = 0;
    bool Marks = true;
    std::size_t Bytes = 0;
  };
  void Trim();
  // Moves the newest step of `from` over to `to`, keeping `current` there.
  template <typename From, typename To>
  HistoryState Cross(From& from, To& to, HistoryState current);
  static const std::string& NoName();

  std::deque<Step> undo_;
  std::vector<Step> redo_;
  std::uint64_t currentId_ = 0;
  std::uint64_t lastId_ = 0;
  std::uint64_t savedId_ = 0;
  bool joinable_ = false;
  std::string joinKey_;
  std::size_t bytes_ = 0;
};

// What a kept document costs beyond what it shares with `reference`: its own
// records and texts, and the bytes of pictures that `reference` does not hold.
std::size_t DocumentFootprint(const Document& doc, const Document& reference);
// The same for a state of the history, with its object entries.
std::size_t StateFootprint(const HistoryState& state, const Document& reference);
