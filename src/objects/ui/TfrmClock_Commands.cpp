// Delete, Undelete, Select All and the Edit menu's enabling on the page.
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "objects/PageObjects.h"
#include "objects/ui/TfrmClock.h"
#include "platform/Dialogs.h"

// Carries out an outcome the caller has already worked out, so nothing here decides what changes.
// The message comes last, when selection and document are already up to date; without a dialogs
// service it is skipped.
void TfrmClock::RunCommand(const CommandOutcome& outcome) {
  if (outcome.HideHandles) HideHandles();
  ctx_.state.SetSelection(outcome.SelectionList);
  ctx_.model.ApplyObjectCommand(outcome);
  if (outcome.ShowNothingToSelect && ctx_.services.dialogs)
    ctx_.services.dialogs->MessageBox(this, QString::fromLatin1(kNothingToSelectMessage), QStringLiteral("Sektorix"),
                                      MsgIcon::Warning, MsgButtons::Ok);
}

void TfrmClock::mniDeleteClick() {
  // Read before HideHandles, so DeleteSelection gets the object that had the handles whatever
  // hiding them does to handleOwner_.
  const ObjectId owner = handleOwner_;
  HideHandles();
  RunCommand(DeleteSelection(ctx_.model.ObjectStates(), ctx_.state.Selection(), owner));
}

// An object that merely shows handles counts too, since the selection list can be empty then.
bool TfrmClock::HasDeletableSelection() const { return !ctx_.state.Selection().empty() || handleOwner_ != kNoObject; }

void TfrmClock::DeletePopupTarget() {
  RunCommand(DeleteTarget(ctx_.model.ObjectStates(), ctx_.state.Selection(), PopupTarget));
  // Cleared only after the command, which takes it as its argument.
  PopupTarget = kNoObject;
}

void TfrmClock::EditPopupTarget() {
  const ObjectId target = PopupTarget;
  // Cleared before the lookup and the dialogs, so neither the early return nor an edit leaves an
  // old target behind; the local copy serves from here on.
  PopupTarget = kNoObject;
  const std::optional<ObjectRef> ref = Find(target);
  if (!ref) return;
  switch (ref->Kind) {
    case ObjectKind::Label: ctx_.shell.EditLabelProperties(target); break;
    case ObjectKind::Line: ctx_.shell.EditLineProperties(target); break;
    case ObjectKind::Picture:
      // The box takes the new image's size; handles already on it follow.
      ctx_.shell.ReplacePictureFromFile(target);
      if (HandleOwner() == target) ShowHandles(target);
      break;
  }
}

void TfrmClock::mniUndeleteClick() { RunCommand(Undelete(ctx_.model.ObjectStates(), ctx_.state.Selection())); }

void TfrmClock::mniSelectAllClick() { RunCommand(SelectAll(ctx_.model.ObjectStates(), ctx_.state.Selection())); }

EditMenuState TfrmClock::EditMenu() const {
  return EditMenuEnabling(ctx_.model.ObjectStates(), ctx_.state.Selection(), handleOwner_);
}
