/*
 * Presents a PageSurface to screen readers as a canvas whose painted items are childless children.
 * Qt asks PageFactory for the surface's interface, which makes an item's interface when child, or
 * childAt through it, first needs one. An item holds just the surface and an index and asks the
 * surface's callbacks again at each query, so changed records need no update here. A surface that
 * reports a count above zero must also have AccessibleItem set.
 */
#include "objects/ui/PageAccessible.h"

#include <QAccessibleWidget>
#include <unordered_map>

#include "objects/ui/PageLayers.h"

namespace {

// Stands for a position, not for a certain object: after an insertion the same interface describes
// whatever now has its index.
class PageItemAccessible : public QAccessibleInterface {
 public:
  PageItemAccessible(PageSurface* surface, int index) : surface_(surface), index_(index) {}

  // The surface is tested first because Count dereferences it. An item with index 2 turns invalid
  // when the count falls from 3 to 2, and valid again when it grows back.
  bool isValid() const override { return surface_ && index_ < Count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return surface_ ? surface_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(surface_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? surface_->AccessibleItem(index_).Text : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect r = surface_->AccessibleItem(index_).Rect;
    return QRect(surface_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override {
    return isValid() && surface_->AccessibleItem(index_).Graphic ? QAccessible::Graphic : QAccessible::StaticText;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = !isValid() || !surface_->AccessibleItem(index_).Visible;
    s.readOnly = true;
    return s;
  }

 private:
  int Count() const { return surface_->AccessibleItems ? surface_->AccessibleItems() : 0; }
  QPointer<PageSurface> surface_;
  int index_;
};

class PageSurfaceAccessible : public QAccessibleWidget {
 public:
  explicit PageSurfaceAccessible(PageSurface* surface) : QAccessibleWidget(surface, QAccessible::Canvas) {}
  // Registering handed the item interfaces to Qt's cache, so they are removed there by id and not
  // deleted directly.
  ~PageSurfaceAccessible() override {
    for (const auto& [index, id] : items_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return Surface()->AccessibleItems ? Surface()->AccessibleItems() : 0; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // One interface per index, made when a reader first asks for it.
    auto it = items_.find(index);
    if (it == items_.end()) {
      auto* item = new PageItemAccessible(Surface(), index);
      it = items_.emplace(index, QAccessible::registerAccessibleInterface(item)).first;
    }
    return QAccessible::accessibleInterface(it->second);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Searches just the interfaces made so far; one that child never handed out yields -1.
    for (const auto& [index, id] : items_)
      if (QAccessible::accessibleInterface(id) == child) return index;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = Surface()->mapFromGlobal(QPoint(x, y));
    // The topmost item is the last one that holds the point.
    for (int i = childCount() - 1; i >= 0; --i) {
      const PageSurface::Item item = Surface()->AccessibleItem(i);
      if (item.Visible && item.Rect.contains(at)) return child(i);
    }
    return nullptr;
  }

 private:
  PageSurface* Surface() const { return static_cast<PageSurface*>(widget()); }
  // Mutable because child is const yet fills it on demand.
  mutable std::unordered_map<int, QAccessible::Id> items_;
};

QAccessibleInterface* PageFactory(const QString& className, QObject* object) {
  // Returning null for other class names leaves Qt to look further for an interface.
  if (className == QLatin1String("PageSurface") && object->isWidgetType())
    return new PageSurfaceAccessible(static_cast<PageSurface*>(object));
  return nullptr;
}

}  // namespace

void InstallPageAccessible() {
  // The static's initializer runs once, so later calls install nothing; the comma supplies a
  // value, as installFactory returns none.
  static const bool installed = (QAccessible::installFactory(PageFactory), true);
  (void)installed;
}
