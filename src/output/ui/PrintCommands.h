#pragma once
// The two print commands: File > Print of the page in the main window, and
// Print Selection of the table window's rows.
class QWidget;
struct WindowContext;

// The printed page: the printer's orientation from the page settings, the
// print dialog, then the page at the printer's resolution measured from the
// paper's edge. Printer errors go to the error box; a started job is always
// ended.
void PrintPage(WindowContext& ctx, QWidget* parent);

// The listing of rows top to bottom (inclusive) in a fixed-pitch face.
void PrintTableRows(WindowContext& ctx, QWidget* parent, int top, int bottom);
