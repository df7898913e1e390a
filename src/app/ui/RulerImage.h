#pragma once
// A ruler's picture for its image control, at the screen's device pixel
// ratio: the ticks and labels are drawn at the screen's own pixels, so the
// text is as sharp as the window's.
#include <QImage>
#include <QLabel>
#include <functional>

#include "page/Rulers.h"

QImage RulerImage(const Ruler& ruler, const RulerStyle& style, qreal ratio = 1);

// The image control: asks for its picture again when it is about to show one
// made for another device pixel ratio (the window has moved to another
// screen).
class RulerLabel : public QLabel {
 public:
  RulerLabel(QWidget* parent, std::function<void()> redraw) : QLabel(parent), redraw_(std::move(redraw)) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<void()> redraw_;
};
