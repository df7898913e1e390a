#pragma once
// Keeps a text editor from taking characters the document cannot hold (it
// keeps Windows-1252 text): a key, an input method's commit or a paste that
// brings one is refused whole, and a tip at the caret names the character.
// Installed on the editor as an event filter; the editor is its parent.
#include <QObject>
#include <QString>

class QPlainTextEdit;

class StorableTextFilter : public QObject {
  Q_OBJECT
 public:
  explicit StorableTextFilter(QPlainTextEdit* editor);

  // The message of the last refusal, for the tip and for tests.
  const QString& LastRefusal() const { return lastRefusal_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when text brings a character the document cannot hold: the tip
  // says which.
  bool Refused(const QString& text);

  QPlainTextEdit* editor_;
  QString lastRefusal_;
};
