// Delete, Undelete, Select All and the Edit menu's enabling.
#include "objects/ObjectCommands.h"

#include <algorithm>

namespace {

// The reserve: the objects hidden before this deletion, highest index first.
std::vector<int> HiddenHighestFirst(std::span<const ObjectState> objects) {
  std::vector<int> out;
  for (const ObjectState& o : objects)
    if (!o.Visible) out.push_back(o.Index);
  std::sort(out.begin(), out.end(), std::greater<int>());
  return out;
}

const ObjectState* Find(std::span<const ObjectState> objects, int index) {
  auto it = std::find_if(objects.begin(), objects.end(), [&](const ObjectState& o) { return o.Index == index; });
  return it == objects.end() ? nullptr : &*it;
}

}  // namespace

CommandOutcome DeleteSelection(std::span<const ObjectState> objects, std::span<const int> selectionList,
                               int handleOwner) {
  if (selectionList.empty() && Find(objects, handleOwner)) return DeleteTarget(objects, selectionList, handleOwner);
  CommandOutcome out;
  out.SetsModified = true;
  out.Freed = HiddenHighestFirst(objects);
  for (auto it = selectionList.rbegin(); it != selectionList.rend(); ++it)
    if (const ObjectState* o = Find(objects, *it)) out.Changed.push_back({o->Index, o->Kind, kTagDeleted, false});
  return out;
}

CommandOutcome DeleteTarget(std::span<const ObjectState> objects, std::span<const int> selectionList, int target) {
  CommandOutcome out;
  // Not marking the document would let the deletion be lost without a
  // question at closing.
  out.SetsModified = true;
  out.HideHandles = true;
  out.Freed = HiddenHighestFirst(objects);
  const ObjectState* t = Find(objects, target);
  if (t) out.Changed.push_back({t->Index, t->Kind, kTagDeleted, false});
  for (int index : selectionList) {
    // A listed target keeps its deletion mark: with Tag 0 it would count as
    // a label to show again at the end of the next move.
    if (index == target) continue;
    if (const ObjectState* o = Find(objects, index)) out.Changed.push_back({o->Index, o->Kind, kTagPlain, o->Visible});
  }
  return out;
}

CommandOutcome Undelete(std::span<const ObjectState> objects, std::span<const int> selectionList) {
  CommandOutcome out;
  out.SetsModified = true;
  out.SelectionList.assign(selectionList.begin(), selectionList.end());
  for (const ObjectState& o : objects)
    if (!o.Visible) out.Changed.push_back({o.Index, o.Kind, kTagPlain, true});
  return out;
}

CommandOutcome SelectAll(std::span<const ObjectState> objects, std::span<const int> selectionList) {
  CommandOutcome out;
  out.SetsModified = true;
  if (objects.empty()) {
    out.ShowNothingToSelect = true;
    out.SelectionList.assign(selectionList.begin(), selectionList.end());
    return out;
  }
  out.HideHandles = true;
  for (const ObjectState& o : objects) {
    if (!o.Visible) continue;
    out.Changed.push_back({o.Index, o.Kind, kTagMultiSelected, true});
    out.SelectionList.push_back(o.Index);
  }
  return out;
}

EditMenuState EditMenuEnabling(std::span<const ObjectState> objects, std::span<const int> selectionList,
                               int handleOwner) {
  EditMenuState s;
  s.Undelete = std::any_of(objects.begin(), objects.end(), [](const ObjectState& o) { return !o.Visible; });
  s.SelectAll = std::any_of(objects.begin(), objects.end(), [](const ObjectState& o) { return o.Visible; });
  s.Delete = !selectionList.empty() || Find(objects, handleOwner);
  return s;
}

std::vector<int> ApplyOutcome(std::vector<ObjectState>& objects, const CommandOutcome& outcome) {
  for (const ObjectState& c : outcome.Changed) {
    auto it = std::find_if(objects.begin(), objects.end(), [&](const ObjectState& o) { return o.Index == c.Index; });
    if (it != objects.end()) it->Tag = c.Tag, it->Visible = c.Visible;
  }
  for (int freed : outcome.Freed) {
    std::erase_if(objects, [&](const ObjectState& o) { return o.Index == freed; });
    for (ObjectState& o : objects)
      if (o.Index > freed) --o.Index;
  }
  return outcome.SelectionList;
}
