#pragma once
// The help window: one non-modal window with the contents page and the topics
// of the help file, linked to each other, with Back and Forward.
#include <QByteArray>
#include <QPointer>
#include <QString>

#include "platform/HelpFile.h"
#include "platform/HelpViewer.h"
#include "platform/Resources.h"

class QWidget;
class HelpWindow;

class QtHelpViewer : public HelpViewer {
 public:
  explicit QtHelpViewer(const QByteArray& helpFile = HelpFileBytes());
  ~QtHelpViewer() override;

  void ShowContents() override;
  void ShowTopic(const QString& key) override;  // the contents when there is no such topic
  void ShowContext(int helpContext) override;   // likewise

  const HelpFile& File() const { return file_; }
  // The help window once shown, else null.
  QWidget* Window() const;
  // "contents" or the key of the topic on show.
  QString CurrentPage() const;

 private:
  void Show(const QString& page);
  HelpFile file_;
  QPointer<HelpWindow> window_;
};
