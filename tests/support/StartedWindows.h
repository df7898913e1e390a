#pragma once
// Every window made as start-up makes them, on services answered in memory,
// for the tests that walk all of the program's windows and dialogs.
#include "ScriptedDialogs.h"
#include "app/Shell.h"
#include "app/Startup.h"
#include "core/PreferenceStore.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "platform/HelpViewer.h"

struct StartedWindows {
  ScriptedDialogs dialogs;
  RecordingHelpViewer help;
  MemoryPreferenceStore store;
  DocumentModel model;
  EditorState state;
  Shell ws{model, state};
  StartedWindows() {
    ws.ctx.services.dialogs = &dialogs;
    ws.ctx.services.help = &help;
    ws.ctx.services.settings = &store;
    CreateWindows(ws);
  }
  ~StartedWindows() { DestroyWindows(ws); }
};
