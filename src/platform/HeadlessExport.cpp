/*
 * Exports a page picture for the command line and turns the outcome into an exit status.
 */
#include "platform/HeadlessExport.h"

#include "platform/DocumentPictures.h"

#include "platform/ExportKinds.h"

int ExportDocumentPicture(const Document& doc, const QString& out, int scalePercent, bool smooth) {
  const ExportKind* kind = ExportKindOf(out);
  if (!kind || !kind->DrawsPage)
    return FailCommand(QStringLiteral("Cannot export to ") + out + QStringLiteral(": unknown kind of file"));
  // Has to live through WriteExport, which is when undrawn pictures get reported.
  const NotDrawnToStderr tell;
  const QString error = WriteExport(*kind, doc, out, scalePercent, kStandardPixelsPerInch, smooth);
  return error.isEmpty() ? 0 : FailCommand(error);
}
