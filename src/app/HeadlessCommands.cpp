#include "app/HeadlessCommands.h"

#include <QString>
#include <cstdio>

#include "app/CommandLine.h"
#include "document/DocumentInfo.h"
#include "document/NewDocument.h"
#include "editor/CalendarImport.h"
#include "editor/DocumentFile.h"
#include "editor/DocumentModel.h"
#include "editor/FileName.h"
#include "editor/TableFile.h"
#include "platform/ChartCommands.h"
#include "platform/HeadlessExport.h"
#include "platform/PageOutput.h"
#include "platform/SettingsStore.h"
#include "table/RowPalette.h"

namespace {
int Fail(const QString& message) {
  // File names in the message keep their bytes.
  std::fprintf(stderr, "sektorix: %s\n", EncodeFileName(message).constData());
  return 1;
}

QString PathOf(const std::string& arg) { return DecodeFileName(QByteArray::fromStdString(arg)); }

// The document a command works on: the one named, or a new one with the
// settings a new document gets at start-up. The user's settings are read,
// never written.
std::optional<Document> StartingDocument(const CommandLine& cl, QString& failure) {
  SettingsStore settings;
  Document fresh = NewDocument(settings);
  if (!cl.Document) return fresh;
  const QString path = AbsoluteFileName(PathOf(*cl.Document));
  DocumentLoad load = LoadDocumentFile(path, fresh);
  if (!load.Error.isEmpty()) {
    failure = QStringLiteral("Cannot open ") + path + QStringLiteral(" (") + load.Error + QStringLiteral(")");
    return std::nullopt;
  }
  return std::move(load.Doc);
}
// --import-table CALENDAR.ics [--day] [--from]: the day's events, and a line
// on stdout of what was read and skipped.
int ImportCalendar(DocumentModel& model, const QString& path, const CommandLine& cl, bool distinct) {
  TableFileFailure failure;
  const std::optional<CalendarFile> file = ReadCalendarFile(path, failure);
  if (!file) return Fail(failure.Text());
  const QTimeZone local = QTimeZone::systemTimeZone();
  const QDate day = cl.Day ? QDate(cl.Day->Year, cl.Day->Month, cl.Day->Day) : file->FirstDay(local);
  if (!day.isValid()) return Fail(QStringLiteral("--day: no such date"));
  const QTime from = QTime(0, 0).addSecs(cl.FromMinute.value_or(0) * 60);
  CalendarDay read;
  if (const auto f = ImportCalendarDay(model, *file, path, day, from, distinct, local, read)) return Fail(f->Text());
  const QString skipped = CalendarSkippedText(read);
  std::printf("%s, %s: %d event%s%s\n", path.toLocal8Bit().constData(),
              day.toString(Qt::ISODate).toLatin1().constData(), static_cast<int>(read.Events.size()),
              read.Events.size() == 1 ? "" : "s",
              skipped.isEmpty() ? "" : (QStringLiteral(", ") + skipped).toLocal8Bit().constData());
  return 0;
}
}  // namespace

int RunInfo(const CommandLine& cl) {
  QString failure;
  const std::optional<Document> doc = StartingDocument(cl, failure);
  if (!doc) return Fail(failure);
  std::fputs(DocumentInfoText(*doc).c_str(), stdout);
  return 0;
}

int RunExport(const CommandLine& cl) {
  const QString out = PathOf(cl.Export.value_or(std::string()));
  const bool toDocument = out.endsWith(QStringLiteral(".sek"), Qt::CaseInsensitive);
  const bool toTable = out.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
  const bool picture = IsPictureExport(out);
  // Any other ending would promise a kind of file that is not written.
  if (!toDocument && !toTable && !picture)
    return Fail(QStringLiteral("Cannot export to ") + out +
                QStringLiteral(": the file name must end in .sek, .txt, .bmp, .png, .svg or .pdf"));

  QString failure;
  std::optional<Document> doc = StartingDocument(cl, failure);
  if (!doc) return Fail(failure);
  DocumentModel model;
  model.ReplaceDocument(*doc);
  if (cl.ImportTable) {
    SettingsStore settings;
    const QString table = PathOf(*cl.ImportTable);
    const bool distinct = ReadDistinctRowColors(settings);
    if (table.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive)) {
      if (const int status = ImportCalendar(model, table, cl, distinct)) return status;
    } else if (const std::optional<TableFileFailure> f = ImportTableFile(model, table, distinct)) {
      return Fail(f->Text());
    }
  }
  // The chart commands on the document as a new run's windows would have it.
  if (cl.Numerals)
    PlaceDialNumerals(model, StartupLabelStyle(kStandardPixelsPerInch), *cl.Numerals == 3, kStandardPixelsPerInch);
  if (cl.LabelWedges)
    LabelTheWedges(model, StartupLabelStyle(kStandardPixelsPerInch), LineStyle{}, kStandardPixelsPerInch);
  if (picture) return ExportDocumentPicture(model.Doc(), out, cl.Scale.value_or(100), cl.Smooth);
  const std::optional<QString> error =
      toDocument ? WriteDocumentFile(model.Doc(), out) : ExportTableFile(model.Doc().Table, out);
  if (error) return Fail(QString(*error).replace(QLatin1Char('\n'), QStringLiteral(": ")));
  return 0;
}
