#pragma once
// The picture kinds of sektorix --export OUT [--scale PERCENT], chosen by
// OUT's ending from the table of export kinds.
#include <QString>

#include "document/Document.h"

// Writes the picture through the safe-write helper; errors go to stderr.
// 0 on success, 1 on a failure, which leaves OUT as it was.
// Smooth draws a .png antialiased.
int ExportDocumentPicture(const Document& doc, const QString& out, int scalePercent = 100, bool smooth = false);
