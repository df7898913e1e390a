#pragma once
// The main window: menus, toolbar, zoom box, rulers and scroll bars around
// the page window. A view of the document: it lays the page out anew when
// the page, the clock or the zoom change, and titles itself after the
// document's file.
#include <QMainWindow>
#include <QString>

#include "core/GdiTypes.h"
#include "objects/ToolMode.h"
#include "page/Rulers.h"
#include "ui/WindowContext.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QMenu;
class QScrollBar;
class QToolButton;
class QCloseEvent;
class RecentFiles;

class TfrmMain : public QMainWindow {
  Q_OBJECT
 public:
  TfrmMain(WindowContext& ctx, QWidget* parent = nullptr);
  ~TfrmMain() override;

  bool Closing = false;

  // The screen's logical pixels per inch (96 on a standard display).
  int PixelsPerInch() const;

  // The area below the menu bar that holds the toolbar, the rulers, the
  // scroll bars and the page window (the page window's parent).
  QWidget* ClientArea() const { return client_; }

  // --- operations the other windows call ---
  void FormHousekeep();
  void ResetPageScroll();
  // The Edit menu's Delete command for the objects selected on the page.
  void DeleteSelectedObjects();
  // True while the page's selection holds at least one object.
  bool HasSelectedObjects() const;
  // A zoom command: p percent (50, 75, 100, 150 or 200).
  void ZoomTo(int percent);
  // Loads a document; false (after telling the user) when it cannot be read,
  // which leaves an empty untitled document with the settings of before.
  bool OpenFile(const QString& path);
  // Stores the document into the file; false (after telling the user) when
  // it cannot be written, which leaves the file as it was.
  bool WriteDocument(const QString& path);

  // --- the document commands of the File menu and the toolbar ---
  void FileNew();
  void FileOpen();
  void FileSave();
  void FileSaveAs();
  // A recent-file entry was clicked (it has already left the list).
  void FileReopen(const QString& path);
  // The save question before the document is dropped: true to go on (saved,
  // or not wanted), false to stop.
  bool SaveQuestion();
  // The name the save question uses: the file name, or the placeholder.
  QString DocumentName() const;

  // --- controls ---
  QWidget* pnlTop = nullptr;
  QToolButton* btnNormal = nullptr;
  QToolButton* btnLabel = nullptr;
  QToolButton* btnBitmap = nullptr;
  QToolButton* btnLine = nullptr;
  QToolButton* btnNew = nullptr;
  QToolButton* btnOpen = nullptr;
  QToolButton* btnSave = nullptr;
  QToolButton* btnPrint = nullptr;
  QButtonGroup* ToolButtons = nullptr;  // the four tool buttons, one down
  QComboBox* cbxZoom = nullptr;
  QWidget* pnlFill = nullptr;
  QLabel* imgHorizRuler = nullptr;
  QWidget* pnlVertRuler = nullptr;
  QLabel* imgVertRuler = nullptr;
  QScrollBar* sbrVert = nullptr;
  QScrollBar* sbrHoriz = nullptr;
  Ruler rlrHoriz;
  Ruler rlrVert;

  QMenu* mnuFile = nullptr;
  QAction* mniNew = nullptr;
  QAction* mniOpen = nullptr;
  QAction* mniSave = nullptr;
  QAction* mniSaveAs = nullptr;
  QAction* mniExport = nullptr;
  QAction* mniPrint = nullptr;
  // The separator before "E&xit": recent-file entries go just above it.
  QAction* mniRecentAnchor = nullptr;
  RecentFiles* MruList = nullptr;  // the entries above mniRecentAnchor
  QAction* mniExit = nullptr;
  QMenu* mnuEdit = nullptr;
  QAction* mniUndo = nullptr;
  QAction* mniRedo = nullptr;
  QAction* mniUndelete = nullptr;
  QAction* mniDelete = nullptr;
  QAction* mniSelectAll = nullptr;
  QMenu* mnuZoom = nullptr;
  QAction* mni50 = nullptr;
  QAction* mni75 = nullptr;
  QAction* mni100 = nullptr;
  QAction* mni150 = nullptr;
  QAction* mni200 = nullptr;
  QAction* mniZoomIn = nullptr;  // the next of the five levels up or down
  QAction* mniZoomOut = nullptr;
  QMenu* mnuInsert = nullptr;  // the tools' objects from the keyboard
  QAction* mniInsertLabel = nullptr;
  QAction* mniInsertLine = nullptr;
  QAction* mniInsertPicture = nullptr;
  QMenu* mnuFormat = nullptr;
  QAction* mniLabels = nullptr;
  QAction* mniLines = nullptr;
  QAction* mniClock = nullptr;
  QAction* mniPage = nullptr;
  // Objects the program lays out for the reader: wedge labels and numerals.
  QMenu* mnuChart = nullptr;
  QAction* mniLabelWedges = nullptr;
  QAction* mniLegend = nullptr;
  QMenu* mnuNumerals = nullptr;
  QAction* mniNumeralsEvery = nullptr;
  QAction* mniNumeralsThird = nullptr;
  // The table window, brought forward (it can be minimised or behind).
  QMenu* mnuWindow = nullptr;
  QAction* mniTable = nullptr;
  QAction* mniNextWindow = nullptr;  // F6
  QMenu* mnuHelp = nullptr;
  QAction* mniContents = nullptr;
  QAction* mniGettingStarted = nullptr;
  QAction* mniAbout = nullptr;

 signals:
  // The main window has closed for good: the program ends.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void CreateMenus();
  void CreateToolbar();
  void CreateRulersAndScrollBars();
  void ConnectCommands();
  void mnuEditPopup();
  void btnBitmapClick();
  void FormResize();
  void sbrVertScroll(int position);
  void sbrHorizScroll(int position);
  // The bars and the rulers follow the editor's scroll position.
  void PageScrolled(QPoint now, QPoint before);
  void RedrawRulers();
  bool KeyPreview(QKeyEvent* key);
  bool CloseQuery();
  void FormClose();
  // The save dialog until a name is chosen and the document written under it;
  // false when the user gave up or the write failed. Save As adds ".sek" to
  // a name without any dot; the save question's loop takes names as given.
  bool SaveLoop(bool addExtension);
  void ConnectDocument();
  void ConnectPageCommands();
  void ChooseTool(TToolMode mode);
  // The tool button of the editor's tool is down.
  void ShowTool(TToolMode tool);
  void DocumentZoomChanged();
  void DocumentPageChanged();
  void DocumentFileNameChanged(const QString& path);

  WindowContext& ctx_;
  QWidget* client_ = nullptr;
};
