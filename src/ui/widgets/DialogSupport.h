#pragma once
// What the program's dialogs share: their keys, help context numbers on a
// dialog and its controls (F1 opens the topic of the focused control, or of
// the nearest parent that has one), and their place in the middle of the
// screen.
#include <QDialog>

#include "platform/ContextHelp.h"

class QKeyEvent;
class QWidget;
class HelpViewer;

// The base of every dialog of the program. Enter (either key) on a focused
// push button runs that button, whether or not it is auto-default; Enter
// anywhere else runs the default button, as QDialog does. Each showing starts
// with the focus on the first field of the Tab order (the default button
// where there is no field), never on the button that closed it last time, so
// that Enter is OK until the user moves on.
class TDialog : public QDialog {
  Q_OBJECT
 public:
  using QDialog::QDialog;

  // The control each showing starts from.
  QWidget* FirstField() const;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// Shows the help for the focused control inside `dialog`; false when there is
// no viewer or no context.
bool ShowFocusHelp(QWidget* dialog, HelpViewer* help);

// Moves a window to the middle of the screen it is on.
void CenterOnScreen(QWidget* window);
