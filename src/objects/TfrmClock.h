#pragma once
// The page window: a borderless child of the main window's central area that
// holds the clock face and the objects on the page. Scrolling shifts its
// children, so their positions are view coordinates. A view of the
// document: it places and redraws the clock when the clock settings, the
// page, the zoom or the rows change.
#include <QWidget>

#include "app/Workspace.h"

class Tsekshape;

class TfrmClock : public QWidget {
  Q_OBJECT
 public:
  TfrmClock(Workspace& ws, QWidget* parent);

  Tsekshape* shpClock = nullptr;

  // Paints the clock face from the document into a fresh picture for
  // shpClock and updates the table window's time labels.
  void DrawClock();
  // Applies the document's clock settings to shpClock: pen, ticks, size and
  // position (sx, sy: the scroll positions to allow for). False when a tick
  // length does not fit 32 bits; what was applied before stays applied.
  bool PlaceClockFace(int sx, int sy);
  // Moves every child by (dx, dy): the page view's scrolling.
  void ShiftChildren(int dx, int dy);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DocumentClockChanged();
  void DocumentPageChanged();

  Workspace& ws_;
};
