#pragma once
// Edit > Undo and Redo, as the main window and the table window show them at
// the top of their Edit menus: "&Undo Typing" (Ctrl+Z) and "&Redo Typing"
// (Ctrl+Y, Ctrl+Shift+Z), enabled exactly when the document's history has a
// step to take back or bring again.
class DocumentModel;
class QAction;
class QMenu;

struct UndoActions {
  QAction* Undo = nullptr;
  QAction* Redo = nullptr;
};

// Adds the two items to `menu`, carried out on `model` and kept up to date
// with its history (disabled for good without a model).
UndoActions AddUndoActions(QMenu* menu, DocumentModel* model);
