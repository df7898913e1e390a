#pragma once
// The services a window test hands its windows, all answered in memory, the
// document they are views of, and the windows made in start-up order: the
// main window first, then the page window inside it, the table window and
// its colour dialog.
#include <memory>

#include "ScriptedDialogs.h"
#include "app/Shell.h"
#include "app/ui/TfrmMain.h"
#include "core/PreferenceStore.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "objects/ui/TfrmClock.h"
#include "platform/Clipboard.h"
#include "platform/HelpViewer.h"
#include "table/ui/TfrmEditColor.h"
#include "table/ui/TfrmGrid.h"

struct TestWindows {
  ScriptedDialogs dialogs;
  MemoryClipboard clipboard;
  RecordingHelpViewer help;
  MemoryPreferenceStore store;
  DocumentModel model;
  EditorState state;
  Shell ws{model, state};
  std::unique_ptr<TfrmMain> main;
  std::unique_ptr<TfrmGrid> grid;

  TestWindows() {
    ws.ctx.services.dialogs = &dialogs;
    ws.ctx.services.clipboard = &clipboard;
    ws.ctx.services.help = &help;
    ws.ctx.services.settings = &store;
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
    main = std::make_unique<TfrmMain>(ws.ctx);
    ws.frmMain = main.get();
  }
  // The page window belongs to the main window, which deletes it.
  void CreatePageAndTableWindows() {
    ws.frmClock = new TfrmClock(ws.ctx, main.get());
    grid = std::make_unique<TfrmGrid>(ws.ctx);
    ws.frmGrid = grid.get();
    ws.frmEditColor = new TfrmEditColor(ws.ctx, grid.get());
  }
};
