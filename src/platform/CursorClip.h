#pragma once
// Confining the mouse cursor to a screen rectangle. Handlers read the cursor
// position through it, clamped to the confinement; the real pointer is put
// back only where the windowing system lets a program move it.
//
// The cursor may take every position of the rectangle, right() and bottom()
// included; a rectangle whose right and bottom edges are excluded (as the
// page's and the grid's are given) is QRect(left, top, right - left,
// bottom - top).
#include <QPoint>
#include <QRect>
#include <optional>

class CursorClip {
 public:
  virtual ~CursorClip() = default;
  // Also brings the pointer into the rectangle.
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
