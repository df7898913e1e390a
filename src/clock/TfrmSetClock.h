#pragma once
// The Format Clock dialog. Its controls are the one authoritative copy of the
// clock settings; the apply step copies them to the clock face.
#include <QDialog>

#include "app/Workspace.h"
#include "clock/ClockSettings.h"

class TfrmSetClock : public QDialog {
  Q_OBJECT
 public:
  TfrmSetClock(Workspace& ws, QWidget* parent = nullptr);

  // The settings as the controls hold them now.
  ClockSettings Fields() const;
  // Puts settings into the controls (stored defaults, a loaded document);
  // placement buttons run their enabling rule as a click does.
  void SetFields(const ClockSettings& s);
  bool Is24HourChecked() const;

  // Shows the dialog modally through the Dialogs seam (the Format menu's
  // command).
  void Execute();

  // OK's action, also run after a document load.
  void ApplyClockSettings();

 private:
  Workspace& ws_;
  ClockSettings fields_;
};
