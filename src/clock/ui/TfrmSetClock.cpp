#include "clock/ui/TfrmSetClock.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <cstdint>

#include "clock/ClockDialogCopy.h"
#include "document/DocumentClock.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "table/RowPalette.h"
#include "ui/widgets/ColorComboBox.h"
#include "ui/widgets/DialogSupport.h"
#include "ui/widgets/SpinField.h"

namespace {
const SpinRange kInchRange{0.1, 99.9, 0.1, 1};
const SpinRange kLineWidthRange{1, 30, 1, 0};
const SpinRange kTickRange{0, 0, 1, 0};  // any whole number, either sign
constexpr int kSpinWidth = 72;

TSpinField* NewSpin(const SpinRange& range, QWidget* parent) {
  auto* s = new TSpinField(range, parent);
  s->setFixedWidth(kSpinWidth);
  return s;
}

QLabel* NewLabel(const char* text, QWidget* parent) { return new QLabel(QString::fromLatin1(text), parent); }
QLabel* NewInchMark(QWidget* parent) { return NewLabel("\"", parent); }
}  // namespace

TfrmSetClock::TfrmSetClock(WindowContext& ctx, QWidget* parent) : TDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmSetClock"));
  setWindowTitle(QStringLiteral("Format Clock"));
  setFixedSize(451, 328);
  SetHelpContext(this, 203);

  nbkPages = new QTabWidget(this);
  nbkPages->addTab(CreateScalePage(), QStringLiteral("Scale"));
  nbkPages->addTab(CreateLocationPage(), QStringLiteral("Diameter/Location"));
  nbkPages->addTab(CreateLinePage(), QStringLiteral("Line Properties"));

  OKbtn = new QPushButton(QStringLiteral("OK"), this);
  OKbtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  Button1 = new QPushButton(QStringLiteral("&Help"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {OKbtn, CancelBtn, Button1}) {
    b->setFixedWidth(81);
    buttons->addWidget(b);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(nbkPages);
  layout->addLayout(buttons);

  connect(OKbtn, &QPushButton::clicked, this, &TfrmSetClock::ApplyClockSettings);
  connect(CancelBtn, &QPushButton::clicked, this, &TfrmSetClock::reject);
  connect(Button1, &QPushButton::clicked, this, &TfrmSetClock::Button1Click);
  connect(radCenter, &QRadioButton::toggled, this, &TfrmSetClock::UpdatePlacementEnabling);
  connect(radCustom, &QRadioButton::toggled, this, &TfrmSetClock::UpdatePlacementEnabling);
  // The "Minute:" field follows the scale only when the page changes, so
  // that the Scale page's buttons do not make the other page flicker.
  connect(nbkPages, &QTabWidget::currentChanged, this, &TfrmSetClock::UpdateSecondaryTickEnabling);
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, [this] { ShowFocusHelp(this, ctx_.services.help); });

  SetFields(ctx_.services.settings ? ReadClockDefaults(*ctx_.services.settings) : ClockSettings{});
  // A new document starts with the stored defaults as the fields hold them.
  ctx_.model.TakeStartupClock(Fields());
  // The fields hold the document's clock: an opened document's settings
  // show the next time the dialog does, and are the defaults stored at
  // exit. Its own OK is not echoed back while it is on screen.
  connect(&ctx_.model, &DocumentModel::clockChanged, this, [this] {
    if (!isVisible()) SetFields(ctx_.model.Doc().Clock);
  });
  UpdateSecondaryTickEnabling();
  saved_ = CancelCopyOf(Fields());
}

TfrmSetClock::~TfrmSetClock() {
  if (ctx_.services.settings) WriteClockDefaults(*ctx_.services.settings, Fields());
}

QWidget* TfrmSetClock::CreateScalePage() {
  auto* page = new QWidget;
  radMinSec = new QRadioButton(QString::fromLatin1(ScaleButtonCaption(tsMinSec)), page);
  radHourMin = new QRadioButton(QString::fromLatin1(ScaleButtonCaption(tsHourMin)), page);
  rad24hour = new QRadioButton(QString::fromLatin1(ScaleButtonCaption(ts24Hour)), page);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(24, 20, 24, 20);
  layout->setSpacing(16);
  for (QRadioButton* r : {radMinSec, radHourMin, rad24hour}) layout->addWidget(r);
  layout->addStretch();
  chkDistinctColors = new QCheckBox(QStringLiteral("&Distinct colors for pasted and imported rows"), page);
  layout->addWidget(chkDistinctColors);
  return page;
}

