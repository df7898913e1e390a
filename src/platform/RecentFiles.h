#pragma once
// The File menu's recent-document list: at most five paths, most recent
// first, shown as "&1 path" ... just above a given separator and kept in the
// settings under "Software\Sektorix\MRU Items" as "F0", "F1", ...
#include <QObject>
#include <QStringList>
#include <QVector>

class QAction;
class QMenu;
class PreferenceStore;

class RecentFiles : public QObject {
  Q_OBJECT
 public:
  static constexpr int kMaxEntries = 5;

  // Reads the stored list and shows it above `anchor` in `menu`.
  RecentFiles(PreferenceStore& store, QMenu* menu, QAction* anchor, QObject* parent = nullptr);

  // Moves a path already listed (letter case aside) to the top, or puts it
  // there and drops the oldest beyond five.
  void Add(const QString& path);
  // Drops a path (letter case aside) from the list.
  void Remove(const QString& path);
  const QStringList& Paths() const { return paths_; }
  // The menu items, "&1 ..." first; empty with an empty list.
  const QVector<QAction*>& Items() const { return items_; }

  // Replaces the stored list with this one. Called once, at the end of the
  // run; false when the settings could not be written.
  bool Save();

 signals:
  // An entry was clicked; it has already left the list.
  void Reopen(const QString& path);

 private:
  void Load();
  void Rebuild();
  qsizetype IndexOf(const QString& path) const;

  PreferenceStore& store_;
  QMenu* menu_;
  QAction* anchor_;
  QStringList paths_;
  QAction* separator_ = nullptr;
  QVector<QAction*> items_;
};
