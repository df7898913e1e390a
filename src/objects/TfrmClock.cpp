#include "objects/TfrmClock.h"

#include <QPainter>

#include "clock/ClockPlacement.h"
#include "clock/ClockRenderer.h"
#include "clock/Tsekshape.h"
#include "document/DocumentClock.h"
#include "document/DocumentModel.h"

namespace {
const Document& DocumentOf(const Workspace& ws) {
  static const Document kNoDocument;
  return ws.model ? ws.model->Doc() : kNoDocument;
}
}  // namespace

TfrmClock::TfrmClock(Workspace& ws, QWidget* parent) : QWidget(parent), ws_(ws) {
  shpClock = new Tsekshape(this);
  PlaceClockFace(0, 0);
  shpClock->show();
  if (ws_.model) {
    connect(ws_.model, &DocumentModel::clockChanged, this, &TfrmClock::DocumentClockChanged);
    connect(ws_.model, &DocumentModel::pageChanged, this, &TfrmClock::DocumentPageChanged);
    connect(ws_.model, &DocumentModel::zoomChanged, this, &TfrmClock::DrawClock);
    connect(ws_.model, &DocumentModel::rowsChanged, this, &TfrmClock::DrawClock);
  }
}

void TfrmClock::DocumentClockChanged() {
  const QPoint scroll = ws_.PageScrollPosition();
  PlaceClockFace(scroll.x(), scroll.y());
  update();
  DrawClock();
}

void TfrmClock::DocumentPageChanged() {
  // A centred clock stays centred on the new page; its size does not change,
  // so it is not drawn anew. A clock at Custom coordinates stays put.
  const Document& doc = DocumentOf(ws_);
  if (!doc.Clock.Center || doc.Clock.Custom) return;
  const int ppi = ws_.PixelsPerInch();
  const QPoint scroll = ws_.PageScrollPosition();
  const int w = shpClock->width();
  const auto left = CenteredOffset(ppi, doc.Page.Width, doc.ZoomFactor, w);
  const auto top = CenteredOffset(ppi, doc.Page.Height, doc.ZoomFactor, w);
  shpClock->move(left ? *left - scroll.x() : shpClock->x(), top ? *top - scroll.y() : shpClock->y());
}

void TfrmClock::DrawClock() {
  const Document& doc = DocumentOf(ws_);
  const int ppi = ws_.PixelsPerInch();
  const ClockFaceInputs in = ClockFaceInputsOf(doc, ppi);
  const bool placeable = ClockFaceOf(doc, ppi).Ok;
  const EventTable& table = doc.Table;

  // Settings that cannot be placed keep the picture the clock has; the
  // totals still follow the rows.
  ws_.ShowTimeTotals(placeable ? shpClock->DrawFace(in, table) : ComputeTimeTotals(table, in.ScaleMultiplier));
}

bool TfrmClock::PlaceClockFace(int sx, int sy) {
  const Document& doc = DocumentOf(ws_);
  const ClockPlacementContext ctx = ClockPlacementContextOf(doc, ws_.PixelsPerInch(), sx, sy);
  const ClockFaceControl current{shpClock->Pen.Width, shpClock->Pen.Color, shpClock->TickLength,
                                 shpClock->SecondaryTick, shpClock->x(),     shpClock->y(),
                                 shpClock->width(),       shpClock->height()};
  const ClockPlacement placed = ::PlaceClockFace(current, doc.Clock, ctx);
  const ClockFaceControl& c = placed.Control;
  shpClock->Pen.Width = c.PenWidth;
  shpClock->Pen.Color = c.PenColor;
  shpClock->TickLength = c.TickLength;
  shpClock->SecondaryTick = c.SecondaryTick;
  shpClock->setGeometry(c.Left, c.Top, c.Width, c.Height);
  return placed.Ok;
}

void TfrmClock::ShiftChildren(int dx, int dy) {
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o)) w->move(w->pos() + QPoint(dx, dy));
}

void TfrmClock::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
}
