// The two dialogs the page's objects use: the picture-open dialog with its
// preview and the font dialog with its colour list.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "clock/ClockSettings.h"
#include "editor/FileName.h"
#include "platform/Dialogs.h"
#include "platform/PictureCodec.h"

namespace {
// Both the preview label's fixed size and the limit pictures are scaled to, so a scaled picture
// fits the label exactly.
constexpr int kPreviewSide = 180;

QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// Both ways of choosing a file in the picture dialog end here. The label is cleared first, so a
// folder, an empty name or a half-typed one leaves it blank, while "No preview" is kept for a
// regular file that cannot be read as a picture.
void ShowPreview(QLabel* preview, const QString& shownPath) {
  preview->setPixmap(QPixmap());
  preview->setText(QString());
  const QString path = ResolveDecodedFileName(shownPath);
  if (path.isEmpty() || !IsRegularFile(path)) return;
  const PictureResult read = PictureCodec::ReadFile(path);
  if (!read) {
    preview->setText(QStringLiteral("No preview"));
    return;
  }
  const Picture& p = *read.Value;
  // A picture can be read and yet carry no image to draw; its natural size is shown as text
  // instead.
  if (p.Image.isNull()) {
    preview->setText(QStringLiteral("%1 x %2").arg(p.NaturalSize.width()).arg(p.NaturalSize.height()));
    return;
  }
  QImage shown = p.Image;
  // Pictures are only ever shrunk: 360 x 90 becomes 180 x 45, while 20 x 20 stays as it is.
  if (shown.width() > kPreviewSide || shown.height() > kPreviewSide)
    shown = shown.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  preview->setPixmap(QPixmap::fromImage(shown));
}

QIcon Swatch(TColor c) {
  QPixmap pm(20, 12);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setPen(Qt::black);
  p.setBrush(ToQColor(c));
  // The outline runs one pixel beyond the given width and height, so 19 and 11 fill the 20 x 12
  // pixmap to its edges.
  p.drawRect(0, 0, 19, 11);
  return QIcon(pm);
}
}  // namespace

std::optional<QString> QtDialogs::OpenPictureFileName(QWidget* parent, const FileDialogOptions& o) {
  QFileDialog dlg(parent, o.Title, o.InitialPath);
  SetFileDialogFilters(dlg, o.Filter);
  dlg.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // The preview lives inside the dialog, which a native dialog would not let
  // us extend.
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(QFileDialog::ExistingFile);
  auto* box = new QGroupBox(QStringLiteral("Preview"), &dlg);
  auto* preview = new QLabel(box);
  preview->setObjectName(QStringLiteral("PicturePreview"));
  preview->setAlignment(Qt::AlignCenter);
  preview->setFixedSize(kPreviewSide, kPreviewSide);
  (new QVBoxLayout(box))->addWidget(preview);
  // The box takes a new column to the right of the existing ones and spans every row, so none of
  // the dialog's own widgets move.
  if (auto* grid = qobject_cast<QGridLayout*>(dlg.layout()))
    grid->addWidget(box, 0, grid->columnCount(), grid->rowCount(), 1);
  QObject::connect(&dlg, &QFileDialog::currentChanged, preview,
                   [preview](const QString& path) { ShowPreview(preview, path); });
  // A typed name (a JPEG the filter does not list) is previewed as well.
  if (auto* name = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    QObject::connect(name, &QLineEdit::textEdited, preview, [preview, &dlg](const QString& text) {
      // A relative name is taken from the folder on show; an absolute one passes through
      // unchanged.
      const QString path = QDir(dlg.directory()).absoluteFilePath(text);
      ShowPreview(preview, path);
    });
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  // The name is resolved just as the preview resolves it, so the caller gets the file that was
  // previewed.
  return ResolveDecodedFileName(dlg.selectedFiles().first());
}

std::optional<FontChoice> QtDialogs::FontDialog(QWidget* parent, const FontChoice& initial) {
  QFontDialog dlg(parent);
  dlg.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // Our own dialog, so that it offers outline faces only and carries the
  // colour list beside strike-out and underline.
  dlg.setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
  dlg.setCurrentFont(initial.Font);

  auto* colors = new QComboBox(&dlg);
  colors->setObjectName(QStringLiteral("FontColor"));
  // Entry 0 of the colour choices is not offered, so a list index is one less than its index in
  // ClockColorChoices.
  for (size_t i = 1; i < ClockColorChoices.size(); ++i)
    colors->addItem(Swatch(ClockColorChoices[i].Color), QString::fromLatin1(ClockColorChoices[i].Name),
                    QVariant::fromValue(static_cast<uint>(ClockColorChoices[i].Color)));
  // A colour that is not in the list gives index -1, which leaves the box with nothing selected;
  // the code below relies on that.
  colors->setCurrentIndex(colors->findData(QVariant::fromValue(static_cast<uint>(initial.Color))));

  QGroupBox* effects = nullptr;
  QLineEdit* sample = nullptr;
  // Qt's dialog gives no access to its group boxes, so they are told apart by content: the one
  // with check boxes holds the effects, the one with a line edit the sample text.
  for (QGroupBox* g : dlg.findChildren<QGroupBox*>()) {
    if (g->findChild<QCheckBox*>())
      effects = g;
    else if (auto* e = g->findChild<QLineEdit*>())
      sample = e;
  }
  auto* label = new QLabel(QStringLiteral("&Color:"), &dlg);
  label->setBuddy(colors);
  if (effects && effects->layout()) {
    effects->layout()->addWidget(label);
    effects->layout()->addWidget(colors);
  } else if (dlg.layout()) {
    dlg.layout()->addWidget(label);
    dlg.layout()->addWidget(colors);
  }
  auto showColor = [sample, colors] {
    if (!sample || colors->currentIndex() < 0) return;
    QPalette pal = sample->palette();
    pal.setColor(QPalette::Text, ToQColor(colors->currentData().toUInt()));
    sample->setPalette(pal);
  };
  // Connected after the initial index is set, so the first colouring of the sample needs the
  // direct call that follows.
  QObject::connect(colors, &QComboBox::currentIndexChanged, &dlg, showColor);
  showColor();

  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  FontChoice chosen;
  chosen.Font = dlg.selectedFont();
  // A colour outside the list (from a document) stays unless another is picked.
  chosen.Color = colors->currentIndex() >= 0 ? colors->currentData().toUInt() : initial.Color;
  return chosen;
}
