/*
 * Lets the user pick two colours and a hatch pattern for a table row, with the patterns shown as
 * live samples. LoadRow copies a row's values into the three lists and StoreRow copies them back;
 * in between the dialog holds the choice only in its widgets, so a row stays unchanged until
 * StoreRow is called. A colour change runs through ColorsChanged into the pattern list, whose
 * closed field and drop-down items are both drawn by PaintSample. Item positions in that list are
 * indexes into EventPatterns, and loading and storing depend on it.
 */
#include "table/ui/TfrmEditColor.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "core/Cp1252.h"
#include "platform/ContextHelp.h"
#include "platform/HelpViewer.h"
#include "platform/QtCanvas.h"
#include "table/GridPainting.h"

namespace {

// An index outside EventPatterns draws nothing, which covers the -1 a combo box reports when no
// item is current.
void PaintSample(QPainter& painter, const QRect& r, int patternIndex, const TPatternComboBox& box) {
  if (patternIndex < 0 || patternIndex >= static_cast<int>(EventPatterns.size())) return;
  // Saved and restored because the canvas may change the painter's state, and the caller goes on
  // to draw the focus frame with the same painter.
  painter.save();
  QtCanvas canvas(painter);
  // QRect::right() is the last pixel inside, while the canvas rectangle ends one past it: left 0
  // and width 193 give right() 192, passed as 193.
  PaintPatternSample(canvas, {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, box.SampleForeground,
                     box.SampleBackground, EventPatterns[static_cast<size_t>(patternIndex)].Style);
  painter.restore();
}

// Draws a drop-down item as its sample. It reads the colours from the box at paint time, so a new
// colour needs only a repaint, not new items.
class PatternItemDelegate : public QStyledItemDelegate {
 public:
  explicit PatternItemDelegate(TPatternComboBox* box) : QStyledItemDelegate(box), box_(box) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    PaintSample(*painter, option.rect, index.row(), *box_);
    // The base class's painting is not called, so there is no usual highlight; the focus frame is
    // what marks the selected item.
    if (option.state & QStyle::State_HasFocus || option.state & QStyle::State_Selected) {
      QStyleOptionFocusRect focus;
      // Assigns just the base part, such as state and palette; the option's own type stays that of
      // a focus rectangle, which the style checks.
      focus.QStyleOption::operator=(option);
      focus.rect = option.rect;
      box_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, box_);
    }
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), TPatternComboBox::kItemHeight};
  }

 private:
  TPatternComboBox* box_;
};

// Children placed in the group use coordinates relative to it, not to the dialog. The parent owns
// the group and deletes it.
QGroupBox* Group(QWidget* parent, const QString& title, int x, int y, int w, int h) {
  auto* g = new QGroupBox(title, parent);
  g->setGeometry(x, y, w, h);
  return g;
}

QPushButton* Button(QWidget* parent, const QString& text, int x, int y) {
  auto* b = new QPushButton(text, parent);
  b->setGeometry(x, y, 81, 25);
  return b;
}

}  // namespace

TPatternComboBox::TPatternComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setItemDelegate(new PatternItemDelegate(this));
  // The items carry no text: each is its sample.
  for (size_t i = 0; i < EventPatterns.size(); ++i) addItem(QString());
  setAccessibleName(QStringLiteral("Pattern"));
}

// The drop-down list is a widget of its own, so updating the box alone would leave its items in
// the old colours.
void TPatternComboBox::SetSampleColors(TColor foreground, TColor background) {
  SampleForeground = foreground;
  SampleBackground = background;
  update();
  view()->viewport()->update();
}

void TPatternComboBox::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  opt.currentText.clear();
  p.drawComplexControl(QStyle::CC_ComboBox, opt);
  // The style draws the frame and arrow; the sample is confined to the field between them, so it
  // does not cover the arrow.
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
  PaintSample(p, field, currentIndex(), *this);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = field;
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

