#pragma once
// The Calendar Day dialog of File > Import Calendar: which day of a calendar file goes into the
// table, and where the 12-hour and 60-minute dials begin.
#include <QDate>
#include <QTime>

#include "core/TimeScale.h"
#include "ui/widgets/DialogSupport.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QTimeEdit;

class TfrmImportCalendar : public TDialog {
  Q_OBJECT
 public:
  // fileName is shown for the user's bearings; day and from are where the
  // fields start.
  TfrmImportCalendar(const QString& fileName, TimeScale scale, QDate day, QTime from, QWidget* parent = nullptr);

  QDate Day() const;
  QTime From() const;

  QLabel* lblFile = nullptr;
  QDateEdit* edtDay = nullptr;
  QLabel* lblFrom = nullptr;
  QTimeEdit* edtFrom = nullptr;
  QLabel* lblSpan = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  void UpdateSpan();
  TimeScale scale_;
};
