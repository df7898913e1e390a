/*
 * Moves the event table between the document and a file on disk. Import reads the file under a
 * size limit, picks the reader by suffix and passes spreadsheet rows on only once they have all
 * parsed; other text goes to the model to parse. Export builds the whole text in memory before any
 * writing starts. Both return nothing on success and the user's message on failure.
 */
#include "editor/TableFile.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include "core/Cp1252.h"
#include "editor/DocumentModel.h"
#include "editor/FileName.h"
#include "editor/FileRead.h"
#include "editor/SafeFile.h"
#include "table/SpreadsheetText.h"
#include "table/TableText.h"

QString LineFailureText(const TableTextError& error) {
  // The reason goes in last, so a "%1" quoted in it is not taken for a placeholder.
  return QStringLiteral("Line %1: %2").arg(error.Line).arg(QString::fromStdString(Cp1252ToUtf8(error.Reason)));
}

QString TableFileFailure::Text() const { return Detail.isEmpty() ? Message : Message + QLatin1Char('\n') + Detail; }

std::optional<TableFileFailure> ImportTableFile(DocumentModel& model, const QString& chosen, bool distinctColors,
                                                std::size_t* replaced) {
  const QString path = AbsoluteFileName(chosen);
  const QString failure = QStringLiteral("Cannot open file ") + QDir::toNativeSeparators(path);
  // The file is read and checked whole before the table is touched.
  const FileReadResult read = ReadRegularFile(path, static_cast<qint64>(kMaxTableFileBytes));
  if (!read.Bytes) return TableFileFailure{failure, read.Error};
  const QByteArray& data = *read.Bytes;
  // A view, not a copy: read owns the bytes and has to outlive it.
  const std::string_view bytes(data.constData(), static_cast<size_t>(data.size()));
  std::optional<TableTextError> err;
  // Counted apart: a refused file replaces nothing.
  std::size_t lost = 0;
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QStringLiteral("csv") || suffix == QStringLiteral("tsv")) {
    EventTable rows;
    // A .tsv fixes the tab as separator; a .csv passes none and leaves the choice to the reader.
    err = ImportSpreadsheetRows(rows, TableFileToCp1252(bytes, &lost), model.Doc().Clock.Scale,
                                suffix == QStringLiteral("tsv") ? std::optional<char>('\t') : std::nullopt,
                                distinctColors);
    if (!err) model.ImportTable(std::move(rows));
  } else {
    err = model.ImportRows(bytes, &lost);
  }
  if (err) return TableFileFailure{failure, LineFailureText(*err)};
  // Added, not assigned, so one counter can run over several imports.
  if (replaced) *replaced += lost;
  return std::nullopt;
}

std::optional<QString> ExportTableFile(const EventTable& table, const QString& path) {
  const bool spreadsheet = QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0;
  const std::string text = spreadsheet ? SpreadsheetFileText(table) : TableFileText(table);
  const FileWriteResult written =
      WriteFileSafely(path, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  if (!written)
    return QStringLiteral("Cannot write file ") + QDir::toNativeSeparators(AbsoluteFileName(path)) +
           QStringLiteral("\n") + written.Error;
  return std::nullopt;
}
