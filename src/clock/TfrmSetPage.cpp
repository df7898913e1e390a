/*
 * Carries paper size and orientation between the workspace's model and the dialog's controls.
 * SetFields brings a page in with settingFields_ raised, Fields takes it out clamped, and OK
 * settles the spin fields before handing the result to the model. Switching the orientation by
 * hand swaps width and height, so code that changes the buttons must raise the flag first. The
 * model, the dialogs service and the help viewer may each be absent, and their uses allow for
 * that.
 */
#include "clock/TfrmSetPage.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "clock/DialogSupport.h"
#include "clock/SpinField.h"
#include "document/DocumentModel.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"

namespace {
// Minimum, maximum, step and decimals, shared by both spin fields and by the clamp in Fields.
const SpinRange kPageRange{0.1, 99, 0.1, 1};
}

TfrmSetPage::TfrmSetPage(Workspace& ws, QWidget* parent) : TDialog(parent), ws_(ws) {
  setObjectName(QStringLiteral("frmSetPage"));
  setWindowTitle(QStringLiteral("Format Page"));
  setFixedSize(300, 300);
  SetHelpContext(this, 204);

  auto* paper = new QGroupBox(QStringLiteral("Paper Size"), this);
  spnPageWidth = new TSpinField(kPageRange, paper);
  SetHelpContext(spnPageWidth, 204);
  spnPageHeight = new TSpinField(kPageRange, paper);
  lblInchWidth = new QLabel(QStringLiteral("\""), paper);
  lblInchHeight = new QLabel(QStringLiteral("\""), paper);
  auto* pl = new QGridLayout(paper);
  pl->addWidget(new QLabel(QStringLiteral("Width:"), paper), 0, 0);
  pl->addWidget(spnPageWidth, 0, 1);
  pl->addWidget(lblInchWidth, 0, 2);
  pl->addWidget(new QLabel(QStringLiteral("Height:"), paper), 1, 0);
  pl->addWidget(spnPageHeight, 1, 1);
  pl->addWidget(lblInchHeight, 1, 2);
  pl->setColumnStretch(3, 1);
  for (TSpinField* f : {spnPageWidth, spnPageHeight}) f->setFixedWidth(80);

  grpOrientation = new QGroupBox(QStringLiteral("Orientation"), this);
  radPortrait = new QRadioButton(QStringLiteral("&Portrait"), grpOrientation);
  radLandscape = new QRadioButton(QStringLiteral("&Landscape"), grpOrientation);
  orientationButtons_ = new QButtonGroup(this);
  // The ids double as the stored orientation, 0 for portrait and 1 for landscape, so they must not
  // change on their own.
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
  // A switch toggles two buttons, one off and one on. Acting only on the one that goes on swaps
  // the sizes once; acting on both would swap them back.
  connect(orientationButtons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) grpOrientationClick(id);
  });
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  // The viewer is looked up at each key press, so one set in the services later is still found.
  connect(help, &QShortcut::activated, this, [this] { ShowFocusHelp(this, ws_.services.help); });

  // Comes after the connections; the flag raised in SetFields keeps this first fill from swapping
  // the sizes.
  SetFields(ws_.model ? ws_.model->Doc().Page : PageSettings{});
  // The fields follow the document's page (an opened document's page is the
  // one stored at exit).
  if (ws_.model)
    connect(ws_.model, &DocumentModel::pageChanged, this, [this] {
      // While the dialog is on screen a page change must not overwrite what the user has entered.
      if (!isVisible()) SetFields(ws_.model->Doc().Page);
    });
}

PageSettings TfrmSetPage::Fields() const {
  PageSettings p;
  // Held in single precision; a value not yet brought into range (typed, the
  // field not left) would not fit one.
  p.Width = static_cast<float>(ClampSpinValue(spnPageWidth->Value(), kPageRange));
  // A typed height of 250 reads as 99 here, even before the field is settled.
  p.Height = static_cast<float>(ClampSpinValue(spnPageHeight->Value(), kPageRange));
  p.Orientation = OrientationIndex();
  return p;
}

void TfrmSetPage::SetFields(const PageSettings& p) {
  settingFields_ = true;
  spnPageWidth->SetValue(p.Width);
  spnPageHeight->SetValue(p.Height);
  SetOrientationIndex(p.Orientation);
  settingFields_ = false;
}

// Gives -1 when neither button is checked, a value SetOrientationIndex accepts back.
int TfrmSetPage::OrientationIndex() const { return orientationButtons_->checkedId(); }

void TfrmSetPage::SetOrientationIndex(int index) {
  // SetFields calls this with the flag already raised; restoring the earlier value, not false,
  // leaves it raised for the caller.
  const bool wasSetting = settingFields_;
  settingFields_ = true;
  if (index < 0) {
    // An exclusive group refuses to uncheck its checked button, so the rule is lifted while both
    // are cleared.
    orientationButtons_->setExclusive(false);
    for (QAbstractButton* b : orientationButtons_->buttons()) b->setChecked(false);
    orientationButtons_->setExclusive(true);
  } else {
    // An index above 1 counts as landscape; the group has no button for it, and button() would
    // return null.
    orientationButtons_->button(std::min(index, 1))->setChecked(true);
  }
  settingFields_ = wasSetting;
}

void TfrmSetPage::grpOrientationClick(int) {
  // Only the user's switch turns the paper; values put in from code already
  // belong to the orientation they come with.
  if (settingFields_) return;
  // The width is kept aside before it is overwritten: 8.5 by 11 becomes 11 by 8.5, and switching
  // back restores it.
  const double width = spnPageWidth->Value();
  spnPageWidth->SetValue(spnPageHeight->Value());
  spnPageHeight->SetValue(width);
}

void TfrmSetPage::Execute() {
  // Each showing starts from the document's page, so edits left in the controls by a cancelled one
  // are dropped.
  if (ws_.model) SetFields(ws_.model->Doc().Page);
  if (ws_.services.dialogs)
    ws_.services.dialogs->RunModal(this);
  else
    exec();
}

void TfrmSetPage::ApplyPageSettings() {
  // Must precede Fields, since Enter can press OK while a field still has the focus and its typed
  // text is not settled.
  spnPageWidth->Settle();
  spnPageHeight->Settle();
  // The document's views follow: the main window returns the view to the
  // page's origin and lays the new page out, the page window keeps a centred
  // clock centred, the table repaints.
  if (ws_.model) ws_.model->ApplyPageSettings(Fields());
  accept();
}

void TfrmSetPage::HelpBtnClick() {
  if (ws_.services.help) ws_.services.help->ShowTopic(QStringLiteral("FORMAT_PAGE"));
}

void TfrmSetPage::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CenterOnScreen(this);
}
