#pragma once
// The file halves of Import Calendar, shared by the table window and the
// command line: the file read and parsed, then one day of it put in the
// table's place.
#include <QString>
#include <optional>

#include "editor/CalendarFile.h"
#include "editor/TableFile.h"

class DocumentModel;

// The file's events, or the failure: "Cannot open file PATH" and why.
std::optional<CalendarFile> ReadCalendarFile(const QString& path, TableFileFailure& failure);
// The table replaced by the rows of one day of the file (read names what
// was read and skipped); a failure leaves the table as it was.
std::optional<TableFileFailure> ImportCalendarDay(DocumentModel& model, const CalendarFile& file, const QString& path,
                                                  QDate day, QTime from, bool distinctColors, const QTimeZone& local,
                                                  CalendarDay& read);
