/*
 * Builds the messages about text that Windows-1252 can't hold, either naming one character or
 * counting those replaced. Visible characters are quoted; ones that would not show are given by
 * code point.
 */
#include "editor/StorableText.h"

#include <QList>

#include "core/Cp1252.h"

namespace {
const QString kWhy = QStringLiteral(": the document keeps Windows-1252 text");
}  // namespace

QString FirstUnstorableCharacter(const QString& text) {
  return QString::fromStdString(FirstUnstorableCharacter(text.toStdString()));
}

QString UnstorableCharacterText(const QString& character) {
  QString shown = character;
  // An empty string counts as code point 0, a control character, and is reported as U+0000.
  const char32_t cp = character.isEmpty() ? 0 : character.toUcs4().value(0);
  switch (QChar::category(cp)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    // A combining mark needs a base to sit on, so it is shown on a dotted circle.
    case QChar::Mark_Enclosing: shown = QChar(0x25CC) + character; break;
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Separator_Space:
      // Padded to four digits, in capitals: 0x200b becomes U+200B.
      shown = QStringLiteral("U+%1").arg(static_cast<uint>(cp), 4, 16, QLatin1Char('0')).toUpper();
      return shown + QStringLiteral(" cannot be stored") + kWhy;
    default: break;
  }
  return QChar(0x201C) + shown + QChar(0x201D) + QStringLiteral(" cannot be stored") + kWhy;
}

QString ReplacedCharactersText(std::size_t replaced) {
  if (replaced == 0) return {};
  return (replaced == 1 ? QStringLiteral("1 character") : QStringLiteral("%1 characters").arg(replaced)) +
         QStringLiteral(" became \u201C?\u201D") + kWhy;
}
