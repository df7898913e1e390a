/*
 * Asks for a day and, unless the dial covers 24 hours, the time its span starts. The constructor
 * builds the form from the values passed in, and each change of the start time rewrites the
 * sentence that names the span. The calendar itself is not read here; the choice is handed out
 * through Day and From.
 */
#include "table/ui/TfrmImportCalendar.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "table/CalendarRows.h"

TfrmImportCalendar::TfrmImportCalendar(const QString& fileName, TimeScale scale, QDate day, QTime from, QWidget* parent)
    : TDialog(parent), scale_(scale) {
  setWindowTitle(QStringLiteral("Calendar Day"));
  setMinimumWidth(360);
  lblFile = new QLabel(QFileInfo(fileName).fileName(), this);
  edtDay = new QDateEdit(day, this);
  edtDay->setCalendarPopup(true);
  edtDay->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  edtFrom = new QTimeEdit(from, this);
  edtFrom->setDisplayFormat(QStringLiteral("HH:mm"));
  lblSpan = new QLabel(this);
  lblSpan->setWordWrap(true);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Calendar:"), lblFile);
  form->addRow(QStringLiteral("&Day:"), edtDay);
  form->addRow(QStringLiteral("&From:"), edtFrom);
  // The form layout made this label from the row's text, so it is fetched back to be greyed
  // together with its field.
  lblFrom = qobject_cast<QLabel*>(form->labelForField(edtFrom));
  // The 24-hour dial shows the whole day; the others a span from a time.
  edtFrom->setEnabled(scale != ts24Hour);
  if (lblFrom) lblFrom->setEnabled(scale != ts24Hour);

  auto* buttons = new QDialogButtonBox(this);
  btnOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  btnCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  btnOK->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(edtFrom, &QTimeEdit::timeChanged, this, &TfrmImportCalendar::UpdateSpan);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(lblSpan);
  layout->addStretch();
  layout->addWidget(buttons);
  // The start time was set before its signal was connected, so the first text needs this direct
  // call.
  UpdateSpan();
}

QDate TfrmImportCalendar::Day() const { return edtDay->date(); }
// On the 24-hour scale the field is disabled and this keeps the constructor's time.
QTime TfrmImportCalendar::From() const { return edtFrom->time(); }

void TfrmImportCalendar::UpdateSpan() {
  if (scale_ == ts24Hour) {
    lblSpan->setText(QStringLiteral("The 24-hour dial shows the whole day. All-day events are skipped."));
    return;
  }
  // addSecs wraps at midnight: 20:00 plus 43200 seconds gives 08:00, and the text does not mark
  // the next day.
  const QTime to = From().addSecs(static_cast<int>(DialSpanSeconds(scale_)));
  lblSpan->setText(QStringLiteral("The dial shows %1 to %2. All-day events are skipped.")
                       .arg(From().toString(QStringLiteral("HH:mm")), to.toString(QStringLiteral("HH:mm"))));
}
