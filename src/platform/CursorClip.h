#pragma once
// Confining the mouse cursor to a screen rectangle. Handlers read the cursor
// position through it, clamped to the confinement; the real pointer is put
// back only where the windowing system lets a program move it.
#include <QPoint>
#include <QRect>
#include <optional>

class CursorClip {
 public:
  virtual ~CursorClip() = default;
  virtual void Confine(const QRect& screenRect) = 0;
  virtual void Release() = 0;
  virtual std::optional<QRect> Confinement() const = 0;
  // The cursor position in screen coordinates, clamped to the confinement.
  virtual QPoint Position() const = 0;
  virtual void SetPosition(const QPoint& screenPos) = 0;
  // A point clamped to the confinement (unchanged when there is none).
  QPoint Clamp(QPoint p) const;
};

class QtCursorClip : public CursorClip {
 public:
  void Confine(const QRect& screenRect) override;
  void Release() override;
  std::optional<QRect> Confinement() const override { return clip_; }
  QPoint Position() const override;
  void SetPosition(const QPoint& screenPos) override;

 private:
  std::optional<QRect> clip_;
};
