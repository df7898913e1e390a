#pragma once
// Every kind of file the program exports, in one table that the command
// line, the Export dialog and --help read: the file ending, the save dialog's
// filter, the words --help gives it and the writer that makes its bytes.
#include <QString>
#include <QStringList>
#include <span>
#include <string>

#include "document/Document.h"
#include "platform/PageOutput.h"

using ExportWriter = OutputBytes (*)(const Document& doc, int percent, int pixelsPerInch);
using ExportStreamer = OutputStream (*)(const Document& doc, int percent, int pixelsPerInch);

struct ExportKind {
  const char* Ending;        // lower case, without the dot
  const char* DialogFilter;  // the Export dialog's filter; nullptr: not offered there
  const char* Help;          // what --help says such a file holds
  ExportWriter Write;
  ExportWriter WriteSmooth;  // the picture with smooth edges; nullptr: none
  bool Scaled;               // --scale sizes it
  bool DrawsPage;            // drawn by RenderPage, so fonts may be needed
  // Writes the same file a piece at a time, for files too large to make in
  // memory first; nullptr: none.
  ExportStreamer Stream = nullptr;
};

std::span<const ExportKind> ExportKinds();
// The kind that a file name's ending (any case) names, or nullptr.
const ExportKind* ExportKindOf(const QString& fileName);
const ExportKind* ExportKindOf(const std::string& fileName);
// ".sek, .txt, .bmp, .png, .svg or .pdf": the endings of the kinds that pass
// the test, for messages and --help.
std::string EndingList(bool (*test)(const ExportKind&) = nullptr);
// The Export dialog's filters, in the table's order.
QStringList ExportDialogFilters();
// The kind a filter of the Export dialog stands for; the first one for any
// other text.
const ExportKind& ExportKindOfFilter(const QString& filter);

// Writes the kind's bytes of doc to path through the safe-write helper:
// an empty string, or the message that says why nothing was written.
QString WriteExport(const ExportKind& kind, const Document& doc, const QString& path, int percent, int pixelsPerInch,
                    bool smooth);

// The command line's one way of failing: "sektorix: message" on stderr, and
// the exit status 1.
int FailCommand(const QString& message);
// A warning of a command that goes on: "sektorix: message" on stderr.
void WarnCommand(const QString& message);
