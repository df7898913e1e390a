#pragma once
// sektorix --export OUT [--scale PERCENT] ... for the picture kinds, chosen
// by OUT's ending: .bmp the bitmap export (PERCENT, default 100), .png and
// .svg the same picture in those formats, .pdf the printed page.
#include <QString>

#include "document/Document.h"

// Whether OUT names one of the picture kinds.
bool IsPictureExport(const QString& out);

// Writes the picture through the safe-write helper; errors go to stderr.
// 0 on success, 1 on a failure, which leaves OUT as it was.
// Smooth draws a .png antialiased.
int ExportDocumentPicture(const Document& doc, const QString& out, int scalePercent = 100, bool smooth = false);
