#pragma once
// The clock-face control: shows the picture the renderer made, 1:1, and
// never takes the mouse, so clicks reach the page window underneath.
#include <QImage>
#include <QWidget>
#include <cstdint>

#include "core/GdiTypes.h"

enum TsekshapeType { sstRectangle, sstSquare, sstRoundRect, sstRoundSquare, sstEllipse, sstCircle };

class Tsekshape : public QWidget {
  Q_OBJECT
 public:
  explicit Tsekshape(QWidget* parent = nullptr);

  TsekshapeType Shape = sstRectangle;
  TPen Pen;  // Color = applied ClockColor (clNone for "None"), Width = ClockLineWidth
  TBrush Brush;
  std::int32_t TickLength = 0;
  std::int32_t SecondaryTick = 0;

  // Stored with the control; a different value repaints.
  void SetShape(TsekshapeType shape);
  void SetPen(const TPen& pen) { Pen = pen; }
  void SetBrush(const TBrush& brush) { Brush = brush; }

  // Replaces the picture as a whole.
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};
