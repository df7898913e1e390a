#pragma once
// The program's help: the contents, topics by key and by help context number,
// read from the help file "sektorix.hlp".
#include <QString>

class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  virtual void ShowContents() = 0;
  virtual void ShowTopic(const QString& key) = 0;  // "FORMAT_CLOCK"
  virtual void ShowContext(int helpContext) = 0;   // 203
};

// Remembers what was asked for; for tests.
class RecordingHelpViewer : public HelpViewer {
 public:
  QString LastRequest;  // "contents", "topic:FORMAT_CLOCK", "context:203"
  void ShowContents() override { LastRequest = QStringLiteral("contents"); }
  void ShowTopic(const QString& key) override { LastRequest = QStringLiteral("topic:") + key; }
  void ShowContext(int id) override { LastRequest = QStringLiteral("context:") + QString::number(id); }
};
