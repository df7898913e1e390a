#pragma once
// What every window is handed at creation, by reference: the platform
// services, the one DocumentModel and the one EditorState (windows learn of
// every change from their signals), and the shell for the few requests a
// window makes of the program around it. Windows include no other window's
// header.
#include "ui/ShellRequests.h"

class DocumentModel;
class EditorState;

class Dialogs;
class Clipboard;
class HelpViewer;
class CursorClip;
class PreferenceStore;

// Any of them may be missing in a test: the window then does without.
struct Services {
  Dialogs* dialogs = nullptr;
  Clipboard* clipboard = nullptr;
  HelpViewer* help = nullptr;
  CursorClip* cursorClip = nullptr;
  PreferenceStore* settings = nullptr;
};

struct WindowContext {
  Services services;
  DocumentModel& model;
  EditorState& state;
  ShellRequests& shell;
};
