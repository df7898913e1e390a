#pragma once
// The table window's File and Edit commands: rows through the clipboard and
// through fixed-column text files. Each acts on the table window's rows,
// redraws the clock and repaints the grid as the command requires.
#include <QString>
#include <optional>
#include <string>

#include "ui/Workspace.h"

class EventTable;

// Cut, Copy and Delete act on the selected block of rows; Paste inserts at
// the current row.
void TableCut(Workspace& ws);
void TableCopy(Workspace& ws);
void TablePaste(Workspace& ws);
void TableDelete(Workspace& ws, const std::string& stepName = "Delete");
// True when the clipboard holds text (the Paste item's enabling).
bool TablePasteAvailable(Workspace& ws);

void TableImport(Workspace& ws);
// File > Import Calendar: a calendar file, then the day (and the dial's
// start) in the Import Calendar dialog; the day's events replace the table.
void TableImportCalendar(Workspace& ws);
void TableExport(Workspace& ws);