TfrmEditColor::TfrmEditColor(WindowContext& ctx, QWidget* parent) : TDialog(parent), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Edit Color/Pattern"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Every control sits at fixed pixel positions, so the size is fixed and the font is set in
  // pixels to match.
  setFixedSize(309, 312);
  SetHelpContext(this, kHelpContext);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  setFont(font);

  auto* fg = Group(this, QStringLiteral("Foreground Color"), 24, 16, 257, 65);
  cbxForegroundColor = new TColorComboBox(TColorComboBox::ColorsOnly, fg);
  cbxForegroundColor->setGeometry(32, 24, 193, 22);
  auto* bg = Group(this, QStringLiteral("Background Color"), 24, 96, 257, 65);
  cbxColor = new TColorComboBox(TColorComboBox::ColorsOnly, bg);
  cbxColor->setGeometry(32, 24, 193, 22);
  cbxColor->SetColor(clWhite);
  auto* pattern = Group(this, QStringLiteral("Pattern"), 24, 176, 257, 57);
  cbxPattern = new TPatternComboBox(pattern);
  cbxPattern->setGeometry(32, 18, 193, 30);
  cbxPattern->setCurrentIndex(0);

  btnOK = Button(this, QStringLiteral("OK"), 16, 264);
  btnOK->setDefault(true);
  btnCancel = Button(this, QStringLiteral("Cancel"), 112, 264);
  btnHelp = Button(this, QStringLiteral("&Help"), 208, 264);

  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnHelp, &QPushButton::clicked, this, [this] {
    if (ctx_.services.help) ctx_.services.help->ShowTopic(QStringLiteral("ENTER_EVENTS"));
  });
  // Both signals of each list lead to the same slot. It only copies the current colours, so
  // running twice for one change does no harm.
  for (TColorComboBox* list : {cbxForegroundColor, cbxColor}) {
    connect(list, &TColorComboBox::ColorChanged, this, &TfrmEditColor::ColorsChanged);
    connect(list, &QComboBox::currentIndexChanged, this, &TfrmEditColor::ColorsChanged);
  }
  // The starting colours were set before the signals were connected, so the samples are brought up
  // to date once by hand.
  ColorsChanged();
}

void TfrmEditColor::ColorsChanged() { cbxPattern->SetSampleColors(cbxForegroundColor->Color(), cbxColor->Color()); }

void TfrmEditColor::LoadRow(const EventRow& row) {
  cbxForegroundColor->SetColor(row.Foreground.Color);
  cbxColor->SetColor(row.Background.Color);
  if (const int index = EventPatternIndex(row.Foreground.Style); index >= 0) cbxPattern->setCurrentIndex(index);
  // Called directly so that the samples match the row even where setting a list to the colour it
  // already had sends no signal.
  ColorsChanged();
}

QString TfrmEditColor::RowCaption(int number, const EventRow& row) {
  // Trimmed, so an event made only of blanks counts as none and the caption is just "Row 4".
  const QString event = QString::fromStdString(Cp1252ToUtf8(row.Event)).trimmed();
  const QString caption = QStringLiteral("Row %1").arg(number);
  return event.isEmpty() ? caption : caption + QStringLiteral(" \u2014 ") + event;
}

// Writes only what is really chosen: with no current pattern the row keeps its style, and a list
// standing on clNone leaves that colour of the row alone.
void TfrmEditColor::StoreRow(EventRow& row) const {
  const int index = cbxPattern->currentIndex();
  if (index >= 0 && index < static_cast<int>(EventPatterns.size()))
    row.Foreground.Style = EventPatterns[static_cast<size_t>(index)].Style;
  if (cbxForegroundColor->Color() != clNone) row.Foreground.Color = cbxForegroundColor->Color();
  if (cbxColor->Color() != clNone) row.Background.Color = cbxColor->Color();
}

// Centres the dialog each time it is shown, so a position it was dragged to is not kept. The
// frame's rectangle is used because move() places the frame's corner, not the client area's.
void TfrmEditColor::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (QScreen* s = screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    move(frame.topLeft());
  }
}
