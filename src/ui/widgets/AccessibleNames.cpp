#include "ui/widgets/AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <limits>

namespace {

QString Caption(QString text) {
  text.remove(QLatin1Char('&'));
  text = text.trimmed();
  if (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text.trimmed();
}

bool InsideOtherControl(const QWidget* w) {
  // The line edit of a spin box or combo box is named through its owner.
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)) return true;
  return false;
}

QString LabelCaption(QLayoutItem* item) {
  auto* l = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
  return l ? Caption(l->text()) : QString();
}

// The label laid out just before the control: left of it in a grid, or the
// item before it in a row or column of controls.
QString LaidOutCaption(QLayout* layout, QWidget* w) {
  if (!layout) return {};
  const int index = layout->indexOf(w);
  if (index < 0) {
    for (int i = 0; i < layout->count(); ++i)
      if (QLayout* inner = layout->itemAt(i)->layout())
        if (QString c = LaidOutCaption(inner, w); !c.isEmpty()) return c;
    return {};
  }
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    int row, col, rowSpan, colSpan;
    grid->getItemPosition(index, &row, &col, &rowSpan, &colSpan);
    for (int c = col - 1; c >= 0; --c)
      if (QString caption = LabelCaption(grid->itemAtPosition(row, c)); !caption.isEmpty()) return caption;
    return {};
  }
  if (qobject_cast<QBoxLayout*>(layout) && index > 0) return LabelCaption(layout->itemAt(index - 1));
  return {};
}

// The text a sighted user reads as the control's caption.
QString VisibleCaption(QWidget* w) {
  QWidget* window = w->window();
  for (QLabel* l : window->findChildren<QLabel*>())
    if (l->buddy() == w && !Caption(l->text()).isEmpty()) return Caption(l->text());
  if (w->parentWidget())
    if (QString c = LaidOutCaption(w->parentWidget()->layout(), w); !c.isEmpty()) return c;
  // A label in the same parent on the control's line and left of it, or
  // close above it: the nearest one.
  if (QWidget* parent = w->parentWidget()) {
    const QRect r = w->geometry();
    QLabel* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (Caption(l->text()).isEmpty() || !l->isVisibleTo(parent)) continue;
      const QRect lr = l->geometry();
      int distance = -1;
      if (lr.right() <= r.left() + 2 && lr.bottom() >= r.top() && lr.top() <= r.bottom())
        distance = r.left() - lr.right();
      else if (lr.bottom() <= r.top() + 2 && r.top() - lr.bottom() <= 24 && lr.left() < r.right() &&
               lr.right() > r.left())
        distance = r.top() - lr.bottom();
      if (distance >= 0 && distance < bestDistance) {
        best = l;
        bestDistance = distance;
      }
    }
    if (best) return Caption(best->text());
  }
  for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (auto* g = qobject_cast<QGroupBox*>(p); g && !Caption(g->title()).isEmpty()) return Caption(g->title());
  return Caption(w->toolTip());
}

QString AccessibleName(QWidget* w) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  return iface ? iface->text(QAccessible::Name) : QString();
}

}  // namespace

bool IsAccessibleControl(const QWidget* w) {
  // Scroll bars and headers are known by their role and place; Qt's own
  // helpers (the menu bar's overflow button) by Qt.
  if (qobject_cast<const QScrollBar*>(w) || qobject_cast<const QHeaderView*>(w)) return false;
  if (w->objectName().startsWith(QLatin1String("qt_"))) return false;
  if (InsideOtherControl(w)) return false;
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

void NameControlsForAccessibility(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !IsAccessibleControl(w)) continue;
    if (!w->accessibleName().isEmpty()) continue;
    // A button is named by its own text. Other controls would be named by
    // their group's title, or by the item a list shows: the label beside
    // them says more.
    if (qobject_cast<QAbstractButton*>(w) && !AccessibleName(w).isEmpty()) continue;
    const QString caption = VisibleCaption(w);
    if (!caption.isEmpty()) w->setAccessibleName(caption);
  }
}
