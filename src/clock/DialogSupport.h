#pragma once
// What the program's dialogs share: help context numbers on a dialog and its
// controls (F1 opens the topic of the focused control, or of the nearest
// parent that has one), and their place in the middle of the screen.
class QWidget;
class HelpViewer;

void SetHelpContext(QWidget* widget, int helpContext);
// 0 when neither the widget nor any parent carries one.
int HelpContextOf(const QWidget* widget);
// Shows the help for the focused control inside `dialog`; false when there is
// no viewer or no context.
bool ShowFocusHelp(QWidget* dialog, HelpViewer* help);

// Moves a window to the middle of the screen it is on.
void CenterOnScreen(QWidget* window);
