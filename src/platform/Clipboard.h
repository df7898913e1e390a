#pragma once
// Plain text on the system clipboard behind a seam tests can replace.
#include <QString>

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual bool HasText() = 0;
  virtual QString Text() = 0;
  virtual void SetText(const QString& text) = 0;
};

class SystemClipboard : public Clipboard {
 public:
  bool HasText() override;
  QString Text() override;
  void SetText(const QString& text) override;
};

// Holds its text in memory.
class MemoryClipboard : public Clipboard {
 public:
  bool HasText() override { return has_; }
  QString Text() override { return text_; }
  void SetText(const QString& text) override {
    text_ = text;
    has_ = true;
  }

 private:
  QString text_;
  bool has_ = false;
};
