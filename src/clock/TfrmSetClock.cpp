/*
 * Keeps the clock settings in one member, which SetFields replaces whole, Fields returns as a copy
 * and the 24-hour test reads.
 */
#include "clock/TfrmSetClock.h"

TfrmSetClock::TfrmSetClock(Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws) {
  setWindowTitle(QStringLiteral("Format Clock"));
}

ClockSettings TfrmSetClock::Fields() const { return fields_; }
void TfrmSetClock::SetFields(const ClockSettings& s) { fields_ = s; }
bool TfrmSetClock::Is24HourChecked() const { return fields_.Scale == ts24Hour; }
void TfrmSetClock::ApplyClockSettings() {}
void TfrmSetClock::Execute() {}
