#pragma once
// What every window is handed at creation: the platform services, the one
// DocumentModel (windows learn of every document change from its signals),
// and the few operations one window truly asks of another. Windows include
// no other window's header: those operations are carried out in
// Workspace.cpp, the one place that knows every window.
#include <optional>
#include <vector>

#include "core/GdiTypes.h"
#include "objects/ToolMode.h"

class QAction;
class QDialog;
class QPoint;
class QRect;
class QSize;
class QWidget;

class TfrmMain;
class TfrmSetClock;
class TfrmClock;
class TAboutBox;
class TfrmSetPage;
class TfrmGrid;
class TfrmEditColor;
class TfrmEditMemo;
class TfrmEditThisLine;
class TfrmEditThisMemo;
class TfrmEditLine;
class TfrmExport;
class DocumentModel;
struct LabelStyle;
struct LineStyle;
struct PageSettings;
struct TimeTotals;

class Dialogs;
class Clipboard;
class HelpViewer;
class CursorClip;
class PreferenceStore;

struct Services {
  Dialogs* dialogs = nullptr;
  Clipboard* clipboard = nullptr;
  HelpViewer* help = nullptr;
  CursorClip* cursorClip = nullptr;
  PreferenceStore* settings = nullptr;
};

struct Workspace {
  Services services;
  DocumentModel* model = nullptr;

  // Created in this order at start-up and deleted at its end; only start-up
  // and Workspace.cpp reach into them.
  TfrmMain* frmMain = nullptr;
  TfrmSetClock* frmSetClock = nullptr;
  TfrmClock* frmClock = nullptr;
  TAboutBox* AboutBox = nullptr;
  TfrmSetPage* frmSetPage = nullptr;
  TfrmEditMemo* frmEditMemo = nullptr;
  TfrmEditThisLine* frmEditThisLine = nullptr;
  TfrmEditThisMemo* frmEditThisMemo = nullptr;
  TfrmGrid* frmGrid = nullptr;
  TfrmEditColor* frmEditColor = nullptr;
  TfrmEditLine* frmEditLine = nullptr;
  TfrmExport* frmExport = nullptr;

  // --- what one window asks of another ---
  // The screen's logical pixels per inch, as the main window sees it (96 on
  // a standard display).
  int PixelsPerInch() const;
  // The page view's scroll positions (HorzScrollPos, VertScrollPos).
  QPoint PageScrollPosition() const;
  // True once the main window has agreed to close: the table window may go.
  bool Closing() const;
  // The Format menu's dialogs and the About box, shown modally.
  void ShowFormatClock();
  void ShowFormatPage();
  void ShowAboutBox();
  // File > Export: the Export window.
  void ShowExport();
  // The Format Page fields as they stand (the page preferences written at
  // exit); no value without the dialog.
  std::optional<PageSettings> PageDialogFields() const;
  // The page window inside the main window: its place, a repaint, and the
  // scrolling that moves its children by (dx, dy).
  void PlacePageWindow(const QRect& r);
  void RepaintPageWindow();
  void ScrollPageWindow(int dx, int dy);
  // The table asks for the clock to be drawn anew when its cell cursor moves.
  void DrawClock();
  // The totals a clock redraw computed, shown under the table.
  void ShowTimeTotals(const TimeTotals& totals);
  // The Edit menu's Delete of the objects selected on the page.
  void DeleteSelectedObjects();

  // --- the looks of labels and lines, and pictures from files ---
  // The defaults new objects copy, kept for the run only: the label look in
  // the default label dialog (memMaster, font size at 100 %), the line pen
  // in the main window (DefaultLinePen, width at 100 %). Startup values
  // without those windows.
  LabelStyle LabelDefaults() const;
  LineStyle DefaultLinePen() const;
  // The labels and lines of the page's selection list, as indexes into the
  // document's Labels and Lines, in list order. Empty until the page window
  // keeps a selection.
  std::vector<int> SelectedLabels() const;
  std::vector<int> SelectedLines() const;
  // Format > Labels and Format > Lines: the default dialogs; OK restyles the
  // selected objects and stores the new defaults.
  void ShowFormatLabels();
  void ShowFormatLines();
  // An object popup menu's Properties: the one-object dialogs, applied on OK
  // to the document's label, line or picture of that index.
  void EditLabelProperties(int labelIndex);
  void EditLineProperties(int lineIndex);
  void ReplacePictureFromFile(int pictureIndex);
  // Insert Picture (after the tool has gone back to Select): the new
  // picture's index, or nothing when cancelled or unreadable.
  std::optional<int> InsertPictureFromFile();
  // --- the page's tools and objects ---
  TToolMode PageTool() const;
  // The page's cursor for the tool chosen (a cursor id).
  void SetPageCursor(int cursorId);
  // The label or line tool has made its object: back to the select tool.
  void PageToolDone();
  // The page's pixel size at the zoom (PagePixelWidth, PagePixelHeight) and
  // the scroll bars' maxima.
  QSize PagePixelSize() const;
  QPoint PageScrollMaximum() const;
  // One pixel of edge scrolling of the view: -1 towards the origin, +1 away.
  void ScrollPageStep(int horz, int vert);
  // The main window's document commands (New, Open, Save, Print): the
  // table window takes them too, so that their keys serve while the user
  // types in the table.
  std::vector<QAction*> DocumentCommands() const;
  // Window > Table: the table window shown (also when minimised), raised
  // and given the keyboard focus; F6 there goes back to the main window.
  void ShowTableWindow();
  void ActivateMainWindow();
  // Moves the keyboard focus to the main window's top panel.
  void FocusTopPanel();
  // The page's object commands, for the Edit menu and the Delete keys.
  bool PageHasSelection() const;
  void DeletePageSelection();
  void UndeletePageObjects();
  void SelectAllPageObjects();
  void HidePageHandles();
  struct EditMenuEnabled {
    bool Undelete = true;
    bool Delete = true;
    bool SelectAll = true;
  };
  EditMenuEnabled PageEditMenu() const;
};
