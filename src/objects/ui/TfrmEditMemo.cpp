/*
 * Builds the label look dialog and runs it in two ways. LoadSample copies a style into sample_ and
 * the controls; the control handlers then write each choice into sample_ and call ShowSample,
 * which redraws the preview from it. Execute in both derived dialogs loads a style first, shows
 * the dialog modally and reads Sample() after OK. TfrmEditMemo works on the label defaults and the
 * selected labels, while TfrmEditThisMemo hands the chosen style back to its caller.
 */
#include "objects/ui/TfrmEditMemo.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "objects/ui/LabelFontQt.h"
#include "platform/ContextHelp.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "ui/widgets/ColorComboBox.h"

namespace {
QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QPushButton* Button(QWidget* parent, const QString& text, int x, int y) {
  auto* b = new QPushButton(text, parent);
  b->setGeometry(x, y, 81, 25);
  return b;
}

// The font button's picture: a large and a small letter.
QIcon FontPicture() {
  QPixmap pm(24, 20);
  // A new pixmap starts with undefined contents, so it is cleared before the letters are drawn.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  QFont f(QStringLiteral("Times New Roman"));
  f.setBold(true);
  f.setPixelSize(18);
  p.setFont(f);
  p.setPen(QColor(0, 0, 128));
  p.drawText(QRect(0, 0, 14, 20), Qt::AlignBottom | Qt::AlignLeft, QStringLiteral("A"));
  f.setPixelSize(11);
  p.setFont(f);
  p.setPen(QColor(128, 0, 0));
  p.drawText(QRect(13, 0, 11, 18), Qt::AlignBottom | Qt::AlignLeft, QStringLiteral("a"));
  return QIcon(pm);
}
}  // namespace

TLabelDialog::TLabelDialog(WindowContext& ctx, QWidget* parent) : TDialog(parent), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Label Properties"));
  // The dialog has a fixed size because its controls sit at fixed pixel positions and would not
  // follow a resize.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(485, 288);
  SetHelpContext(this, kHelpContext);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  setFont(font);

  btnFont = new QPushButton(FontPicture(), QStringLiteral("Font"), this);
  btnFont->setGeometry(24, 24, 97, 33);
  btnFont->setIconSize(QSize(24, 20));

  GroupBox1 = new QGroupBox(QStringLiteral("Background Color"), this);
  GroupBox1->setGeometry(24, 72, 209, 65);
  cbxColor = new TColorComboBox(TColorComboBox::ColorsOnly, GroupBox1);
  cbxColor->setGeometry(16, 26, 177, 22);

  rgpBorder = new QGroupBox(QStringLiteral("Border Style"), this);
  rgpBorder->setGeometry(24, 152, 209, 73);
  radBorder = new QRadioButton(QStringLiteral("Border"), rgpBorder);
  radBorder->setGeometry(16, 20, 177, 20);
  radNoBorder = new QRadioButton(QStringLiteral("No Border"), rgpBorder);
  radNoBorder->setGeometry(16, 44, 177, 20);
  // The ids 0 and 1 given here are what BorderIndex returns and what rgpBorderClick receives, so
  // they must stay in step with the test for 0 there.
  borderButtons_ = new QButtonGroup(this);
  borderButtons_->addButton(radBorder, 0);
  borderButtons_->addButton(radNoBorder, 1);

  GroupBox2 = new QGroupBox(QStringLiteral("Sample"), this);
  GroupBox2->setGeometry(256, 16, 209, 209);
  pnlSample = new QFrame(GroupBox2);
  pnlSample->setGeometry(16, 24, 177, 169);
  edtTemp = new QLabel(QStringLiteral("Sektorix"), pnlSample);
  edtTemp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  edtTemp->setAutoFillBackground(true);

  btnOk = Button(this, QStringLiteral("OK"), 106, 248);
  btnOk->setDefault(true);
  btnCancel = Button(this, QStringLiteral("Cancel"), 202, 248);
  btnHelp = Button(this, QStringLiteral("&Help"), 298, 248);

  connect(btnFont, &QPushButton::clicked, this, &TLabelDialog::btnFontClick);
  connect(cbxColor, &TColorComboBox::ColorChanged, this, &TLabelDialog::cbxColorChange);
  // activated also fires when the user picks the entry already shown. That matters when the sample
  // has a colour the list lacks. If both signals arrive, cbxColorChange sets the same colour
  // twice, which does no harm.
  connect(cbxColor, &QComboBox::activated, this, &TLabelDialog::cbxColorChange);
  // idClicked comes from user clicks and not from setChecked, so LoadSample can set the radio
  // buttons without running rgpBorderClick.
  connect(borderButtons_, &QButtonGroup::idClicked, this, &TLabelDialog::rgpBorderClick);
  // btnOkClick is virtual: in a TfrmEditMemo this runs the override that also styles the selected
  // labels.
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnHelp, &QPushButton::clicked, this, &TLabelDialog::btnHelpClick);
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, [this] { ShowFocusHelp(this, ctx_.services.help); });

  // Gives the sample and controls a valid look from the start; Execute replaces it before the
  // dialog is shown.
  LoadSample(StartupLabelStyle(ctx_.state.PixelsPerInch()));
}

