#pragma once
// The one instance of each window and the platform services, handed to every
// window at creation. Windows reach each other only through the operations
// their headers publish, never through each other's controls.
class TfrmMain;
class TfrmSetClock;
class TfrmClock;
class TAboutBox;
class TfrmSetPage;
class TfrmGrid;
class TfrmEditColor;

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
  // Created in this order at start-up; a window may read only those made
  // before it while it is being created.
  TfrmMain* frmMain = nullptr;
  TfrmSetClock* frmSetClock = nullptr;
  TfrmClock* frmClock = nullptr;
  TAboutBox* AboutBox = nullptr;
  TfrmSetPage* frmSetPage = nullptr;
  TfrmGrid* frmGrid = nullptr;
  TfrmEditColor* frmEditColor = nullptr;
};
