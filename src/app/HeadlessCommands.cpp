#include "app/HeadlessCommands.h"

#include <QString>
#include <cstdio>

#include "app/CommandLine.h"
#include "document/DocumentFile.h"
#include "document/DocumentModel.h"
#include "document/NewDocument.h"
#include "output/HeadlessExport.h"
#include "platform/SettingsStore.h"
#include "table/TableCommands.h"

namespace {
int Fail(const QString& message) {
  std::fprintf(stderr, "sektorix: %s\n", message.toLocal8Bit().constData());
  return 1;
}
}  // namespace

int RunTableExport(const CommandLine& cl) {
  const QString out = QString::fromLocal8Bit(cl.Export.value_or(std::string()).c_str());
  const bool picture = IsPictureExport(out);
  // Any other ending would promise a kind of file that is not written.
  if (!picture && !out.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
    return Fail(QStringLiteral("Cannot export to ") + out +
                QStringLiteral(": the file name must end in .txt, .bmp, .png, .svg or .pdf"));

  // The settings a new document gets at start-up, from the user's stored
  // defaults; the command changes none of them.
  SettingsStore settings;
  DocumentModel model;
  model.ReplaceDocument(NewDocument(settings));
  if (cl.Document) {
    const DocumentLoad load = LoadDocumentFile(QString::fromLocal8Bit(cl.Document->c_str()), model.Doc());
    if (!load.Error.isEmpty()) return Fail(load.Error);
    model.ReplaceDocument(load.Doc);
  }
  if (cl.ImportTable) {
    const QString table = QString::fromLocal8Bit(cl.ImportTable->c_str());
    if (const std::optional<TableFileFailure> failure = ImportTableFile(model, table))
      return Fail(failure->Message + QStringLiteral(" (") + failure->Detail + QStringLiteral(")"));
  }
  if (picture) return ExportDocumentPicture(model.Doc(), out, cl.Scale.value_or(100));
  if (const std::optional<QString> error = ExportTableFile(model.Doc().Table, out)) return Fail(*error);
  return 0;
}
