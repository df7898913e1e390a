/*
 * Lets the user edit the document's page in a modal dialog: paper, width, height, unit and
 * orientation. The size fields hold numbers in unit_, and sizes are converted to and from inches
 * on the way to the document. Picking a paper fills the fields, while a change in the fields picks
 * the paper to show. settingFields_ tells values put in by code from a user's click, as only the
 * click swaps width and height. OK hands Fields() to the model, and Execute() reloads the
 * document's page before each showing.
 */
#include "clock/ui/TfrmSetPage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "editor/DocumentModel.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "ui/widgets/DialogSupport.h"
#include "ui/widgets/SpinField.h"

namespace {
// The millimetre range is these limits times 25.4, so 0.1 to 99 inches becomes 2.54 to 2514.6 mm.
const SpinRange kPageRange{0.1, 99, 0.1, 1};
// The same paper limits in millimetres, a millimetre a step.
const SpinRange kPageRangeMm{0.1 * 25.4, 99 * 25.4, 1, 1};

const SpinRange& RangeOf(LengthUnit unit) { return unit == LengthUnit::Millimetres ? kPageRangeMm : kPageRange; }
QString UnitMark(LengthUnit unit) {
  return unit == LengthUnit::Millimetres ? QStringLiteral("mm") : QStringLiteral("\"");
}
}  // namespace

TfrmSetPage::TfrmSetPage(WindowContext& ctx, QWidget* parent) : TDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmSetPage"));
  setWindowTitle(QStringLiteral("Format Page"));
  setFixedSize(300, 300);
  SetHelpContext(this, 204);

  auto* paper = new QGroupBox(QStringLiteral("Paper Size"), this);
  cbxPaperSize = new QComboBox(paper);
  cbxPaperSize->setObjectName(QStringLiteral("cbxPaperSize"));
  // The entries keep the order of PaperSizes(), so a combo index is also an index into that list.
  // "Custom" must stay last: its index equals the list's size, and ShowPaperOfFields finds it as
  // the last entry.
  for (const PaperSize& p : PaperSizes()) cbxPaperSize->addItem(QString::fromUtf8(p.Caption.data(), p.Caption.size()));
  cbxPaperSize->addItem(QStringLiteral("Custom"));
  cbxUnits = new QComboBox(paper);
  cbxUnits->setObjectName(QStringLiteral("cbxUnits"));
  // The order must match the values of LengthUnit, which SetUnit casts to an index, and
  // cbxUnitsChange, which reads index 1 as millimetres.
  cbxUnits->addItem(QStringLiteral("Inches"));
  cbxUnits->addItem(QStringLiteral("Millimetres"));
  spnPageWidth = new TSpinField(kPageRange, paper);
  SetHelpContext(spnPageWidth, 204);
  spnPageHeight = new TSpinField(kPageRange, paper);
  lblInchWidth = new QLabel(QStringLiteral("\""), paper);
  lblInchHeight = new QLabel(QStringLiteral("\""), paper);
  auto* pl = new QGridLayout(paper);
  auto* paperLabel = new QLabel(QStringLiteral("P&aper:"), paper);
  paperLabel->setBuddy(cbxPaperSize);
  auto* unitsLabel = new QLabel(QStringLiteral("&Units:"), paper);
  unitsLabel->setBuddy(cbxUnits);
  pl->addWidget(paperLabel, 0, 0);
  pl->addWidget(cbxPaperSize, 0, 1, 1, 3);
  pl->addWidget(new QLabel(QStringLiteral("Width:"), paper), 1, 0);
  pl->addWidget(spnPageWidth, 1, 1);
  pl->addWidget(lblInchWidth, 1, 2);
  pl->addWidget(new QLabel(QStringLiteral("Height:"), paper), 2, 0);
  pl->addWidget(spnPageHeight, 2, 1);
  pl->addWidget(lblInchHeight, 2, 2);
  pl->addWidget(unitsLabel, 3, 0);
  pl->addWidget(cbxUnits, 3, 1, 1, 2);
  pl->setColumnStretch(3, 1);
  for (TSpinField* f : {spnPageWidth, spnPageHeight}) f->setFixedWidth(80);

  grpOrientation = new QGroupBox(QStringLiteral("Orientation"), this);
  radPortrait = new QRadioButton(QStringLiteral("&Portrait"), grpOrientation);
  radLandscape = new QRadioButton(QStringLiteral("&Landscape"), grpOrientation);
  // The ids 0 and 1 are the orientation values themselves: checkedId() goes straight into
  // PageSettings, and is -1 while neither button is checked.
  orientationButtons_ = new QButtonGroup(this);
  orientationButtons_->addButton(radPortrait, 0);
  orientationButtons_->addButton(radLandscape, 1);
  auto* ol = new QVBoxLayout(grpOrientation);
  ol->addWidget(radPortrait);
  ol->addWidget(radLandscape);

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  HelpBtn = new QPushButton(QStringLiteral("&Help"), this);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) {
    b->setFixedWidth(81);
    buttons->addWidget(b);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->addWidget(paper);
  layout->addWidget(grpOrientation);
  layout->addStretch();
  layout->addLayout(buttons);

  connect(OKBtn, &QPushButton::clicked, this, &TfrmSetPage::ApplyPageSettings);
  connect(CancelBtn, &QPushButton::clicked, this, &TfrmSetPage::reject);
  connect(HelpBtn, &QPushButton::clicked, this, &TfrmSetPage::HelpBtnClick);
  // A switch toggles two buttons, one off and one on. Acting only on the checked one swaps the
  // sizes once; acting on both would swap them back.
  connect(orientationButtons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) grpOrientationClick(id);
  });
  // activated comes only from the user's choice, not from setCurrentIndex, so ShowPaperOfFields
  // and SetUnit can move the combos without starting these handlers.
  connect(cbxPaperSize, &QComboBox::activated, this, &TfrmSetPage::cbxPaperSizeChange);
  connect(cbxUnits, &QComboBox::activated, this, &TfrmSetPage::cbxUnitsChange);
  for (TSpinField* f : {spnPageWidth, spnPageHeight})
    connect(f, &TSpinField::Changed, this, &TfrmSetPage::ShowPaperOfFields);
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, [this] { ShowFocusHelp(this, ctx_.services.help); });

  // The stored unit goes in before the page, so SetFields converts the document's inches straight
  // into the unit shown.
  if (ctx_.services.settings) SetUnit(ReadPageUnits(*ctx_.services.settings));
  SetFields(ctx_.model.Doc().Page);
  // The fields follow the document's page (an opened document's page is the
  // one stored at exit).
  connect(&ctx_.model, &DocumentModel::pageChanged, this, [this] {
    // While the dialog is open the fields hold the user's edits, so a page change leaves them
    // alone. Execute() loads the page anew at the next showing.
    if (!isVisible()) SetFields(ctx_.model.Doc().Page);
  });
}

