// Ids of the open document's objects and their lookup.
#include "objects/ObjectTable.h"

namespace {
// Reset pairs this order with its counts by position, so it decides which ids a freshly opened
// document's objects get.
constexpr ObjectKind kKinds[] = {ObjectKind::Label, ObjectKind::Picture, ObjectKind::Line};
}

const std::vector<ObjectEntry>& ObjectEntries::Of(ObjectKind kind) const {
  return kind == ObjectKind::Label ? Labels : kind == ObjectKind::Picture ? Pictures : Lines;
}

std::vector<ObjectEntry>& ObjectEntries::Of(ObjectKind kind) {
  return kind == ObjectKind::Label ? Labels : kind == ObjectKind::Picture ? Pictures : Lines;
}

void ObjectTable::Reset(std::size_t labels, std::size_t pictures, std::size_t lines) {
  entries_ = {};
  places_.clear();
  next_ = 0;
  const std::size_t counts[] = {labels, pictures, lines};
  for (int k = 0; k < 3; ++k) {
    entries_.Of(kKinds[k]).reserve(counts[k]);
    for (std::size_t i = 0; i < counts[k]; ++i) Append(kKinds[k]);
  }
}

ObjectId ObjectTable::Append(ObjectKind kind, ChartPart madeBy) {
  std::vector<ObjectEntry>& of = entries_.Of(kind);
  const ObjectId id = next_++;
  of.push_back({id, madeBy});
  // One slot is added for each id given out, so the new slot's position equals the id.
  places_.push_back({kind, static_cast<int>(of.size()) - 1});
  return id;
}

void ObjectTable::Index(ObjectKind kind, std::size_t from) {
  const std::vector<ObjectEntry>& of = entries_.Of(kind);
  for (std::size_t i = from; i < of.size(); ++i)
    places_[static_cast<std::size_t>(of[i].Id)] = {kind, static_cast<int>(i)};
}

void ObjectTable::Keep(ObjectKind kind, const std::vector<bool>& keep) {
  std::vector<ObjectEntry>& of = entries_.Of(kind);
  // The size stands for "nothing dropped yet".
  std::size_t kept = 0, first = of.size();
  for (std::size_t i = 0; i < of.size(); ++i) {
    // Entries past the end of a short keep vector are kept.
    if (i < keep.size() && !keep[i]) {
      // The slot stays, marked empty, so Find reports nothing and the slots of other ids do not
      // shift.
      places_[static_cast<std::size_t>(of[i].Id)].Index = -1;
      if (first == of.size()) first = i;
      continue;
    }
    of[kept++] = of[i];
  }
  of.resize(kept);
  // Only entries behind the first gap have moved. Dropping 1 and 3 of five leaves kept = 3 and
  // first = 1, so indexes 1 and 2 are renewed. If nothing or only the tail was dropped, the loop
  // has nothing to do.
  Index(kind, first < kept ? first : kept);
}

bool ObjectTable::Restore(ObjectEntries entries) {
  if (entries == entries_) return false;
  // Slots are emptied first, so ids that the restored state lacks are no longer found; Index then
  // fills in those present.
  for (ObjectRef& p : places_) p.Index = -1;
  entries_ = std::move(entries);
  // The counter is only raised: with next_ at 7 and a highest restored id of 4, the next object
  // still gets 7.
  for (ObjectKind kind : kKinds)
    for (const ObjectEntry& e : entries_.Of(kind))
      if (e.Id >= next_) next_ = e.Id + 1;
  // Must come before Index, which writes to the slot of each restored id without a bounds check.
  places_.resize(static_cast<std::size_t>(next_), {ObjectKind::Label, -1});
  for (ObjectKind kind : kKinds) Index(kind, 0);
  return true;
}

std::optional<ObjectRef> ObjectTable::Find(ObjectId id) const {
  // The range is tested before the slot is read; an index of -1 marks an id whose object is gone.
  if (id < 0 || static_cast<std::size_t>(id) >= places_.size() || places_[static_cast<std::size_t>(id)].Index < 0)
    return std::nullopt;
  return places_[static_cast<std::size_t>(id)];
}

ObjectId ObjectTable::IdOf(ObjectRef ref) const {
  const std::vector<ObjectEntry>& of = entries_.Of(ref.Kind);
  return ref.Index >= 0 && static_cast<std::size_t>(ref.Index) < of.size() ? of[static_cast<std::size_t>(ref.Index)].Id
                                                                           : kNoObject;
}

ChartPart ObjectTable::MadeBy(ObjectRef ref) const {
  const std::vector<ObjectEntry>& of = entries_.Of(ref.Kind);
  return ref.Index >= 0 && static_cast<std::size_t>(ref.Index) < of.size()
             ? of[static_cast<std::size_t>(ref.Index)].MadeBy
             : ChartPart::None;
}
