#pragma once
// The services a window test hands its windows, all answered in memory, the
// document they are views of, and the windows made in start-up order: the
// main window first, then the page window inside it, the table window and
// its colour dialog.
#include <memory>

#include "ScriptedDialogs.h"
#include "app/ui/TfrmMain.h"
#include "core/PreferenceStore.h"
#include "editor/DocumentModel.h"
#include "objects/ui/TfrmClock.h"
#include "platform/Clipboard.h"
#include "platform/HelpViewer.h"
#include "table/ui/TfrmEditColor.h"
#include "table/ui/TfrmGrid.h"
#include "ui/Workspace.h"

struct TestWindows {
  ScriptedDialogs dialogs;
  MemoryClipboard clipboard;
  RecordingHelpViewer help;
  MemoryPreferenceStore store;
  DocumentModel model;
  Workspace ws;
  std::unique_ptr<TfrmMain> main;
  std::unique_ptr<TfrmGrid> grid;

  TestWindows() {
    ws.services.dialogs = &dialogs;
    ws.services.clipboard = &clipboard;
    ws.services.help = &help;
    ws.services.settings = &store;
    ws.model = &model;
  }
  ~TestWindows() {
    ws.frmGrid = nullptr;
    ws.frmEditColor = nullptr;
    grid.reset();
  }

  // The document's rows, for fixtures that put rows in place without a
  // command (and so without announcing them); the windows read them only
  // through the model.
  EventTable& Rows() { return const_cast<EventTable&>(model.Doc().Table); }

  void CreateMainWindow() {
    main = std::make_unique<TfrmMain>(ws);
    ws.frmMain = main.get();
  }
  // The page window belongs to the main window, which deletes it.
  void CreatePageAndTableWindows() {
    ws.frmClock = new TfrmClock(ws, main.get());
    grid = std::make_unique<TfrmGrid>(ws);
    ws.frmGrid = grid.get();
    ws.frmEditColor = new TfrmEditColor(ws, grid.get());
  }
};
