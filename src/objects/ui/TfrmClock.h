#pragma once
// The page window: a borderless child of the main window's central area that
// holds the clock face and the objects on the page. Scrolling shifts its
// children, so their positions are view coordinates; the document's records
// keep page coordinates. A view of the document: it shows the labels,
// pictures and lines of the document's records and writes every edit back
// through DocumentModel at once.
//
// Layers, bottom to top: the page's white, the clock face, the surface with
// the pictures and lines (in stacking order) and the labels over them, the
// one label editor on the label the user works with, the handles, and the
// overlay with the rubber shapes of a drag.
#include <QImage>
#include <QWidget>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "objects/Handles.h"
#include "objects/ObjectCommands.h"
#include "objects/PageDrag.h"
#include "objects/PageObjects.h"
#include "objects/ToolMode.h"
#include "objects/ui/PageLabels.h"
#include "objects/ui/PageLayers.h"
#include "objects/ui/TClockImage.h"
#include "objects/ui/TClockMemo.h"
#include "ui/WindowContext.h"

class Tsekshape;
class QLabel;
class QMenu;
class QWheelEvent;
class QAction;
class QTimer;

class PageOverlay;
class THandlePanel;

class TfrmClock : public QWidget {
  Q_OBJECT
 public:
  TfrmClock(WindowContext& ctx, QWidget* parent);
  ~TfrmClock() override;

  Tsekshape* shpClock = nullptr;
  QLabel* lblHidden = nullptr;  // measures text for new labels
  QMenu* pumLabel = nullptr;
  QMenu* pumBitmap = nullptr;
  QMenu* pumLine = nullptr;
  QAction* Delete1 = nullptr;
  QAction* Edit1 = nullptr;
  QAction* mnidelete = nullptr;
  QAction* File1 = nullptr;
  QAction* Delete2 = nullptr;
  QAction* Properties1 = nullptr;
  std::array<THandlePanel*, kHandleCount> Handles{};

  // The objects selected together are the editor state's Selection().
  // The object the last popup menu was opened on.
  ObjectId PopupTarget = kNoObject;

  // Paints the clock face from the document into a fresh picture for
  // shpClock.
  void DrawClock();
  // Applies the document's clock settings to shpClock: pen, ticks, size and
  // position (sx, sy: the scroll positions to allow for). False when a tick
  // length does not fit 32 bits; what was applied before stays applied.
  bool PlaceClockFace(int sx, int sy);

  // The page cursor that shows the tool (a cursor id).
  void SetToolCursor(int cursorId);

  // --- handles ---
  void ShowHandles(ObjectId id);
  void HideHandles();
  // The object carrying the handles, or kNoObject.
  ObjectId HandleOwner() const { return handleOwner_; }

  // --- object commands ---
  // Delete: the objects selected together, or the one that shows handles.
  void mniDeleteClick();
  bool HasDeletableSelection() const;
  void mniUndeleteClick();
  void mniSelectAllClick();
  // Delete from the popup menu of the target object.
  void DeletePopupTarget();
  // A popup menu's Properties: the label or line dialog for its object, or a
  // new image for a picture.
  void EditPopupTarget();
  EditMenuState EditMenu() const;

  // --- the keyboard (TfrmClock_Keys.cpp): with the page focused, Tab and
  // Shift+Tab select the objects in reading order, the arrow keys move the
  // selected ones, Shift+F10 and the Menu key open their popup menu, Enter
  // their Properties, F2 types into a label; Escape leaves a label's text
  // for the page ---
  // Insert > Label or Line: the tool's object in the middle of the visible
  // page, as the tool makes it with a click.
  void MakeObjectFromKeyboard(TToolMode tool);

  // --- what the tests and the benchmark look at ---
  // How many times the clock face has been painted anew.
  int ClockRenders() const { return clockRenders_; }
  // The one label editor, moved to this label (its place, look, text and
  // mode, as new) unless it serves it already; null for no such label.
  TClockMemo* WorkOnLabel(int labelIndex);
  // The same for a label named by its id.
  TClockMemo* MemoOf(ObjectId label);
  // The label the editor serves, or -1; the page paints every other label.
  int WorkedLabel() const { return memoLabel_; }
  TClockMemo* LabelEditorWidget() const { return memo_; }
  // A label's box in page-window coordinates.
  QRect LabelRect(int labelIndex) const;
  // The page's objects as screen readers see them: pictures, lines, labels.
  PageSurface::Item AccessibleItem(int index);
  PageOverlay* Overlay() const { return overlay_; }
  PageSurface* Surface() const { return surface_; }
  const PageDrag& Drag() const { return drag_; }
  // The object a press at this page-window point reaches (kNoObject: the
  // page).
  ObjectId ObjectAt(QPoint windowPoint) const;
  // The view offset: the page point at the window's origin.
  QPoint ScrollOffset() const;

