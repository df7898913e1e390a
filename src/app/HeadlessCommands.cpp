#include "app/HeadlessCommands.h"

#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <memory>
#include <new>

#include "app/CommandLine.h"
#include "core/Version.h"
#include "document/DocumentInfo.h"
#include "document/NewDocument.h"
#include "editor/CalendarImport.h"
#include "editor/DocumentFile.h"
#include "editor/DocumentModel.h"
#include "editor/FileName.h"
#include "editor/StorableText.h"
#include "editor/TableFile.h"
#include "output/RenderPage.h"
#include "platform/ChartCommands.h"
#include "platform/DocumentPictures.h"
#include "platform/ExportKinds.h"
#include "platform/PageOutput.h"
#include "platform/SettingsStore.h"
#include "table/RowPalette.h"

namespace {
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
// Characters an import could not keep are told on stderr; the command goes on.
void WarnReplaced(const QString& path, std::size_t replaced) {
  if (replaced > 0) WarnCommand(path + QStringLiteral(": ") + ReplacedCharactersText(replaced));
}

// --import-table CALENDAR.ics [--day] [--from]: the day's events, and a line
// on stdout of what was read and skipped.
int ImportCalendar(DocumentModel& model, const QString& path, const CommandLine& cl, bool distinct) {
  TableFileFailure failure;
  const std::optional<CalendarFile> file = ReadCalendarFile(path, failure);
  if (!file) return FailCommand(failure.Text());
  const QTimeZone local = QTimeZone::systemTimeZone();
  const QDate day = cl.Day ? QDate(cl.Day->Year, cl.Day->Month, cl.Day->Day) : file->FirstDay(local);
  if (!day.isValid()) return FailCommand(QStringLiteral("--day: no such date"));
  const QTime from = QTime(0, 0).addSecs(cl.FromMinute.value_or(0) * 60);
  CalendarDay read;
  if (const auto f = ImportCalendarDay(model, *file, path, day, from, distinct, local, read))
    return FailCommand(f->Text());
  WarnReplaced(path, read.Replaced);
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
  if (!doc) return FailCommand(failure);
  std::fputs(DocumentInfoText(*doc).c_str(), stdout);
  return 0;
}

namespace {
// The application object the command needs, made only now: what the picture
// does not draw, the process does not start. Text takes fonts, which take a
// GUI application on the offscreen platform (whose start-up chatter is no
// business of the command's stderr); anything else a core application.
std::unique_ptr<QCoreApplication> CommandApplication(bool fonts, char* programName) {
  // The application keeps these for its whole life.
  static int argc = 1;
  static char* argv[] = {programName, nullptr};
  argv[0] = programName;
  if (!fonts) return std::make_unique<QCoreApplication>(argc, argv);
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  });
  return std::make_unique<QGuiApplication>(argc, argv);
}
}  // namespace

int RunExport(const CommandLine& cl, char* programName) {
  const QString out = PathOf(cl.Export.value_or(std::string()));
  const ExportKind* kind = ExportKindOf(out);
  // Any other ending would promise a kind of file that is not written.
  if (!kind)
    return FailCommand(QStringLiteral("Cannot export to ") + out + QStringLiteral(": the file name must end in ") +
                       QString::fromStdString(EndingList()));

  QString failure;
  std::optional<Document> doc = StartingDocument(cl, failure);
  if (!doc) return FailCommand(failure);
  DocumentModel model;
  model.ReplaceDocument(*doc);
  if (cl.ImportTable) {
    SettingsStore settings;
    const QString table = PathOf(*cl.ImportTable);
    const bool distinct = ReadDistinctRowColors(settings);
    if (table.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive)) {
      if (const int status = ImportCalendar(model, table, cl, distinct)) return status;
    } else {
      std::size_t replaced = 0;
      if (const std::optional<TableFileFailure> f = ImportTableFile(model, table, distinct, &replaced))
        return FailCommand(f->Text());
      WarnReplaced(table, replaced);
    }
  }
  std::unique_ptr<QCoreApplication> app;
  if (cl.Numerals || cl.LabelWedges || cl.Legend) {
    // The chart commands on the document as a new run's windows would have
    // it; they measure their labels in the real fonts.
    app = CommandApplication(true, programName);
    if (cl.Numerals)
      PlaceDialNumerals(model, StartupLabelStyle(kStandardPixelsPerInch), *cl.Numerals == 3, kStandardPixelsPerInch);
    if (cl.LabelWedges)
      LabelTheWedges(model, StartupLabelStyle(kStandardPixelsPerInch), LineStyle{}, kStandardPixelsPerInch);
    if (cl.Legend && !PlaceLegend(model, StartupLabelStyle(kStandardPixelsPerInch), kStandardPixelsPerInch))
      return FailCommand("The legend does not fit on the page beside the dial.");
  }
  if (!app) app = CommandApplication(kind->DrawsPage && RenderPageDrawsText(model.Doc()), programName);
  const NotDrawnToStderr tell;
  const QString error = WriteExport(*kind, model.Doc(), out, cl.Scale.value_or(100), kStandardPixelsPerInch, cl.Smooth);
  return error.isEmpty() ? 0 : FailCommand(error);
}

int RunHeadlessCommand(const CommandLine& cl, char* programName) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Whatever the input makes the command allocate, running out of memory is
  // a failure of the command like any other, never an abort.
  try {
    if (cl.Action == CommandAction::Export) return RunExport(cl, programName);
    const std::unique_ptr<QCoreApplication> app = CommandApplication(false, programName);
    if (cl.Action == CommandAction::Info) return RunInfo(cl);
  } catch (const std::bad_alloc&) {
    return FailCommand(QStringLiteral("out of memory"));
  }
  if (cl.Action == CommandAction::UsageError) {
    std::fprintf(stderr, "sektorix: %s\n%s", cl.Error.c_str(), UsageText().c_str());
    return 2;
  }
  const std::string text = cl.Action == CommandAction::Help ? UsageText() : VersionText() + "\n";
  std::fputs(text.c_str(), stdout);
  return 0;
}
