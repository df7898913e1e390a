#include "objects/TfrmClock.h"

#include "clock/Tsekshape.h"

TfrmClock::TfrmClock(Workspace& ws, QWidget* parent) : QWidget(parent), ws_(ws) {
  shpClock = new Tsekshape(this);
}

void TfrmClock::DrawClock() {}
bool TfrmClock::PlaceClockFace(int, int) { return true; }

void TfrmClock::ShiftChildren(int dx, int dy) {
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o)) w->move(w->pos() + QPoint(dx, dy));
}