QWidget* TfrmSetClock::CreateLocationPage() {
  auto* page = new QWidget;

  auto* diameter = new QGroupBox(QStringLiteral("Diameter"), page);
  spnDiameter = NewSpin(kInchRange, diameter);
  lblInchDiameter = NewInchMark(diameter);
  auto* dl = new QHBoxLayout(diameter);
  dl->addWidget(spnDiameter);
  dl->addWidget(lblInchDiameter);
  dl->addStretch();

  auto* location = new QGroupBox(QStringLiteral("Location"), page);
  radCenter = new QRadioButton(QStringLiteral("Center of Page"), location);
  radCustom = new QRadioButton(QStringLiteral("Custom"), location);
  lblLeft = NewLabel("Left:", location);
  spnLeft = NewSpin(kInchRange, location);
  lblInchLeft = NewInchMark(location);
  lblTop = NewLabel("Top:", location);
  spnTop = NewSpin(kInchRange, location);
  lblInchTop = NewInchMark(location);
  auto* ll = new QGridLayout(location);
  ll->addWidget(radCenter, 0, 0, 1, 8);
  ll->addWidget(radCustom, 1, 0, 1, 8);
  ll->setColumnMinimumWidth(0, 16);
  ll->addWidget(lblLeft, 2, 1);
  ll->addWidget(spnLeft, 2, 2);
  ll->addWidget(lblInchLeft, 2, 3);
  ll->setColumnMinimumWidth(4, 24);
  ll->addWidget(lblTop, 2, 5);
  ll->addWidget(spnTop, 2, 6);
  ll->addWidget(lblInchTop, 2, 7);
  ll->setColumnStretch(8, 1);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(diameter);
  layout->addWidget(location);
  layout->addStretch();
  return page;
}

QWidget* TfrmSetClock::CreateLinePage() {
  auto* page = new QWidget;

  auto* color = new QGroupBox(QStringLiteral("Color"), page);
  cbxClockColor = new TColorComboBox(TColorComboBox::WithNone, color);
  cbxPieDivider = new TColorComboBox(TColorComboBox::WithNone, color);
  auto* cl = new QVBoxLayout(color);
  cl->addWidget(NewLabel("Clock/Tick Marks:", color));
  cl->addWidget(cbxClockColor);
  cl->addSpacing(8);
  cl->addWidget(NewLabel("Pie Section Dividers:", color));
  cl->addWidget(cbxPieDivider);
  cl->addStretch();

  auto* width = new QGroupBox(QStringLiteral("Width"), page);
  spnClockLineWidth = NewSpin(kLineWidthRange, width);
  SetHelpContext(spnClockLineWidth, 400);
  auto* wl = new QHBoxLayout(width);
  wl->addWidget(spnClockLineWidth);
  wl->addStretch();

  auto* ticks = new QGroupBox(QStringLiteral("Tick Mark Length"), page);
  lblPrimaryTick = NewLabel("Hour:", ticks);
  spnTickLength = NewSpin(kTickRange, ticks);
  lblSecondaryTick = NewLabel("Minute:", ticks);
  spnSecondaryTick = NewSpin(kTickRange, ticks);
  auto* tl = new QGridLayout(ticks);
  tl->addWidget(lblPrimaryTick, 0, 0);
  tl->addWidget(spnTickLength, 0, 1);
  tl->addWidget(lblSecondaryTick, 1, 0);
  tl->addWidget(spnSecondaryTick, 1, 1);
  tl->setColumnStretch(2, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(width);
  right->addWidget(ticks);
  right->addStretch();
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(color, 1);
  layout->addLayout(right, 1);
  return page;
}

ClockSettings TfrmSetClock::Fields() const {
  ClockSettings s;
  s.Scale = rad24hour->isChecked() ? ts24Hour : radHourMin->isChecked() ? tsHourMin : tsMinSec;
  s.Diameter = spnDiameter->Value();
  s.Center = radCenter->isChecked();
  s.Custom = radCustom->isChecked();
  s.Left = spnLeft->Value();
  s.Top = spnTop->Value();
  s.ClockColor = cbxClockColor->ChoiceIndex();
  s.PieDivider = cbxPieDivider->ChoiceIndex();
  s.ClockLineWidth = spnClockLineWidth->Value();
  s.TickLength = spnTickLength->Value();
  s.SecondaryTick = spnSecondaryTick->Value();
  return s;
}

void TfrmSetClock::SetFields(const ClockSettings& s) {
  (s.Scale == ts24Hour ? rad24hour : s.Scale == tsHourMin ? radHourMin : radMinSec)->setChecked(true);
  spnDiameter->SetValue(s.Diameter);
  SetPlacement(s.Center, s.Custom);
  spnLeft->SetValue(s.Left);
  spnTop->SetValue(s.Top);
  cbxClockColor->SetChoiceIndex(s.ClockColor);
  cbxPieDivider->SetChoiceIndex(s.PieDivider);
  spnClockLineWidth->SetValue(s.ClockLineWidth);
  spnTickLength->SetValue(s.TickLength);
  spnSecondaryTick->SetValue(s.SecondaryTick);
}

bool TfrmSetClock::Is24HourChecked() const { return rad24hour->isChecked(); }

void TfrmSetClock::SetPlacement(bool center, bool custom) {
  // Setting Center, then Custom: the later one set wins, and clearing one
  // never sets the other, so stored values can leave both clear.
  radCenter->setAutoExclusive(false);
  radCustom->setAutoExclusive(false);
  radCenter->setChecked(center && !custom);
  radCustom->setChecked(custom);
  radCenter->setAutoExclusive(true);
  radCustom->setAutoExclusive(true);
  UpdatePlacementEnabling();
}

void TfrmSetClock::UpdatePlacementEnabling() {
  const bool custom = radCustom->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{lblLeft, spnLeft, lblInchLeft, lblTop, spnTop, lblInchTop})
    w->setEnabled(custom);
}

