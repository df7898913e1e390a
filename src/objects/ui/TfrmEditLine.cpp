/*
 * Lets the user choose a line's colour and width while a sample line shows the result. The
 * sample's pen is the state all methods share: the controls write to it through their change
 * slots, and Sample reads the answer from it, not from the controls. Run loads the starting pen
 * and shows the dialog modally, and each Execute turns the result into a pen or nothing. OK marks
 * the document as changed before closing, and in TfrmEditLine it also gives the pen to the
 * selected lines.
 */
#include "objects/ui/TfrmEditLine.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "objects/ui/TLineSample.h"
#include "platform/ContextHelp.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "ui/widgets/ColorComboBox.h"

namespace {
QPushButton* Button(QWidget* parent, const QString& text, int x, int y) {
  auto* b = new QPushButton(text, parent);
  b->setGeometry(x, y, 81, 25);
  return b;
}
}  // namespace

TWidthSpinEdit::TWidthSpinEdit(QWidget* parent) : QSpinBox(parent) { PopupMenu = new QMenu(this); }

// Accepting the event without opening a menu replaces the spin box's standard menu and keeps the
// event from going on to the parent.
void TWidthSpinEdit::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

TLineDialog::TLineDialog(WindowContext& ctx, QWidget* parent) : TDialog(parent), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Line Properties"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(450, 217);
  SetHelpContext(this, kHelpContext);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  setFont(font);

  GroupBox1 = new QGroupBox(QStringLiteral("Color"), this);
  GroupBox1->setGeometry(24, 16, 201, 65);
  cbxColor = new TColorComboBox(TColorComboBox::ColorsOnly, GroupBox1);
  cbxColor->setGeometry(16, 26, 169, 22);

  GroupBox3 = new QGroupBox(QStringLiteral("Width"), this);
  GroupBox3->setGeometry(24, 96, 201, 65);
  spnWidth = new TWidthSpinEdit(GroupBox3);
  spnWidth->setGeometry(16, 26, 73, 22);
  spnWidth->setRange(kMinWidth, kMaxWidth);

  GroupBox2 = new QGroupBox(QStringLiteral("Sample"), this);
  GroupBox2->setGeometry(248, 16, 177, 145);
  pnlSample = new QFrame(GroupBox2);
  pnlSample->setGeometry(16, 40, 145, 57);
  pnlSample->setFrameStyle(QFrame::Box | QFrame::Plain);
  pnlSample->setAutoFillBackground(true);
  QPalette white = pnlSample->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  pnlSample->setPalette(white);
  linSample = new TLineSample(pnlSample);

  btnOk = Button(this, QStringLiteral("OK"), 88, 178);
  btnOk->setDefault(true);
  btnCancel = Button(this, QStringLiteral("Cancel"), 184, 178);
  btnHelp = Button(this, QStringLiteral("&Help"), 280, 178);

  connect(cbxColor, &TColorComboBox::ColorChanged, this, &TLineDialog::cbxColorChange);
  // Unlike a change signal, activated also comes when the user picks the entry already shown. A
  // sample whose colour is not in the list can thus still take that entry's colour.
  connect(cbxColor, &QComboBox::activated, this, &TLineDialog::cbxColorChange);
  connect(spnWidth, &QSpinBox::valueChanged, this, &TLineDialog::spnWidthChange);
  // The call is virtual, so a click in TfrmEditLine runs its own btnOkClick.
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnHelp, &QPushButton::clicked, this, &TLineDialog::btnHelpClick);
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, [this] { ShowFocusHelp(this, ctx_.services.help); });

  // Comes after the controls, the sample and the connections exist, because loading uses them all.
  LoadSample(LineStyle{});
}

LineStyle TLineDialog::Sample() const { return {linSample->Pen.Color, linSample->Pen.Width}; }

void TLineDialog::LoadSample(const LineStyle& style) {
  // The sample takes the pen first: the change events of the two controls
  // then only repeat it, and a colour the list lacks is not lost.
  linSample->SetPen(style.Color, std::clamp(style.Width, kMinWidth, kMaxWidth));
  cbxColor->SetColor(style.Color);
  // The spin edit limits the value by its own range: a width of 40 shows as 30 and 0 as 1, the
  // same as the clamped sample. If it already shows that number it sends no valueChanged, so the
  // sample cannot depend on the event.
  spnWidth->setValue(style.Width);
}

void TLineDialog::cbxColorChange() {
  // With clNone there is no colour to take over, and the sample keeps the one it has.
  if (cbxColor->Color() == clNone) return;
  linSample->SetPen(cbxColor->Color(), linSample->Pen.Width);
}

void TLineDialog::spnWidthChange(int value) { linSample->SetPen(linSample->Pen.Color, value); }

void TLineDialog::btnHelpClick() {
  if (ctx_.services.help) ctx_.services.help->ShowTopic(QStringLiteral("FORMAT_LINES"));
}

// Leaves the edited line itself alone: the pen reaches the caller through Execute.
void TLineDialog::btnOkClick() {
  ctx_.model.MarkChanged(DocumentModel::MarkingCommand::ObjectLookAccepted);
  accept();
}

bool TLineDialog::Run(const LineStyle& current) {
  // The sample is drawn as a line on the page is, at the zoom in force.
  linSample->ZoomFactor = ctx_.model.Doc().ZoomFactor;
  // Loading at each run discards whatever a cancelled run left in the sample.
  LoadSample(current);
  // Without a dialogs service the dialog runs its own modal loop; in both cases only Accepted
  // counts as OK.
  const int result = ctx_.services.dialogs ? ctx_.services.dialogs->RunModal(this) : exec();
  return result == QDialog::Accepted;
}

void TLineDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CenterOnScreen(this);
}

TfrmEditLine::TfrmEditLine(WindowContext& ctx, QWidget* parent) : TLineDialog(ctx, parent) {
  setObjectName(QStringLiteral("frmEditLine"));
}

// When Run returns true, btnOkClick has already restyled the selected lines, so only the pen is
// left to hand back.
std::optional<LineStyle> TfrmEditLine::Execute(const LineStyle& current) {
  if (!Run(current)) return std::nullopt;
  return Sample();
}

// Replaces the base handler without calling it, so it must mark the document and accept by itself.
// The mark is made even when no line is selected.
void TfrmEditLine::btnOkClick() {
  ctx_.model.MarkChanged(DocumentModel::MarkingCommand::ObjectLookAccepted);
  const std::vector<ObjectId> selected = SelectedOfKind(ctx_.state, ctx_.model, ObjectKind::Line);
  if (!selected.empty()) ctx_.model.SetLineStyle(selected, Sample());
  accept();
}

TfrmEditThisLine::TfrmEditThisLine(WindowContext& ctx, QWidget* parent) : TLineDialog(ctx, parent) {
  setObjectName(QStringLiteral("frmEditThisLine"));
}

std::optional<LineStyle> TfrmEditThisLine::Execute(const LineStyle& current) {
  if (!Run(current)) return std::nullopt;
  return Sample();
}
