#pragma once
// The page and its content as files and on printers, all drawn by
// RenderPage: the printed page on any QPainter device (printer, PDF), and the
// cropped export picture as a Windows bitmap, a PNG or an SVG.
#include <QByteArray>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "document/Document.h"
#include "editor/SafeFile.h"

class QPainter;

// The screen resolution page positions are made at when no screen is asked.
constexpr int kStandardPixelsPerInch = 96;

// The printed page on an active painter of a device with dpiX x dpiY dots per
// inch whose printable area starts physicalOffset device pixels from the
// paper's corner: page coordinates are measured from the paper's edge.
void RenderPrintedPage(QPainter& painter, const Document& doc, int dpiX, int dpiY, QPoint physicalOffset,
                       int pixelsPerInch);

struct OutputBytes {
  std::optional<QByteArray> Bytes;
  QString Error;  // the message for the error box or stderr
};

// A file made a piece at a time: Error says why it cannot be made; else Write
// hands its bytes to a sink in order and gives an empty string, or the
// reason it stopped. Write holds the document by reference.
struct OutputStream {
  std::function<QString(FileSink&)> Write;
  QString Error;
  std::int64_t Size = 0;  // the file's bytes
};

// The export picture at percent % (Part of the page holding the clock and the
// visible objects).
OutputBytes ExportBitmapBytes(const Document& doc, int percent, int pixelsPerInch);
// The same bitmap drawn and handed on a band of rows at a time, so that it
// never lies whole in memory.
OutputStream ExportBitmapStream(const Document& doc, int percent, int pixelsPerInch);
OutputBytes ExportPngBytes(const Document& doc, int percent, int pixelsPerInch);
// The same PNG drawn with smooth edges, the hatches scaled with the picture.
OutputBytes ExportSmoothPngBytes(const Document& doc, int percent, int pixelsPerInch);
OutputBytes ExportSvgBytes(const Document& doc, int percent, int pixelsPerInch);
// The printed page as a one-page PDF of the document's page size at 600 dots
// per inch.
OutputBytes PagePdfBytes(const Document& doc, int pixelsPerInch);
