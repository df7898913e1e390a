#pragma once
// The table window's File and Edit commands: rows through the clipboard and
// through fixed-column text files. Each acts on the table window's rows,
// redraws the clock and repaints the grid as the command requires.
#include <QString>
#include <optional>

#include "app/Workspace.h"

class EventTable;
struct TableTextError;

// Cut, Copy and Delete act on the selected block of rows; Paste inserts at
// the current row.
void TableCut(Workspace& ws);
void TableCopy(Workspace& ws);
void TablePaste(Workspace& ws);
void TableDelete(Workspace& ws);
// True when the clipboard holds text (the Paste item's enabling).
bool TablePasteAvailable(Workspace& ws);

void TableImport(Workspace& ws);
void TableExport(Workspace& ws);

// The file halves of Import and Export, shared with the command line: a
// failure's message-box text and, for the command line, what went wrong, or
// nothing. Import replaces the table only from a file whose every line reads
// (anything else leaves it as it was); Export writes every non-empty row and
// leaves an existing file as it was when the write fails.
//
// A file ending in .csv or .tsv is read as spreadsheet text, any other as
// table text; rows without colours get distinct ones when distinctColors
// holds.
struct TableFileFailure {
  QString Message;  // "Cannot open file /path/week.txt"
  QString Detail;   // "Line 3: '25:00' is not a time", or why the file could not be read
  // The message with the detail on a second line.
  QString Text() const;
};
std::optional<TableFileFailure> ImportTableFile(DocumentModel& model, const QString& path, bool distinctColors = false);
// "Line 3: '25:00' is not a time".
QString LineFailureText(const TableTextError& error);
std::optional<QString> ExportTableFile(const EventTable& table, const QString& path);
