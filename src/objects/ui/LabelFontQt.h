#pragma once
// A label font between its plain value and the platform's fonts: the font a
// label or the label dialogs' sample is drawn in (pixel height from points
// at the screen's pixels per inch, so that it measures the same on every
// machine), and the font dialog's choice taken back.
#include <QFont>

#include "objects/ObjectStyles.h"
#include "platform/Dialogs.h"

// Character height MulDiv(size, ppi, 72) pixels, the face, bold, italic,
// underline and strike-out.
QFont LabelQFont(const LabelFont& font, int pixelsPerInch);

// What the font dialog starts from: the installed face the name resolves
// to, the size in points.
FontChoice LabelFontChoice(const LabelFont& font);

// The chosen face, size, effects and colour; charset and pitch stay. A face
// the dialog shows under its installed name ("Liberation Sans" for "Arial")
// keeps the name the label had, and the metric-compatible faces are stored
// under the names other machines know them by, so that a document stays
// portable.
LabelFont LabelFontFromChoice(const FontChoice& choice, const LabelFont& before);
