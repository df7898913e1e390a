/*
 * Puts one day of an iCalendar file into the document's event table. ReadCalendarFile reads and
 * parses the file; its result then goes to ImportCalendarDay, which extracts the day, builds rows
 * from it and hands them to the model.
 */
#include "editor/CalendarImport.h"

#include <QDir>
#include <QFileInfo>

#include "editor/DocumentModel.h"
#include "editor/FileRead.h"

namespace {
QString CannotOpen(const QString& path) {
  return QStringLiteral("Cannot open file ") + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}
}  // namespace

std::optional<CalendarFile> ReadCalendarFile(const QString& path, TableFileFailure& failure) {
  const FileReadResult read = ReadRegularFile(QFileInfo(path).absoluteFilePath(), kMaxCalendarFileBytes);
  if (!read.Bytes) {
    failure = {CannotOpen(path), read.Error};
    return std::nullopt;
  }
  QString error;
  std::optional<CalendarFile> f = CalendarFile::Parse(*read.Bytes, error);
  if (!f) failure = {CannotOpen(path), error};
  return f;
}

std::optional<TableFileFailure> ImportCalendarDay(DocumentModel& model, const CalendarFile& file, const QString& path,
                                                  QDate day, QTime from, bool distinctColors, const QTimeZone& local,
                                                  CalendarDay& read) {
  // The same scale sets the span of the day that is read and the way the rows are built, so both
  // fit the open document's dial.
  const TimeScale scale = model.Doc().Clock.Scale;
  read = file.Day(day, scale, from, local);
  if (!read.Error.isEmpty()) return TableFileFailure{CannotOpen(path), read.Error};
  // The rows are built apart from the document, so a refusal returns before the model is touched.
  EventTable rows;
  if (const auto reason = CalendarTable(read.Events, scale, distinctColors, rows))
    return TableFileFailure{CannotOpen(path), QString::fromStdString(*reason)};
  model.ImportTable(std::move(rows));
  return std::nullopt;
}
