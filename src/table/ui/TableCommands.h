#pragma once
// The table window's File and Edit commands: rows through the clipboard and
// through fixed-column text files. Each acts on the table window's rows,
// redraws the clock and repaints the grid as the command requires.
#include <QString>
#include <optional>
#include <string>

class EventTable;
class TfrmGrid;

// Cut, Copy and Delete act on the selected block of rows; Paste inserts at
// the current row.
void TableCut(TfrmGrid& grid);
void TableCopy(TfrmGrid& grid);
void TablePaste(TfrmGrid& grid);
void TableDelete(TfrmGrid& grid, const std::string& stepName = "Delete");
// True when the clipboard holds text (the Paste item's enabling).
bool TablePasteAvailable(TfrmGrid& grid);

void TableImport(TfrmGrid& grid);
// File > Import Calendar: a calendar file, then the day (and the dial's
// start) in the Import Calendar dialog; the day's events replace the table.
void TableImportCalendar(TfrmGrid& grid);
void TableExport(TfrmGrid& grid);
