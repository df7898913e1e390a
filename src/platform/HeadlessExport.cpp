#include "platform/HeadlessExport.h"

#include <QFileInfo>
#include <cstdio>

#include "editor/FileName.h"
#include "editor/SafeFile.h"
#include "platform/PageOutput.h"

namespace {
int Fail(const QString& message) {
  std::fprintf(stderr, "sektorix: %s\n", EncodeFileName(message).constData());
  return 1;
}
QString Suffix(const QString& out) { return QFileInfo(out).suffix().toLower(); }
}  // namespace

bool IsPictureExport(const QString& out) {
  const QString s = Suffix(out);
  return s == QLatin1String("bmp") || s == QLatin1String("png") || s == QLatin1String("svg") ||
         s == QLatin1String("pdf");
}

int ExportDocumentPicture(const Document& doc, const QString& out, int scalePercent, bool smooth) {
  const QString s = Suffix(out);
  const int ppi = kStandardPixelsPerInch;
  OutputBytes made;
  if (s == QLatin1String("bmp"))
    made = ExportBitmapBytes(doc, scalePercent, ppi);
  else if (s == QLatin1String("png"))
    made = smooth ? ExportSmoothPngBytes(doc, scalePercent, ppi) : ExportPngBytes(doc, scalePercent, ppi);
  else if (s == QLatin1String("svg"))
    made = ExportSvgBytes(doc, scalePercent, ppi);
  else if (s == QLatin1String("pdf"))
    made = PagePdfBytes(doc, ppi);
  else
    return Fail(QStringLiteral("Cannot export to ") + out + QStringLiteral(": unknown kind of file"));
  if (!made.Bytes) return Fail(made.Error);
  if (const FileWriteResult w = WriteFileSafely(out, *made.Bytes); !w)
    return Fail(QStringLiteral("Cannot write file ") + out + QStringLiteral(" (") + w.Error + QStringLiteral(")"));
  return 0;
}
