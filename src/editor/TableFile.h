#pragma once
// The file halves of Import Table and Export Table, shared by the table
// window and the command line: a failure's message-box text and, for the
// command line, what went wrong, or nothing. Import replaces the table only
// from a file whose every line reads (anything else leaves it as it was);
// Export writes every non-empty row and leaves an existing file as it was
// when the write fails.
//
// A file ending in .csv or .tsv is read as spreadsheet text, any other as
// table text; rows without colours get distinct ones when distinctColors
// holds.
#include <QString>
#include <cstddef>
#include <optional>

class DocumentModel;
class EventTable;
struct TableTextError;

struct TableFileFailure {
  QString Message;  // "Cannot open file /path/week.txt"
  QString Detail;   // "Line 3: '25:00' is not a time", or why the file could not be read
  // The message with the detail on a second line.
  QString Text() const;
};
// replaced, when given, grows by the characters of the file that the
// document cannot hold and that became "?".
std::optional<TableFileFailure> ImportTableFile(DocumentModel& model, const QString& path, bool distinctColors = false,
                                                std::size_t* replaced = nullptr);
// "Line 3: '25:00' is not a time".
QString LineFailureText(const TableTextError& error);
// A file ending in .csv is written as spreadsheet text (SpreadsheetFileText).
std::optional<QString> ExportTableFile(const EventTable& table, const QString& path);
