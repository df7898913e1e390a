/*
 * Turns a document into an output file by way of one table of kinds. A kind is found by file
 * ending or dialog filter; WriteExport then runs its stream, smooth or plain writer and puts the
 * result on disk through WriteFileSafely. Errors travel back as message strings, empty for
 * success, and FailCommand and WarnCommand print such messages for the command line.
 */
#include "platform/ExportKinds.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstdio>

#include "document/DocumentCodec.h"
#include "editor/FileName.h"
#include "editor/SafeFile.h"
#include "table/SpreadsheetText.h"
#include "table/TableText.h"

namespace {
// The explicit length keeps zero bytes inside the content.
OutputBytes Bytes(const std::string& s) { return {QByteArray(s.data(), static_cast<qsizetype>(s.size())), {}}; }
// This and the next wrappers take scale and resolution only to fit ExportWriter's signature.
OutputBytes DocumentBytes(const Document& doc, int, int) { return Bytes(EncodeDocument(doc)); }
OutputBytes TableBytes(const Document& doc, int, int) { return Bytes(TableFileText(doc.Table)); }
OutputBytes SpreadsheetBytes(const Document& doc, int, int) { return Bytes(SpreadsheetFileText(doc.Table)); }
OutputBytes PdfBytes(const Document& doc, int, int ppi) { return PagePdfBytes(doc, ppi); }

// The order is visible to users: EndingList and ExportDialogFilters follow it, and the first entry
// with a dialog filter is the fallback of ExportKindOfFilter.
constexpr std::array kKinds{
    ExportKind{"sek", nullptr, "the document", DocumentBytes, nullptr, false, false},
    ExportKind{"txt", nullptr, "the table as File > Export Table does", TableBytes, nullptr, false, false},
    ExportKind{"csv", nullptr, "the same for spreadsheets", SpreadsheetBytes, nullptr, false, false},
    ExportKind{"bmp", "Bitmap Files (*.bmp)", "the page content as File > Export does", ExportBitmapBytes, nullptr,
               true, true, ExportBitmapStream},
    ExportKind{"png", "PNG Pictures (*.png)", "the same picture as a PNG", ExportPngBytes, ExportSmoothPngBytes, true,
               true},
    ExportKind{"svg", nullptr, "the same picture as an SVG drawing", ExportSvgBytes, nullptr, true, true},
    ExportKind{"pdf", nullptr, "the printed page", PdfBytes, nullptr, false, true},
};
}  // namespace

std::span<const ExportKind> ExportKinds() { return kKinds; }

const ExportKind* ExportKindOf(const QString& fileName) {
  // The suffix is what follows the last dot, so "plan.v2.PNG" finds the png kind. A name without a
  // dot has an empty suffix and matches nothing.
  const QString suffix = QFileInfo(fileName).suffix();
  for (const ExportKind& k : kKinds)
    if (suffix.compare(QLatin1String(k.Ending), Qt::CaseInsensitive) == 0) return &k;
  return nullptr;
}

const ExportKind* ExportKindOf(const std::string& fileName) {
  return ExportKindOf(DecodeFileName(QByteArray::fromStdString(fileName)));
}

std::string EndingList(bool (*test)(const ExportKind&)) {
  std::vector<std::string> endings;
  for (const ExportKind& k : kKinds)
    if (!test || test(k)) endings.push_back(std::string(".") + k.Ending);
  std::string out;
  // The first position is tested before the last, so a single ending gets no " or ". Three give
  // ".sek, .txt or .csv".
  for (std::size_t i = 0; i < endings.size(); ++i)
    out += (i == 0 ? "" : i + 1 == endings.size() ? " or " : ", ") + endings[i];
  return out;
}

QStringList ExportDialogFilters() {
  QStringList filters;
  for (const ExportKind& k : kKinds)
    if (k.DialogFilter) filters << QString::fromLatin1(k.DialogFilter);
  return filters;
}

const ExportKind& ExportKindOfFilter(const QString& filter) {
  const ExportKind* first = nullptr;
  for (const ExportKind& k : kKinds) {
    if (!k.DialogFilter) continue;
    if (filter == QLatin1String(k.DialogFilter)) return k;
    if (!first) first = &k;
  }
  // Relies on the table having at least one kind with a dialog filter.
  return *first;
}

QString WriteExport(const ExportKind& kind, const Document& doc, const QString& path, int percent, int pixelsPerInch,
                    bool smooth) {
  const auto failed = [&path](const FileWriteResult& w) {
    return QStringLiteral("Cannot write file ") + path + QStringLiteral(" (") + w.Error + QStringLiteral(")");
  };
  // Asking for smooth edges from a kind without a smooth writer quietly gives the plain output.
  const bool smoothKind = smooth && kind.WriteSmooth;
  if (kind.Stream && !smoothKind) {
    const OutputStream stream = kind.Stream(doc, percent, pixelsPerInch);
    // A stream that cannot start reports its error before the file is touched.
    if (!stream.Write) return stream.Error;
    QString stopped;
    const FileWriteResult w = WriteFileSafely(path, [&](FileSink& sink) {
      // Returning false tells the safe write to give up, and the reason is kept in stopped.
      stopped = stream.Write(sink);
      return stopped.isEmpty();
    });
    // When the content gave up, its own reason is returned; other failures get the message with
    // the path.
    return w ? QString() : w.ContentGaveUp ? stopped : failed(w);
  }
  const ExportWriter write = smoothKind ? kind.WriteSmooth : kind.Write;
  const OutputBytes made = write(doc, percent, pixelsPerInch);
  if (!made.Bytes) return made.Error;
  if (const FileWriteResult w = WriteFileSafely(path, *made.Bytes); !w) return failed(w);
  return {};
}

void WarnCommand(const QString& message) {
  // File names in the message keep their bytes.
  std::fprintf(stderr, "sektorix: %s\n", EncodeFileName(message).constData());
}

int FailCommand(const QString& message) {
  WarnCommand(message);
  return 1;
}
