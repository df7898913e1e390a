#include "platform/RecentFiles.h"

#include <QAction>
#include <QMenu>

#include "core/PreferenceStore.h"
#include "editor/FileName.h"

RecentFiles::RecentFiles(PreferenceStore& store, QMenu* menu, QAction* anchor, QObject* parent)
    : QObject(parent), store_(store), menu_(menu), anchor_(anchor) {
  Load();
  Rebuild();
}

void RecentFiles::Load() {
  for (const std::string& name : store_.ValueNames(kRecentFilesKey)) {
    if (paths_.size() >= kMaxEntries) break;
    const std::optional<std::string> path = store_.ReadText(kRecentFilesKey, name);
    // An empty or repeated value is no entry; it would only be an item that
    // opens nothing.
    if (!path || path->empty()) continue;
    // The value holds the name's own bytes.
    const QString p = DecodeFileName(QByteArray::fromStdString(*path));
    if (IndexOf(p) < 0) paths_.append(p);
  }
}

bool RecentFiles::Save() {
  bool ok = store_.DeleteKey(kRecentFilesKey);
  for (qsizetype i = 0; i < paths_.size(); ++i)
    ok = store_.WriteText(kRecentFilesKey, "F" + std::to_string(i), EncodeFileName(paths_[i]).toStdString()) && ok;
  return ok;
}

qsizetype RecentFiles::IndexOf(const QString& path) const {
  for (qsizetype i = 0; i < paths_.size(); ++i)
    if (paths_[i].compare(path, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void RecentFiles::Add(const QString& path) {
  if (path.isEmpty()) return;
  if (const qsizetype i = IndexOf(path); i >= 0) paths_.removeAt(i);
  paths_.prepend(path);
  while (paths_.size() > kMaxEntries) paths_.removeLast();
  Rebuild();
}

void RecentFiles::Remove(const QString& path) {
  if (const qsizetype i = IndexOf(path); i >= 0) {
    paths_.removeAt(i);
    Rebuild();
  }
}

void RecentFiles::Rebuild() {
  // A click rebuilds the menu from inside the clicked item's signal, so the
  // old items go later, not now.
  for (QAction* old : std::as_const(items_)) {
    if (menu_) menu_->removeAction(old);
    old->deleteLater();
  }
  items_.clear();
  if (separator_) {
    if (menu_) menu_->removeAction(separator_);
    separator_->deleteLater();
    separator_ = nullptr;
  }
  if (!menu_ || paths_.isEmpty()) return;
  separator_ = new QAction(menu_);
  separator_->setSeparator(true);
  menu_->insertAction(anchor_, separator_);
  for (qsizetype i = 0; i < paths_.size(); ++i) {
    const QString path = paths_[i];
    // "&&" shows an ampersand of the path as itself, not as an access key.
    QString shown = path;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    auto* item = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), menu_);
    connect(item, &QAction::triggered, this, [this, path] {
      Remove(path);
      emit Reopen(path);
    });
    menu_->insertAction(anchor_, item);
    items_.append(item);
  }
}
