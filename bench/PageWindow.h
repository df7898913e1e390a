#pragma once
// The main window with its page window, shown at a fixed size, for the
// benchmarks that time the page on screen.
#include <QApplication>

#include "app/ui/TfrmMain.h"
#include "editor/DocumentModel.h"
#include "objects/ui/TfrmClock.h"
#include "ui/Workspace.h"

struct BenchPageWindow {
  DocumentModel model;
  Workspace ws;
  BenchPageWindow() {
    ws.model = &model;
    ws.frmMain = new TfrmMain(ws);
    ws.frmClock = new TfrmClock(ws, ws.frmMain->ClientArea());
    ws.frmMain->resize(1000, 1200);
    ws.frmMain->show();
    ws.frmMain->FormHousekeep();
    QApplication::processEvents();
  }
  ~BenchPageWindow() { delete ws.frmMain; }
  BenchPageWindow(const BenchPageWindow&) = delete;
  BenchPageWindow& operator=(const BenchPageWindow&) = delete;
  TfrmClock* page() { return ws.frmClock; }
};