PageSettings TfrmSetPage::Fields() const {
  PageSettings p;
  // Held in single precision; a value not yet brought into range (typed, the
  // field not left) would not fit one. Millimetres go back to inches in
  // extended precision, so the single stored is the one nearest to the size;
  // a named paper's millimetres go back as its inches.
  const SpinRange& range = RangeOf(unit_);
  // Clamping happens in the shown unit, before the conversion: 1 typed as millimetres counts as
  // 2.54, which is 0.1 inch.
  const UnitExtent inches =
      PageInInches(ClampSpinValue(spnPageWidth->Value(), range), ClampSpinValue(spnPageHeight->Value(), range), unit_);
  p.Width = static_cast<float>(inches.Width);
  p.Height = static_cast<float>(inches.Height);
  p.Orientation = OrientationIndex();
  return p;
}

// The flag keeps the radio button's toggle from swapping what was just put in. Going from portrait
// to an 11 by 8.5 landscape page, the sizes are set first, and a swap would then leave 8.5 by 11.
void TfrmSetPage::SetFields(const PageSettings& p) {
  settingFields_ = true;
  ShowSize(PageInUnit(p.Width, p.Height, unit_));
  SetOrientationIndex(p.Orientation);
  settingFields_ = false;
}

void TfrmSetPage::SetUnit(LengthUnit unit) {
  cbxUnits->setCurrentIndex(static_cast<int>(unit));
  lblInchWidth->setText(UnitMark(unit));
  lblInchHeight->setText(UnitMark(unit));
  // With the unit unchanged the numbers are not converted to inches and back; the combo and marks
  // above are set even so.
  if (unit == unit_) return;
  // What the fields hold, typed text included, in the new unit.
  const UnitExtent inches = PageInInches(spnPageWidth->Value(), spnPageHeight->Value(), unit_);
  // unit_ changes before the fields do, because ShowPaperOfFields reads them through Fields(),
  // which clamps and converts by unit_.
  unit_ = unit;
  // The new range precedes the new values: 11 inches become 279.4 mm, far beyond the inch range's
  // 99. The size was read beforehand, so the range change cannot affect it.
  for (TSpinField* f : {spnPageWidth, spnPageHeight}) f->SetRange(RangeOf(unit));
  ShowSize(PageInUnit(inches.Width, inches.Height, unit));
}

