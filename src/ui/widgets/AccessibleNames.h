#pragma once
// Names for assistive technology. Most controls of the program stand beside a
// label or inside a titled group instead of carrying a text of their own; a
// screen reader user should hear that same text when the control takes the
// focus.
class QWidget;

// Gives each control of `window` (buttons, lists, spin and text fields, the
// table grid) that has no accessible name its visible caption: the label
// whose buddy it is, the label just left of or above it, the title of its
// group, or its tool tip. Names set by the window itself stay.
void NameControlsForAccessibility(QWidget* window);

// True for the widgets a user operates (and so a screen reader must name).
bool IsAccessibleControl(const QWidget* w);
