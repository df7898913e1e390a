#include "output/ui/TfrmExport.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstdlib>

#include "core/Rounding.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "platform/Dialogs.h"
#include "platform/ExportKinds.h"
#include "platform/HelpViewer.h"

namespace {
// The kind a file name's ending names among those the dialog offers; the
// first of them for any other ending.
const ExportKind& DialogKindOf(const QString& file) {
  const ExportKind* kind = ExportKindOf(file);
  return kind && kind->DialogFilter ? *kind : ExportKindOfFilter(QString());
}
}  // namespace

TfrmExport::TfrmExport(WindowContext& ctx, QWidget* parent) : TDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmExport"));
  setWindowTitle(QStringLiteral("Export"));
  // The standard file dialog's widgets need more room than the controls
  // on the left alone.
  resize(860, 440);
  SetHelpContext(this, kHelpContext);

  auto* scale = new QGroupBox(QStringLiteral("Scale"), this);
  RxSpinEdit1 = new QSpinBox(scale);
  RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
  // A minus sign may be typed or pasted; the change handler turns the value
  // positive at once.
  RxSpinEdit1->setRange(-9999, 9999);
  RxSpinEdit1->setAlignment(Qt::AlignRight);
  RxSpinEdit1->findChild<QLineEdit*>()->setMaxLength(4);
  RxSpinEdit1->setFixedWidth(70);
  auto* sl = new QHBoxLayout(scale);
  sl->addWidget(RxSpinEdit1);
  sl->addWidget(new QLabel(QStringLiteral("%"), scale));
  sl->addStretch();

  auto* size = new QGroupBox(QStringLiteral("Bitmap Size (pixels)"), this);
  lblPixelWidth = new QLabel(size);
  lblPixelWidth->setObjectName(QStringLiteral("lblPixelWidth"));
  lblPixelHeight = new QLabel(size);
  lblPixelHeight->setObjectName(QStringLiteral("lblPixelHeight"));
  auto* zl = new QGridLayout(size);
  zl->addWidget(new QLabel(QStringLiteral("Width:"), size), 0, 0);
  zl->addWidget(lblPixelWidth, 0, 1);
  zl->addWidget(new QLabel(QStringLiteral("Height:"), size), 1, 0);
  zl->addWidget(lblPixelHeight, 1, 1);
  zl->setColumnStretch(1, 1);

  chkSmooth = new QCheckBox(QStringLiteral("S&mooth edges"), this);
  chkSmooth->setObjectName(QStringLiteral("chkSmooth"));
  chkSmooth->setEnabled(false);

  HelpBtn = new QPushButton(QStringLiteral("&Help"), this);
  HelpBtn->setFixedWidth(81);

  // The standard save dialog, hosted inside this window.
  FormSaveDialog1 = new QFileDialog(this);
  FormSaveDialog1->setObjectName(QStringLiteral("FormSaveDialog1"));
  FormSaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
  FormSaveDialog1->setWindowFlags(Qt::Widget);
  FormSaveDialog1->setOption(QFileDialog::ReadOnly, false);
  FormSaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
  FormSaveDialog1->setNameFilters(ExportDialogFilters());
  FormSaveDialog1->setDefaultSuffix(QLatin1String(ExportKindOfFilter(QString()).Ending));
  FormSaveDialog1->setLabelText(QFileDialog::Accept, QStringLiteral("&Save"));
  FormSaveDialog1->setLabelText(QFileDialog::Reject, QStringLiteral("Cancel"));
  FormSaveDialog1->setSizeGripEnabled(false);

  auto* left = new QVBoxLayout;
  left->addWidget(scale);
  left->addWidget(size);
  left->addWidget(chkSmooth);
  left->addStretch();
  left->addWidget(HelpBtn);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  auto* leftBox = new QWidget(this);
  leftBox->setLayout(left);
  leftBox->setFixedWidth(150);
  layout->addWidget(leftBox);
  layout->addWidget(FormSaveDialog1, 1);

  connect(RxSpinEdit1, &QSpinBox::valueChanged, this, &TfrmExport::RxSpinEdit1Change);
  connect(FormSaveDialog1, &QFileDialog::filterSelected, this, &TfrmExport::FileTypeChange);
  connect(FormSaveDialog1, &QFileDialog::fileSelected, this, [this](const QString& file) {
    fileName_ = file;
    accept();
  });
  connect(FormSaveDialog1, &QFileDialog::rejected, this, &TfrmExport::reject);
  connect(HelpBtn, &QPushButton::clicked, this, [this] {
    if (ctx_.services.help) ctx_.services.help->ShowContext(kHelpContext);
  });
}

void TfrmExport::RxSpinEdit1Change(int value) {
  if (value < 0) {
    RxSpinEdit1->setValue(-value);  // runs this handler again
    return;
  }
  ShowPixelSize();
}

void TfrmExport::FileTypeChange(const QString& filter) {
  const ExportKind& kind = ExportKindOfFilter(filter);
  FormSaveDialog1->setDefaultSuffix(QLatin1String(kind.Ending));
  chkSmooth->setEnabled(kind.WriteSmooth);
}

void TfrmExport::ShowPixelSize() {
  const float k = ExportScale(RxSpinEdit1->value(), zoom_);
  lblPixelWidth->setText(QString::number(Round64(static_cast<long double>(bounds_.right - bounds_.left) * k)));
  lblPixelHeight->setText(QString::number(Round64(static_cast<long double>(bounds_.bottom - bounds_.top) * k)));
}

void TfrmExport::Execute() {
  const int ppi = ctx_.state.PixelsPerInch();
  bounds_ = ExportBounds(ctx_.model.Doc(), ppi);
  zoom_ = ctx_.model.Doc().ZoomFactor;
  RxSpinEdit1->setValue(100);
  ShowPixelSize();

  fileName_.clear();
  // Each export starts with an empty name in the folder of the last one.
  // The dialog takes no empty name through selectFile, so its name field is
  // cleared itself.
  if (auto* name = FormSaveDialog1->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->clear();
  FormSaveDialog1->setVisible(true);  // a finished file dialog hides itself
  const int result = ctx_.services.dialogs ? ctx_.services.dialogs->RunModal(this) : exec();
  if (result != QDialog::Accepted || fileName_.isEmpty()) return;

  // The document and the fields as they stand now; the file's ending says
  // which kind it is, whichever type the list showed.
  const Document& doc = ctx_.model.Doc();
  const QString error = WriteExport(DialogKindOf(fileName_), doc, fileName_, RxSpinEdit1->value(), ppi,
                                    chkSmooth->isEnabled() && chkSmooth->isChecked());
  if (!error.isEmpty() && ctx_.services.dialogs) ctx_.services.dialogs->ShowError(this, error);
}
