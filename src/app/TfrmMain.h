#pragma once
// The main window: menus, toolbar, zoom box, rulers and scroll bars around
// the page window. It holds the document-wide state the other windows read.
#include <QMainWindow>
#include <QString>

#include "app/PageSettings.h"
#include "app/Workspace.h"

class TfrmMain : public QMainWindow {
  Q_OBJECT
 public:
  TfrmMain(Workspace& ws, QWidget* parent = nullptr);
  ~TfrmMain() override;

  // --- state the other windows read and set ---
  PageSettings Page;
  float ZoomFactor = 1.0f;
  float ScaleMultiplier = 1.0f;
  bool Modified = false;
  QString DocumentFileName;
  int HorzScrollPos = 0;
  int VertScrollPos = 0;
  int PagePixelWidth = 0;
  int PagePixelHeight = 0;
  bool Closing = false;

  // The screen's logical pixels per inch (96 on a standard display).
  int PixelsPerInch() const;

  // --- operations the other windows call ---
  void FormHousekeep();
  void ResetPageScroll();
  void SetModified() { Modified = true; }
  // The Edit menu's Delete command for the objects selected on the page.
  void DeleteSelectedObjects();

 private:
  Workspace& ws_;
};
