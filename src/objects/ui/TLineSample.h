#pragma once
// The line dialogs' sample: a horizontal custom line drawn as a line on the
// page is, with the pen the dialog holds, its width scaled by the zoom.
#include <QWidget>

#include "core/GdiTypes.h"

class TLineSample : public QWidget {
  Q_OBJECT
 public:
  explicit TLineSample(QWidget* parent = nullptr);

  TPen Pen;  // width in pixels at 100 % zoom
  float ZoomFactor = 1.0f;

  void SetPen(TColor color, int width);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
