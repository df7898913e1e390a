#pragma once
// The table window: the event table as an editable grid, the time totals and
// the scale under it. It floats above the main window for the whole run.
#include <QWidget>

#include "app/Workspace.h"
#include "clock/TimeScale.h"
#include "table/EventTable.h"

class TfrmGrid : public QWidget {
  Q_OBJECT
 public:
  TfrmGrid(Workspace& ws, QWidget* parent = nullptr);

  EventTable& Table() { return table_; }
  const EventTable& Table() const { return table_; }

  void SetTimeLabels(const TimeTotals& totals);
  void SetScaleCaption(TimeScale scale);
  // Repaints every cell (after the table changed from outside).
  void RepaintGrid();

 private:
  Workspace& ws_;
  EventTable table_;
};
