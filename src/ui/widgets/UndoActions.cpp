/*
 * Builds the two menu items and ties them to the document both ways: a trigger calls the model,
 * and the model's historyChanged refreshes captions and enabled states.
 */
#include "ui/widgets/UndoActions.h"

#include <QAction>
#include <QMenu>

#include "editor/DocumentModel.h"

namespace {
QString Caption(const QString& verb, const QString& step) {
  return step.isEmpty() ? verb : verb + QLatin1Char(' ') + step;
}
}  // namespace

UndoActions AddUndoActions(QMenu* menu, DocumentModel* document) {
  UndoActions a;
  a.Undo = menu->addAction(QStringLiteral("&Undo"));
  a.Undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  a.Redo = menu->addAction(QStringLiteral("&Redo"));
  a.Redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  if (!document) {
    a.Undo->setEnabled(false);
    a.Redo->setEnabled(false);
    return a;
  }
  DocumentModel& model = *document;
  QObject::connect(a.Undo, &QAction::triggered, &model, [&model] { model.Undo(); });
  QObject::connect(a.Redo, &QAction::triggered, &model, [&model] { model.Redo(); });
  const auto follow = [a, &model] {
    a.Undo->setText(Caption(QStringLiteral("&Undo"), model.UndoName()));
    a.Undo->setEnabled(model.CanUndo());
    a.Redo->setText(Caption(QStringLiteral("&Redo"), model.RedoName()));
    a.Redo->setEnabled(model.CanRedo());
  };
  // With the Undo action as context, the connection ends when that action is destroyed, so follow
  // is not called on it afterwards.
  QObject::connect(&model, &DocumentModel::historyChanged, a.Undo, follow);
  // The signal only reports later changes, so the present history is read once here.
  follow();
  return a;
}