void TfrmSetPage::ShowSize(const UnitExtent& size) {
  spnPageWidth->SetValue(size.Width);
  spnPageHeight->SetValue(size.Height);
}

void TfrmSetPage::cbxUnitsChange(int index) {
  const LengthUnit unit = index == 1 ? LengthUnit::Millimetres : LengthUnit::Inches;
  SetUnit(unit);
  // Only a choice in the dialog is stored. SetUnit itself writes nothing, so the constructor can
  // apply the preference without saving it again.
  if (ctx_.services.settings) WritePageUnits(*ctx_.services.settings, unit);
}

void TfrmSetPage::cbxPaperSizeChange(int index) {
  const auto papers = PaperSizes();
  if (index < 0 || index >= static_cast<int>(papers.size())) return;  // Custom: the fields stay
  // With neither button checked the index is -1, and the paper is taken as portrait.
  const PaperExtent e = PaperExtentFor(papers[index], OrientationIndex() == 1 ? 1 : 0);
  ShowSize(PageInUnit(e.Width, e.Height, unit_));
}

// Looks the paper up by the clamped inches of Fields(), so the match does not depend on the unit
// shown.
void TfrmSetPage::ShowPaperOfFields() {
  const PageSettings p = Fields();
  const std::optional<int> paper = FindPaperSize(p.Width, p.Height);
  cbxPaperSize->setCurrentIndex(paper ? *paper : cbxPaperSize->count() - 1);
}

int TfrmSetPage::OrientationIndex() const { return orientationButtons_->checkedId(); }

void TfrmSetPage::SetOrientationIndex(int index) {
  // SetFields calls this with the flag already on, so the earlier value is put back instead of a
  // plain false.
  const bool wasSetting = settingFields_;
  settingFields_ = true;
  if (index < 0) {
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while both are cleared.
    orientationButtons_->setExclusive(false);
    for (QAbstractButton* b : orientationButtons_->buttons()) b->setChecked(false);
    orientationButtons_->setExclusive(true);
  } else {
    orientationButtons_->button(std::min(index, 1))->setChecked(true);
  }
  settingFields_ = wasSetting;
}

void TfrmSetPage::grpOrientationClick(int) {
  // Only the user's switch turns the paper; values put in from code already
  // belong to the orientation they come with.
  if (settingFields_) return;
  // Both fields share one range, so each value fits the other field. A portrait 8.5 by 11 becomes
  // 11 by 8.5 in whatever unit is shown.
  const double width = spnPageWidth->Value();
  spnPageWidth->SetValue(spnPageHeight->Value());
  spnPageHeight->SetValue(width);
}

void TfrmSetPage::Execute() {
  // Drops whatever an earlier, cancelled showing left in the fields.
  SetFields(ctx_.model.Doc().Page);
  if (ctx_.services.dialogs)
    ctx_.services.dialogs->RunModal(this);
  else
    exec();
}

void TfrmSetPage::ApplyPageSettings() {
  spnPageWidth->Settle();
  spnPageHeight->Settle();
  // The document's views follow: the main window returns the view to the
  // page's origin and lays the new page out, the page window keeps a centred
  // clock centred, the table repaints.
  ctx_.model.ApplyPageSettings(Fields());
  // Closing comes last: an open dialog is still visible while the model applies the page, so the
  // pageChanged handler does not refill the fields.
  accept();
}

void TfrmSetPage::HelpBtnClick() {
  if (ctx_.services.help) ctx_.services.help->ShowTopic(QStringLiteral("FORMAT_PAGE"));
}

void TfrmSetPage::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CenterOnScreen(this);
}
