/*
 * Places the clock face on the page window and has it drawn. PlaceClockFace writes pen, ticks and
 * geometry into shpClock, and DrawClock reads them back from there, so changed settings must be
 * placed before they are drawn. The main, settings and table windows are each optional; without
 * one, default values stand in for what it would supply.
 */
#include "objects/TfrmClock.h"

#include <QPainter>

#include "app/TfrmMain.h"
#include "clock/ClockPlacement.h"
#include "clock/ClockRenderer.h"
#include "clock/TfrmSetClock.h"
#include "clock/Tsekshape.h"
#include "table/TfrmGrid.h"

TfrmClock::TfrmClock(Workspace& ws, QWidget* parent) : QWidget(parent), ws_(ws) {
  shpClock = new Tsekshape(this);
  PlaceClockFace(0, 0);
  shpClock->show();
}

void TfrmClock::DrawClock() {
  ClockFaceInputs in;
  in.W = shpClock->width();
  in.H = shpClock->height();
  in.PenColor = shpClock->Pen.Color;
  in.PenWidth = shpClock->Pen.Width;
  in.TickLength = shpClock->TickLength;
  in.SecondaryTick = shpClock->SecondaryTick;
  if (ws_.frmMain) {
    in.ZoomFactor = ws_.frmMain->ZoomFactor;
    in.ScaleMultiplier = ws_.frmMain->ScaleMultiplier;
  }
  if (ws_.frmSetClock) {
    in.Is24Hour = ws_.frmSetClock->Is24HourChecked();
    // An index outside the list leaves the pen in the clock's colour.
    in.DividerColor = ClockColorOf(ws_.frmSetClock->Fields().PieDivider).value_or(shpClock->Pen.Color);
  }
  // An empty table for the reference below to bind to, so the face can be drawn without a table
  // window.
  static const EventTable kNoRows;
  const EventTable& table = ws_.frmGrid ? ws_.frmGrid->Table() : kNoRows;

  // Drawing the face also yields the time totals, so the labels can only be updated after it.
  const TimeTotals totals = shpClock->DrawFace(in, table);
  if (ws_.frmGrid) ws_.frmGrid->SetTimeLabels(totals);
}

bool TfrmClock::PlaceClockFace(int sx, int sy) {
  const ClockSettings fields = ws_.frmSetClock ? ws_.frmSetClock->Fields() : ClockSettings{};
  ClockPlacementContext ctx;
  ctx.PixelsPerInch = logicalDpiX();
  if (ws_.frmMain) {
    ctx.PixelsPerInch = ws_.frmMain->PixelsPerInch();
    ctx.ZoomFactor = ws_.frmMain->ZoomFactor;
    ctx.PageWidth = ws_.frmMain->Page.Width;
    ctx.PageHeight = ws_.frmMain->Page.Height;
  }
  ctx.ScrollX = sx;
  ctx.ScrollY = sy;
  const ClockFaceControl current{shpClock->Pen.Width, shpClock->Pen.Color, shpClock->TickLength,
                                 shpClock->SecondaryTick, shpClock->x(),     shpClock->y(),
                                 shpClock->width(),       shpClock->height()};
  // The leading :: is needed: inside the class the plain name finds this member function and hides
  // the free function that does the calculation.
  const ClockPlacement placed = ::PlaceClockFace(current, fields, ctx);
  const ClockFaceControl& c = placed.Control;
  shpClock->Pen.Width = c.PenWidth;
  shpClock->Pen.Color = c.PenColor;
  shpClock->TickLength = c.TickLength;
  shpClock->SecondaryTick = c.SecondaryTick;
  shpClock->setGeometry(c.Left, c.Top, c.Width, c.Height);
  return placed.Ok;
}

// The shift is relative to where each child stands now, so (0, -20) followed by (0, 20) restores
// the positions. Children that are not widgets are skipped.
void TfrmClock::ShiftChildren(int dx, int dy) {
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o)) w->move(w->pos() + QPoint(dx, dy));
}

void TfrmClock::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
}
