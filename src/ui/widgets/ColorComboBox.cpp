/*
 * Fills a combo box from ClockColorChoices and paints its entries itself. Each entry carries its
 * index in that table as item data, so rows and table indexes may differ between the two lists,
 * and lookups go through the data rather than the row. The popup's delegate and the closed box's
 * paintEvent both end in DrawItem, which keeps the two looks alike.
 */
#include "ui/widgets/ColorComboBox.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "clock/ClockSettings.h"

namespace {
// Must stay Qt::UserRole: that is the role under which addItem stores its data argument.
constexpr int kChoiceRole = Qt::UserRole;

// Swatch geometry inside an entry's rectangle.
constexpr int kSwatchInset = 2;
constexpr int kSwatchWidth = 19;
// The swatch covers pixels 2 to 20 of the entry, which leaves a gap of four before the text at 25.
constexpr int kTextLeft = 25;
constexpr int kNoneTextLeft = 6;

QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

class ColorItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    TColorComboBox::DrawItem(*painter, option.rect, index.data(kChoiceRole).toInt(), option.palette, selected);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    // Four pixels above the font height leave room for the swatch inset at top and bottom: a font
    // 16 high gives a row of at least 20.
    return {s.width() + kTextLeft, std::max(s.height(), option.fontMetrics.height() + 4)};
  }
};
}  // namespace

TColorComboBox::TColorComboBox(ColorList list, QWidget* parent) : QComboBox(parent), list_(list) {
  setEditable(false);
  setItemDelegate(new ColorItemDelegate(this));
  // In ColorsOnly, row 0 holds table index 1. Adding the first item also selects it, so a new box
  // starts on its first entry.
  const int first = list == WithNone ? 0 : 1;
  for (int i = first; i < static_cast<int>(ClockColorChoices.size()); ++i)
    addItem(QString::fromLatin1(ClockColorChoices[static_cast<size_t>(i)].Name), i);
  // activated fires for the user's picks only, which is why SetColor emits ColorChanged itself and
  // SetChoiceIndex stays silent.
  connect(this, &QComboBox::activated, this, [this](int) { emit ColorChanged(Color()); });
}

int TColorComboBox::ChoiceIndex() const { return currentIndex() < 0 ? -1 : currentData(kChoiceRole).toInt(); }

// findData gives -1 for an index not listed, and setCurrentIndex(-1) clears the selection.
void TColorComboBox::SetChoiceIndex(int index) { setCurrentIndex(findData(index, kChoiceRole)); }

TColor TColorComboBox::Color() const { return ClockColorOf(ChoiceIndex()).value_or(clNone); }

bool TColorComboBox::SetColor(TColor color) {
  // "None" is not a colour one can ask for: clNone never selects it.
  for (int i = 0; i < count(); ++i) {
    const int choice = itemData(i, kChoiceRole).toInt();
    // The test for choice > 0 skips "None". The signal below is sent even if the entry was already
    // selected.
    if (choice > 0 && ClockColorChoices[static_cast<size_t>(choice)].Color == color) {
      setCurrentIndex(i);
      emit ColorChanged(color);
      return true;
    }
  }
  return false;
}

void TColorComboBox::DrawItem(QPainter& p, const QRect& item, int choiceIndex, const QPalette& palette, bool selected) {
  p.save();
  p.fillRect(item, palette.color(selected ? QPalette::Highlight : QPalette::Base));
  const auto color = ClockColorOf(choiceIndex);
  int textLeft = kNoneTextLeft;
  if (color && *color != clNone) {
    // In an entry 20 high the frame is 19 by 16; filling it and then its inside, 17 by 14, leaves
    // a one-pixel border.
    const QRect frame(item.left() + kSwatchInset, item.top() + kSwatchInset, kSwatchWidth,
                      item.height() - 2 * kSwatchInset);
    p.fillRect(frame, palette.color(QPalette::WindowText));
    p.fillRect(frame.adjusted(1, 1, -1, -1), ToQColor(*color));
    textLeft = kTextLeft;
  }
  // An index without a colour value gets the background alone, and the table is not read with it.
  if (color) {
    p.setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect text(item.left() + textLeft, item.top(), std::max(0, item.width() - textLeft), item.height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QString::fromLatin1(ClockColorChoices[static_cast<size_t>(choiceIndex)].Name));
  }
  p.restore();
}

// The closed box shows the swatch in front of the name: room for both.
QSize TColorComboBox::sizeHint() const { return QComboBox::sizeHint() + QSize(kTextLeft, 0); }
QSize TColorComboBox::minimumSizeHint() const { return QComboBox::minimumSizeHint() + QSize(kTextLeft, 0); }

void TColorComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  // Text and icon are cleared so that the style draws only the box; DrawItem then fills the edit
  // field.
  opt.currentText.clear();
  opt.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, opt);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
  // The closed box shows the chosen entry as the list draws it, highlighted
  // while the box has the focus.
  if (currentIndex() >= 0) DrawItem(painter, field, ChoiceIndex(), palette(), hasFocus());
}
