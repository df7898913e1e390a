#pragma once
// The editor's own record of each label, picture and line of the open
// document, kept beside the document's records in the same order: its id and
// the chart command that made it. Neither is stored in a file. A loaded
// document's objects get the ids 0, 1, 2... in file order (labels, then
// pictures, then lines); every object made later gets the next unused id, so
// an id is never given twice while the document is open, also across undo.
//
// Finding an object by id is a vector lookup: the page asks for it per object
// per event, with as many as a hundred thousand objects.
#include <cstddef>
#include <optional>
#include <vector>

#include "objects/ChartLabels.h"
#include "objects/ObjectGeometry.h"

// Where an object's record is: its kind and its index in the document's
// vector of that kind.
struct ObjectRef {
  ObjectKind Kind = ObjectKind::Label;
  int Index = 0;
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;
};

struct ObjectEntry {
  ObjectId Id = kNoObject;
  ChartPart MadeBy = ChartPart::None;  // None: the user's own
  friend bool operator==(const ObjectEntry&, const ObjectEntry&) = default;
};

// One entry per record, in the order of Document's Labels, Pictures, Lines.
struct ObjectEntries {
  std::vector<ObjectEntry> Labels;
  std::vector<ObjectEntry> Pictures;
  std::vector<ObjectEntry> Lines;
  const std::vector<ObjectEntry>& Of(ObjectKind kind) const;
  std::vector<ObjectEntry>& Of(ObjectKind kind);
  friend bool operator==(const ObjectEntries&, const ObjectEntries&) = default;
};

class ObjectTable {
 public:
  // A document as opened: ids from 0 in file order, all the user's.
  void Reset(std::size_t labels, std::size_t pictures, std::size_t lines);
  // A new record at the end of its kind: its new id.
  ObjectId Append(ObjectKind kind, ChartPart madeBy = ChartPart::None);
  // Keeps the records of a kind for which keep[index] holds (as the caller
  // compacts the document's records), in one pass.
  void Keep(ObjectKind kind, const std::vector<bool>& keep);
  // The entries of a state of the undo history in place. Ids given out stay
  // given out: an object made after that state gets a new one. False when
  // they are the entries in place already (most steps change no object's
  // id).
  bool Restore(ObjectEntries entries);

  const ObjectEntries& Entries() const { return entries_; }
  std::optional<ObjectRef> Find(ObjectId id) const;
  // The id of the record at ref, or kNoObject.
  ObjectId IdOf(ObjectRef ref) const;
  ChartPart MadeBy(ObjectRef ref) const;

 private:
  void Index(ObjectKind kind, std::size_t from);

  ObjectEntries entries_;
  std::vector<ObjectRef> places_;  // by id; Index -1: the id names no object now
  ObjectId next_ = 0;
};