void TLabelDialog::LoadSample(const LabelStyle& style) {
  sample_ = style;
  (style.BorderStyle == TBorderStyle::bsSingle ? radBorder : radNoBorder)->setChecked(true);
  // If this raises ColorChanged, cbxColorChange runs at once and may overwrite sample_.Color with
  // the list's colour, which is why the colour is assigned again afterwards.
  cbxColor->SetColor(style.Color);
  // A colour the list does not hold leaves the list as it was, but the sample
  // keeps the colour it was given.
  sample_.Color = style.Color;
  ShowSample();
}

// checkedId would be -1 with no button checked, but the constructor's LoadSample has already
// checked one.
int TLabelDialog::BorderIndex() const { return borderButtons_->checkedId(); }

void TLabelDialog::ShowSample() {
  edtTemp->setFont(LabelQFont(sample_.Font, ctx_.state.PixelsPerInch()));
  QPalette pal = edtTemp->palette();
  // The background shows because the constructor turned on autoFillBackground for the label.
  pal.setColor(QPalette::Window, ToQColor(sample_.Color));
  pal.setColor(QPalette::WindowText, ToQColor(sample_.Font.Color));
  edtTemp->setPalette(pal);
  const bool framed = sample_.BorderStyle == TBorderStyle::bsSingle;
  pnlSample->setFrameStyle(framed ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  pnlSample->setLineWidth(1);
  QPalette frame = pnlSample->palette();
  // A plain frame is drawn in the WindowText colour, so this keeps the border black whatever the
  // theme.
  frame.setColor(QPalette::WindowText, Qt::black);
  pnlSample->setPalette(frame);
  // The label is a child and paints over the panel, so it must leave the frame's one pixel free.
  // On the 177 x 169 panel a framed label is 175 x 167 at (1, 1); an unframed one fills the panel.
  const int inset = framed ? 1 : 0;
  edtTemp->setGeometry(inset, inset, pnlSample->width() - 2 * inset, pnlSample->height() - 2 * inset);
}

void TLabelDialog::btnFontClick() {
  if (!ctx_.services.dialogs) return;
  // An empty result leaves the sample's font as it was.
  if (auto chosen = ctx_.services.dialogs->FontDialog(this, LabelFontChoice(sample_.Font))) {
    sample_.Font = LabelFontFromChoice(*chosen, sample_.Font);
    ShowSample();
  }
}

void TLabelDialog::rgpBorderClick(int index) {
  sample_.BorderStyle = index == 0 ? TBorderStyle::bsSingle : TBorderStyle::bsNone;
  ShowSample();
}

void TLabelDialog::cbxColorChange() {
  // With clNone there is no colour to take, so the sample keeps its own.
  if (cbxColor->Color() == clNone) return;
  sample_.Color = cbxColor->Color();
  ShowSample();
}

void TLabelDialog::btnHelpClick() {
  if (ctx_.services.help) ctx_.services.help->ShowTopic(QStringLiteral("FORMAT_LABELS"));
}

void TLabelDialog::btnOkClick() {
  // The document is marked on OK even if the look was not altered.
  ctx_.model.MarkChanged(DocumentModel::MarkingCommand::ObjectLookAccepted);
  accept();
}

void TLabelDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CenterOnScreen(this);
}

TfrmEditMemo::TfrmEditMemo(WindowContext& ctx, QWidget* parent) : TLabelDialog(ctx, parent) {
  setObjectName(QStringLiteral("frmEditMemo"));
}

void TfrmEditMemo::Execute() {
  LoadSample(ctx_.state.LabelDefaults());
  const int result = ctx_.services.dialogs ? ctx_.services.dialogs->RunModal(this) : exec();
  // RunModal or exec returns after btnOkClick has run, so the selected labels already have the
  // look when it becomes the default.
  if (result == QDialog::Accepted) ctx_.state.SetLabelDefaults(Sample());
}

// Replaces the base method without calling it, so a step added to TLabelDialog::btnOkClick must be
// repeated here.
void TfrmEditMemo::btnOkClick() {
  ctx_.model.MarkChanged(DocumentModel::MarkingCommand::ObjectLookAccepted);
  // The labels selected on the page take the look at once, sized for the
  // zoom in force.
  const std::vector<ObjectId> selected = SelectedOfKind(ctx_.state, ctx_.model, ObjectKind::Label);
  // With no label selected the model's styles are left alone, and OK affects just the defaults.
  if (!selected.empty()) ctx_.model.SetLabelStyle(selected, Sample(), ctx_.state.PixelsPerInch());
  accept();
}

TfrmEditThisMemo::TfrmEditThisMemo(WindowContext& ctx, QWidget* parent) : TLabelDialog(ctx, parent) {
  setObjectName(QStringLiteral("frmEditThisMemo"));
}

// Changes no label itself: the caller must apply the returned style. The inherited btnOkClick has
// marked the document as changed by then.
std::optional<LabelStyle> TfrmEditThisMemo::Execute(const LabelStyle& current) {
  LoadSample(current);
  const int result = ctx_.services.dialogs ? ctx_.services.dialogs->RunModal(this) : exec();
  if (result != QDialog::Accepted) return std::nullopt;
  return Sample();
}