  // --- mouse, in global (screen) coordinates; the widgets call these ---
  void FormMouseDown(Qt::MouseButton button, QPoint screen);
  void FormMouseMove(QPoint screen);
  void FormMouseUp(Qt::MouseButton button, QPoint screen);
  void ObjectMouseDown(ObjectId id, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint screen);
  void ObjectMouseMove(ObjectId id, QPoint screen);
  void ObjectMouseUp(ObjectId id, Qt::MouseButton button, QPoint screen);
  void HandleMouseDown(THandlePanel* handle, Qt::MouseButton button, QPoint screen, QPoint inHandle);
  void HandleMouseMove(QPoint screen);
  void HandleMouseUp(Qt::MouseButton button, QPoint screen);
  // A drop of table text at a page-window point.
  void FormDragDrop(const QString& text, QPoint windowPoint);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // Moves every child by (dx, dy): the page view's scrolling.
  void ShiftChildren(int dx, int dy);
  // The place the main window's layout gives the page window.
  void PageLaidOut();
  void DocumentClockChanged();
  // DrawClock, unless the model is in the middle of replacing the document.
  void RedrawClock();
  void DocumentPageChanged();
  void DocumentZoomed(int newPercent, int oldPercent);
  void RebuildObjects();
  void ObjectEdited(ObjectId id);
  void ObjectAdded(ObjectId id);
  void RaiseMarks();
  void BindMemo();
  // The id of the label the editor serves, or kNoObject.
  ObjectId MemoId() const;
  std::optional<ObjectRef> Find(ObjectId id) const;
  void LabelWheel(QWheelEvent* event);
  bool AcceptsDropAt(QPoint windowPoint) const;
  void PaintSurface(QPainter& p, const QRect& rect);
  void RefreshSurface();
  void BringToFront(ObjectId id);
  PageFrame Frame() const;
  QPoint CursorPosition(QPoint screen) const;
  void ApplyView(const DragView& view);
  void DragMouseMove(QPoint screen);
  void DragMouseUp(Qt::MouseButton button, QPoint screen);
  void FinishDrag(QPoint screen);
  void ApplyEdit(const DragEdit& edit);
  void MakeLabel(const TBounds& viewBox);
  void MakeLine(const LineShape& viewLine);
  void EdgeScrollTick();
  void ReleaseCursor();
  void OpenPopup(ObjectId id, QPoint screen);
  void RunCommand(const CommandOutcome& outcome);
  int TextHeight(const FontRecord& font) const;
  ObjectId KeyTarget() const;
  void SelectFromKeyboard(ObjectId id);
  void NudgeSelection(TPoint step);
  void PopupFromKeyboard();
  TRect VisiblePage() const;
  const Document& Doc() const;

  WindowContext& ctx_;
  PageSurface* surface_ = nullptr;
  PageOverlay* overlay_ = nullptr;
  PageLabels labels_;                                 // one item per label record
  TClockMemo* memo_ = nullptr;                        // the one label editor
  int memoLabel_ = -1;                                // the label it serves
  PicturePixels picturePixels_;                       // outlives the images, which give theirs back
  std::vector<std::unique_ptr<TClockImage>> images_;  // one per picture record
  std::vector<ObjectId> stack_;                       // pictures and lines, bottom to top
  PageDrag drag_;
  ObjectId handleOwner_ = kNoObject;
  int clockRenders_ = 0;
  // The object a held press belongs to; kNoObject the page, kNoPress none.
  static constexpr ObjectId kNoPress = -2;
  ObjectId pressTarget_ = kNoPress;
  QPoint lastScreen_;
  int toolCursor_ = crDefault;
  QTimer* edgeTimer_ = nullptr;
  TClockMemo::TextSelection savedSelection_;
  // The caret and selection each label had when the editor left it, by id:
  // back there, typing goes on where it was, as in a text box of its own.
  std::unordered_map<ObjectId, TClockMemo::TextSelection> keptSelections_;
  TClockMemo::TextSelection KeptSelection(ObjectId label) const;
  bool keyboardFocus_ = false;  // the focus came by a key: the page shows it
};
