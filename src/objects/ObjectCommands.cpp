// Delete, Undelete, Select All and the Edit menu's enabling.
#include "objects/ObjectCommands.h"

#include <algorithm>

namespace {

// The reserve: the objects hidden before this deletion.
std::vector<ObjectId> Hidden(std::span<const ObjectState> objects) {
  std::vector<ObjectId> out;
  for (const ObjectState& o : objects)
    if (!o.Visible) out.push_back(o.Id);
  return out;
}

// Scans from the front and returns a pointer into the caller's span, so it lasts only as long as
// that storage; an id that names no object gives null.
const ObjectState* Find(std::span<const ObjectState> objects, ObjectId id) {
  auto it = std::find_if(objects.begin(), objects.end(), [&](const ObjectState& o) { return o.Id == id; });
  return it == objects.end() ? nullptr : &*it;
}

}  // namespace

CommandOutcome DeleteSelection(std::span<const ObjectState> objects, std::span<const ObjectId> selectionList,
                               ObjectId handleOwner) {
  // The handle owner stands in only when the list is empty and the id is really on the page.
  // Otherwise the code goes on below, where an empty list still frees the reserve and hides
  // nothing.
  if (selectionList.empty() && Find(objects, handleOwner)) return DeleteTarget(objects, selectionList, handleOwner);
  CommandOutcome out;
  out.SetsModified = true;
  // Read from the states before this deletion, so what is hidden now waits for the next Delete.
  // With A selected and B already hidden, this call hides A and frees B; a second one frees A.
  out.Freed = Hidden(objects);
  // The list is walked from its end, so Changed holds the last selected object first. Ids no
  // longer on the page are skipped.
  for (auto it = selectionList.rbegin(); it != selectionList.rend(); ++it)
    if (const ObjectState* o = Find(objects, *it)) out.Changed.push_back({o->Id, o->Kind, kTagDeleted, false});
  return out;
}

CommandOutcome DeleteTarget(std::span<const ObjectState> objects, std::span<const ObjectId> selectionList,
                            ObjectId target) {
  CommandOutcome out;
  // Not marking the document would let the deletion be lost without a
  // question at closing.
  out.SetsModified = true;
  out.HideHandles = true;
  out.Freed = Hidden(objects);
  const ObjectState* t = Find(objects, target);
  if (t) out.Changed.push_back({t->Id, t->Kind, kTagDeleted, false});
  for (ObjectId id : selectionList) {
    // A listed target keeps its deletion mark: with Tag 0 it would count as
    // a label to show again at the end of the next move.
    if (id == target) continue;
    // Visible is passed through because ApplyOutcome writes both fields; a fixed true here would
    // show a hidden object again.
    if (const ObjectState* o = Find(objects, id)) out.Changed.push_back({o->Id, o->Kind, kTagPlain, o->Visible});
  }
  return out;
}

CommandOutcome Undelete(std::span<const ObjectState> objects, std::span<const ObjectId> selectionList) {
  CommandOutcome out;
  out.SetsModified = true;
  // ApplyOutcome returns this list as the new selection, so leaving it empty would drop the
  // selection.
  out.SelectionList.assign(selectionList.begin(), selectionList.end());
  for (const ObjectState& o : objects)
    if (!o.Visible) out.Changed.push_back({o.Id, o.Kind, kTagPlain, true});
  return out;
}

CommandOutcome SelectAll(std::span<const ObjectState> objects, std::span<const ObjectId> selectionList) {
  CommandOutcome out;
  out.SetsModified = true;
  if (objects.empty()) {
    out.ShowNothingToSelect = true;
    out.SelectionList.assign(selectionList.begin(), selectionList.end());
    return out;
  }
  out.HideHandles = true;
  for (const ObjectState& o : objects) {
    // Hidden objects keep their deletion tag and stay out of the list, so Undelete can still bring
    // them back.
    if (!o.Visible) continue;
    out.Changed.push_back({o.Id, o.Kind, kTagMultiSelected, true});
    out.SelectionList.push_back(o.Id);
  }
  return out;
}

EditMenuState EditMenuEnabling(std::span<const ObjectState> objects, std::span<const ObjectId> selectionList,
                               ObjectId handleOwner) {
  EditMenuState s;
  s.Undelete = std::any_of(objects.begin(), objects.end(), [](const ObjectState& o) { return !o.Visible; });
  s.SelectAll = std::any_of(objects.begin(), objects.end(), [](const ObjectState& o) { return o.Visible; });
  // Follows the same two cases as DeleteSelection: something listed, or a handle owner that is
  // found on the page.
  s.Delete = !selectionList.empty() || Find(objects, handleOwner);
  return s;
}

std::vector<ObjectId> ApplyOutcome(std::vector<ObjectState>& objects, const CommandOutcome& outcome) {
  for (const ObjectState& c : outcome.Changed) {
    auto it = std::find_if(objects.begin(), objects.end(), [&](const ObjectState& o) { return o.Id == c.Id; });
    if (it != objects.end()) it->Tag = c.Tag, it->Visible = c.Visible;
  }
  // Removal comes after the changes, so an object in both lists, such as a hidden one deleted
  // again, ends up removed. Matching by id keeps this correct while erasing shifts positions.
  for (ObjectId freed : outcome.Freed) std::erase_if(objects, [&](const ObjectState& o) { return o.Id == freed; });
  return outcome.SelectionList;
}
