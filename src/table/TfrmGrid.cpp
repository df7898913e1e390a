/*
 * Holds the workspace by reference, so it must outlive the window; repaints are queued, not
 * immediate.
 */
#include "table/TfrmGrid.h"

TfrmGrid::TfrmGrid(Workspace& ws, QWidget* parent) : QWidget(parent), ws_(ws) {
  setWindowTitle(QStringLiteral("SektorixTable"));
}

void TfrmGrid::SetTimeLabels(const TimeTotals&) {}
void TfrmGrid::SetScaleCaption(TimeScale) {}
void TfrmGrid::RepaintGrid() { update(); }
