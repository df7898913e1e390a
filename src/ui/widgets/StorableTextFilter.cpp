/*
 * Filters the editor's events before the editor sees them: returning true from eventFilter
 * swallows the event, false lets it through. Refused makes that decision for each way in, and
 * records and shows the message as it does so.
 */
#include "ui/widgets/StorableTextFilter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QToolTip>

#include "editor/StorableText.h"

StorableTextFilter::StorableTextFilter(QPlainTextEdit* editor) : QObject(editor), editor_(editor) {
  editor->installEventFilter(this);
}

bool StorableTextFilter::Refused(const QString& text) {
  const QString character = FirstUnstorableCharacter(text);
  if (character.isEmpty()) return false;
  lastRefusal_ = UnstorableCharacterText(character);
  QToolTip::showText(editor_->mapToGlobal(editor_->cursorRect().bottomLeft()), lastRefusal_, editor_);
  return true;
}

bool StorableTextFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != editor_) return false;
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The paste key's own text is not what would be inserted, so the clipboard is checked instead.
    if (key->matches(QKeySequence::Paste)) {
      const QMimeData* data = QGuiApplication::clipboard()->mimeData();
      return data && data->hasText() && Refused(data->text());
    }
    return Refused(key->text());
  }
  if (event->type() == QEvent::InputMethod) {
    auto* input = static_cast<QInputMethodEvent*>(event);
    if (!Refused(input->commitString())) return false;
    // What the input method was composing goes with the refused commit.
    QInputMethodEvent cleared;
    // sendEvent delivers at once, so this empty event passes through eventFilter too before the
    // refused one is reported as handled.
    QCoreApplication::sendEvent(editor_, &cleared);
    return true;
  }
  return false;
}