void TfrmSetClock::UpdateSecondaryTickEnabling() {
  const bool enabled = !rad24hour->isChecked();
  lblSecondaryTick->setEnabled(enabled);
  spnSecondaryTick->setEnabled(enabled);
}

void TfrmSetClock::Execute() {
  saved_ = CancelCopyOf(Fields());
  if (ctx_.services.dialogs)
    ctx_.services.dialogs->RunModal(this);
  else
    exec();
}

void TfrmSetClock::SettleFields() {
  for (TSpinField* f : {spnDiameter, spnLeft, spnTop, spnClockLineWidth, spnTickLength, spnSecondaryTick}) f->Settle();
}

void TfrmSetClock::ApplyClockSettings() {
  // OK pressed with Enter leaves the focus in a field; its value counts as if
  // the field had been left, and so does a value put in from a document.
  SettleFields();
  const ClockSettings s = Fields();
  const Document& doc = ctx_.model.Doc();
  const bool placed =
      PlaceClockFace(ClockFaceControl{}, s, ClockPlacementContextOf(doc, ctx_.state.PixelsPerInch())).Ok;
  // The document's views show the new settings: the table its scale, the
  // page window the clock placed and drawn anew, the main window the page
  // laid out. Whatever could be placed is shown even when a length fails.
  ctx_.model.ApplyClockSettings(s);
  if (ctx_.services.settings) WriteDistinctRowColors(*ctx_.services.settings, chkDistinctColors->isChecked());
  if (placed) {
    accept();
  } else if (ctx_.services.dialogs) {
    // Lengths that fit 32 bits can still make the control, grown by twice
    // the outward tick, too large to place.
    const auto fits = [](Extended v) { return std::trunc(v) >= INT32_MIN && std::trunc(v) <= INT32_MAX; };
    ctx_.services.dialogs->ShowError(
        this, fits(s.TickLength) && fits(s.SecondaryTick)
                  ? QStringLiteral("The tick mark lengths are too long for the clock face.")
                  : QStringLiteral("The tick mark lengths must be whole numbers between -2147483648 and 2147483647."));
  }
}

void TfrmSetClock::reject() {
  SetFields(saved_);
  QDialog::reject();
}

void TfrmSetClock::Button1Click() {
  if (ctx_.services.help) ctx_.services.help->ShowTopic(QStringLiteral("FORMAT_CLOCK"));
}

void TfrmSetClock::keyPressEvent(QKeyEvent* event) {
  // Escape is the Cancel button, which puts the fields back, as the
  // window's close box does.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    CancelBtn->click();
    return;
  }
  TDialog::keyPressEvent(event);
}

void TfrmSetClock::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Cancel keeps the stored choice: each showing starts from it.
  chkDistinctColors->setChecked(ctx_.services.settings && ReadDistinctRowColors(*ctx_.services.settings));
  CenterOnScreen(this);
}
