#pragma once
// What the program's dialogs share: help context numbers on a dialog and its
// controls (F1 opens the topic of the focused control, or of the nearest
// parent that has one), and their place in the middle of the screen.
#include "platform/ContextHelp.h"

class QWidget;
class HelpViewer;

// Shows the help for the focused control inside `dialog`; false when there is
// no viewer or no context.
bool ShowFocusHelp(QWidget* dialog, HelpViewer* help);

// Moves a window to the middle of the screen it is on.
void CenterOnScreen(QWidget* window);
