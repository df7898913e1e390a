#pragma once
// The clock-face control: shows the picture the renderer made, 1:1, and
// never takes the mouse, so clicks reach the page window underneath.
//
// The picture covers only the part of the control that its window shows: a
// dial of any size then costs no more memory than the window. The control
// keeps what it was last drawn from and draws the part on view again when
// scrolling or a larger window brings more of it into view, or the control
// comes to a screen of another device pixel ratio: the picture has the
// screen's device pixels, drawn at the zoom times the ratio.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "clock/ClockRenderer.h"
#include "core/GdiTypes.h"
#include "table/EventTable.h"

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

  // Replaces the face as a whole: draws the part on view from these inputs
  // and keeps them for the parts scrolling brings into view. Returns the
  // time totals of the table.
  TimeTotals DrawFace(const ClockFaceInputs& in, const EventTable& table);
  // Draws the part on view again when the picture does not cover it.
  void FollowView();

  // The part of the control its window shows, in control coordinates;
  // empty when none.
  QRect VisiblePart() const;
  // The picture (in device pixels, with its device pixel ratio) and the part
  // of the control it covers (in the control's coordinates).
  const QImage& Picture() const { return picture_; }
  QRect PictureRect() const { return pictureRect_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawPart(const QRect& part);

  struct Face {
    ClockFaceInputs In;
    EventTable Table;
  };
  std::optional<Face> face_;
  QImage picture_;
  QPointF pictureAt_;
  QRect pictureRect_;
};
