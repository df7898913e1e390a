/*
 * Forwards to Qt's application-wide clipboard, so a QGuiApplication must exist.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool SystemClipboard::HasText() {
  const QMimeData* d = QGuiApplication::clipboard()->mimeData();
  // A null mimeData() counts as no text.
  return d && d->hasText();
}
QString SystemClipboard::Text() { return QGuiApplication::clipboard()->text(); }
void SystemClipboard::SetText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
