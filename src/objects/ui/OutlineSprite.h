#pragma once
// The dotted outlines of a move drag. Every outline moves by the same offset
// at each step, so many of them are drawn once, where they lay at the press,
// into a picture that each step copies to its place: a step then costs one
// copy instead of thousands of dotted rectangles.
#include <QImage>
#include <QPoint>
#include <vector>

#include "objects/PageDrag.h"

class QPainter;

// The outlines as dotted black lines, drawn one by one.
void PaintOutlines(QPainter& p, const std::vector<MoveOutline>& outlines);

class OutlineSprite {
 public:
  // Paints the view's move outlines at the painter's device pixel ratio.
  void Paint(QPainter& p, const DragView& view, qreal dpr);

 private:
  // Draws the shapes into image_; false when they spread too far for one
  // picture.
  bool Make(const std::vector<MoveOutline>& shapes, qreal dpr);

  const std::vector<MoveOutline>* made_ = nullptr;  // the shapes image_ shows
  std::shared_ptr<const std::vector<MoveOutline>> keep_;
  qreal madeRatio_ = 0;
  QImage image_;
  QPoint origin_;  // the image's top-left in the shapes' coordinates
};
