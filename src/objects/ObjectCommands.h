#pragma once
// The object commands as rules over the page's objects (id, kind, Tag,
// Visible): the two-stage Delete (a deleted object is hidden with
// Tag 3 and freed by the next Delete), Undelete, Select All and the Edit
// menu's enabling. Each command returns what changes; ApplyOutcome carries it
// out on such a list, as the window does on the document's objects.
#include <span>
#include <vector>

#include "objects/ObjectGeometry.h"

struct ObjectState {
  ObjectId Id = kNoObject;
  ObjectKind Kind = ObjectKind::Label;
  int Tag = kTagPlain;
  bool Visible = true;
  friend bool operator==(const ObjectState&, const ObjectState&) = default;
};

struct CommandOutcome {
  std::vector<ObjectState> Changed;     // new Tag and Visible, in the order they are set
  std::vector<ObjectId> Freed;          // the objects hidden before, in page order
  std::vector<ObjectId> SelectionList;  // the list afterwards
  bool HideHandles = false;
  bool SetsModified = false;
  bool ShowNothingToSelect = false;  // "No labels, bitmaps or lines to select."
};

constexpr const char* kNothingToSelectMessage = "No labels, bitmaps or lines to select.";

// Delete from the Edit menu or the Delete key: the listed objects are hidden
// with Tag 3, the objects hidden before are freed, the list is emptied. With
// nothing listed, the object that shows the handles (handleOwner, kNoObject
// none) is the one deleted, as from its popup menu.
CommandOutcome DeleteSelection(std::span<const ObjectState> objects, std::span<const ObjectId> selectionList,
                               ObjectId handleOwner = kNoObject);

// Delete from an object's popup menu: the target is hidden with Tag 3, the
// handles hidden, the listed objects lose their marks, the objects hidden
// before are freed. It marks the document modified as the menu Delete does.
CommandOutcome DeleteTarget(std::span<const ObjectState> objects, std::span<const ObjectId> selectionList,
                            ObjectId target);

// Every hidden object is shown again with Tag 0; the list stays.
CommandOutcome Undelete(std::span<const ObjectState> objects, std::span<const ObjectId> selectionList);

// Every visible object gets Tag 1 and the list, in page order. With no
// object at all, only the message; with only hidden ones, an empty list.
CommandOutcome SelectAll(std::span<const ObjectState> objects, std::span<const ObjectId> selectionList);

struct EditMenuState {
  bool Undelete = true;
  bool Delete = true;
  bool SelectAll = true;
  friend bool operator==(const EditMenuState&, const EditMenuState&) = default;
};
EditMenuState EditMenuEnabling(std::span<const ObjectState> objects, std::span<const ObjectId> selectionList,
                               ObjectId handleOwner = kNoObject);

// Carries the outcome out on the list: sets the changed Tags and Visible
// flags and removes the freed objects; the others keep their ids. Returns
// the new selection list.
std::vector<ObjectId> ApplyOutcome(std::vector<ObjectState>& objects, const CommandOutcome& outcome);
