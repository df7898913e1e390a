#pragma once
// The main window with its page window, shown at a fixed size, for the
// benchmarks that time the page on screen.
#include <QApplication>

#include "app/Shell.h"
#include "app/ui/TfrmMain.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "objects/ui/TfrmClock.h"

struct BenchPageWindow {
  DocumentModel model;
  EditorState state;
  Shell ws{model, state};
  BenchPageWindow() {
    ws.frmMain = new TfrmMain(ws.ctx);
    ws.frmClock = new TfrmClock(ws.ctx, ws.frmMain->ClientArea());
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
