// Delete, Undelete, Select All and the Edit menu's enabling on the page.
#include "editor/DocumentModel.h"
#include "objects/PageObjects.h"
#include "objects/ui/TfrmClock.h"
#include "platform/Dialogs.h"

void TfrmClock::RunCommand(const CommandOutcome& outcome) {
  if (outcome.HideHandles) HideHandles();
  SelectionList = outcome.SelectionList;
  ctx_.model.ApplyObjectCommand(outcome);
  if (outcome.ShowNothingToSelect && ctx_.services.dialogs)
    ctx_.services.dialogs->MessageBox(this, QString::fromLatin1(kNothingToSelectMessage), QStringLiteral("Sektorix"),
                                      MsgIcon::Warning, MsgButtons::Ok);
}

void TfrmClock::mniDeleteClick() {
  const int owner = handleOwner_;
  HideHandles();
  RunCommand(DeleteSelection(ObjectStatesOf(Doc()), SelectionList, owner));
}

bool TfrmClock::HasDeletableSelection() const { return !SelectionList.empty() || handleOwner_ >= 0; }

void TfrmClock::DeletePopupTarget() {
  RunCommand(DeleteTarget(ObjectStatesOf(Doc()), SelectionList, PopupTarget));
  PopupTarget = -1;
}

void TfrmClock::EditPopupTarget() {
  const int target = PopupTarget;
  PopupTarget = -1;
  const std::optional<ObjectRef> ref = RefOf(Doc(), target);
  if (!ref) return;
  switch (ref->Kind) {
    case ObjectKind::Label: ctx_.shell.EditLabelProperties(ref->Index); break;
    case ObjectKind::Line: ctx_.shell.EditLineProperties(ref->Index); break;
    case ObjectKind::Picture:
      // The box takes the new image's size; handles already on it follow.
      ctx_.shell.ReplacePictureFromFile(ref->Index);
      if (HandleOwner() == target) ShowHandles(target);
      break;
  }
}

void TfrmClock::mniUndeleteClick() { RunCommand(Undelete(ObjectStatesOf(Doc()), SelectionList)); }

void TfrmClock::mniSelectAllClick() { RunCommand(SelectAll(ObjectStatesOf(Doc()), SelectionList)); }

EditMenuState TfrmClock::EditMenu() const {
  return EditMenuEnabling(ObjectStatesOf(Doc()), SelectionList, handleOwner_);
}
