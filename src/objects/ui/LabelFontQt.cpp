/*
 * Converts label fonts to Qt fonts and the font dialog's answer back to a label font. Drawing uses
 * a pixel size worked out from the given resolution, while the dialog works in points. On the way
 * back StoredFace decides which name the label keeps.
 */
#include "objects/ui/LabelFontQt.h"

#include <QFontInfo>
#include <cmath>

#include "core/Rounding.h"

namespace {
struct FaceName {
  const char* Installed;
  const char* Stored;
};
constexpr FaceName kMetricFaces[] = {
    {"Liberation Sans", "Arial"},
    {"Liberation Serif", "Times New Roman"},
    {"Liberation Mono", "Courier New"},
};

QString StoredFace(const QString& chosen, const LabelFont& before) {
  const QString name = QString::fromStdString(before.Name);
  if (chosen.compare(name, Qt::CaseInsensitive) == 0) return name;
  // Comes before the table, so a label whose own name resolves to "Liberation Sans" keeps that
  // name instead of becoming "Arial".
  if (chosen.compare(QFontInfo(QFont(name)).family(), Qt::CaseInsensitive) == 0) return name;
  for (const FaceName& f : kMetricFaces)
    if (chosen.compare(QLatin1String(f.Installed), Qt::CaseInsensitive) == 0) return QLatin1String(f.Stored);
  return chosen;
}
}  // namespace

QFont LabelQFont(const LabelFont& font, int pixelsPerInch) {
  QFont f(QString::fromStdString(font.Name));
  // 12 points at 96 ppi give 16 pixels. Qt does not accept a pixel size of zero or less, hence the
  // minimum of 1.
  f.setPixelSize(std::max(1, MulDiv(font.Size, pixelsPerInch, 72)));
  f.setBold(font.Style & fsBold);
  f.setItalic(font.Style & fsItalic);
  f.setUnderline(font.Style & fsUnderline);
  f.setStrikeOut(font.Style & fsStrikeOut);
  return f;
}

FontChoice LabelFontChoice(const LabelFont& font) {
  // The dialog lists installed faces only: it starts on the face the name
  // resolves to ("Liberation Sans" for "Arial"), not on some generic one.
  QFont f(QFontInfo(QFont(QString::fromStdString(font.Name))).family());
  f.setPointSize(std::max(1, font.Size));
  f.setBold(font.Style & fsBold);
  f.setItalic(font.Style & fsItalic);
  f.setUnderline(font.Style & fsUnderline);
  f.setStrikeOut(font.Style & fsStrikeOut);
  return {f, font.Color};
}

LabelFont LabelFontFromChoice(const FontChoice& choice, const LabelFont& before) {
  LabelFont f = before;
  const QFont& q = choice.Font;
  f.Name = StoredFace(q.family(), before).toStdString();
  // Qt reports -1 for a font whose size was set in pixels; the label then keeps its earlier size.
  if (q.pointSizeF() > 0) f.Size = std::max(1, Round(q.pointSizeF()));
  f.Style = static_cast<std::uint8_t>((q.bold() ? fsBold : 0) | (q.italic() ? fsItalic : 0) |
                                      (q.underline() ? fsUnderline : 0) | (q.strikeOut() ? fsStrikeOut : 0));
  f.Color = choice.Color;
  return f;
}
