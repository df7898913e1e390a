#pragma once
// The services a window test hands its windows, all answered in memory, and
// the windows made in start-up order: the main window first, then the page
// window inside it and the table window.
#include <memory>

#include "ScriptedDialogs.h"
#include "app/TfrmMain.h"
#include "app/Workspace.h"
#include "core/PreferenceStore.h"
#include "objects/TfrmClock.h"
#include "platform/Clipboard.h"
#include "platform/HelpViewer.h"
#include "table/TfrmGrid.h"

struct TestWindows {
  ScriptedDialogs dialogs;
  MemoryClipboard clipboard;
  RecordingHelpViewer help;
  MemoryPreferenceStore store;
  Workspace ws;
  std::unique_ptr<TfrmMain> main;
  std::unique_ptr<TfrmGrid> grid;

  TestWindows() {
    ws.services.dialogs = &dialogs;
    ws.services.clipboard = &clipboard;
    ws.services.help = &help;
    ws.services.settings = &store;
  }
  ~TestWindows() {
    ws.frmGrid = nullptr;
    grid.reset();
  }

  void CreateMainWindow() {
    main = std::make_unique<TfrmMain>(ws);
    ws.frmMain = main.get();
  }
  // The page window belongs to the main window, which deletes it.
  void CreatePageAndTableWindows() {
    ws.frmClock = new TfrmClock(ws, main.get());
    grid = std::make_unique<TfrmGrid>(ws);
    ws.frmGrid = grid.get();
  }
};
