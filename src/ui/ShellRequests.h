#pragma once
// The requests a window makes of the program around it: the dialogs of the
// Format, File and Help menus, the other windows brought forward, and the
// few page and table operations that cross from one window to another. The
// program's shell (which creates every window) carries them out.
#include <QDate>
#include <QTime>
#include <optional>
#include <vector>

#include "core/TimeScale.h"
#include "objects/ToolMode.h"

#include "objects/ObjectGeometry.h"

class QAction;
class QString;
struct EventRow;
struct PageSettings;

class ShellRequests {
 public:
  virtual ~ShellRequests() = default;

  // True once the main window has agreed to close: the table window may go.
  virtual bool Closing() const = 0;
  // The Format menu's dialogs and the About box, shown modally.
  virtual void ShowFormatClock() = 0;
  virtual void ShowFormatPage() = 0;
  virtual void ShowAboutBox() = 0;
  // File > Export: the Export window.
  virtual void ShowExport() = 0;
  // The Format Page fields as they stand (the page preferences written at
  // exit); no value without the dialog.
  virtual std::optional<PageSettings> PageDialogFields() const = 0;
  // Format > Labels and Format > Lines: the default dialogs; OK restyles the
  // selected objects and stores the new defaults.
  virtual void ShowFormatLabels() = 0;
  virtual void ShowFormatLines() = 0;
  // An object popup menu's Properties: the one-object dialogs, applied on OK
  // to the document's label, line or picture of that id.
  virtual void EditLabelProperties(ObjectId label) = 0;
  virtual void EditLineProperties(ObjectId line) = 0;
  virtual void ReplacePictureFromFile(ObjectId picture) = 0;
  // Insert Picture (after the tool has gone back to Select): the new
  // picture's id, or nothing when cancelled or unreadable.
  virtual std::optional<ObjectId> InsertPictureFromFile() = 0;
  // The colour and pattern dialog for a table row: the row with the colours
  // and pattern chosen, or nothing on Cancel.
  virtual std::optional<EventRow> ChooseRowColors(int row, const EventRow& current) = 0;
  // File > Import Calendar's Calendar Day dialog for the calendar file
  // fileName, its fields starting at day and from: the day and the dial's
  // start chosen, nothing on Cancel.
  struct CalendarDayChoice {
    QDate Day;
    QTime From;
  };
  virtual std::optional<CalendarDayChoice> ChooseCalendarDay(const QString& fileName, TimeScale scale, QDate day,
                                                             QTime from) = 0;
  // The main window's document commands (New, Open, Save, Print) and its
  // zoom commands with keys: the table window takes them too, so that their
  // keys serve while the user types in the table.
  virtual std::vector<QAction*> DocumentCommands() const = 0;
  // Window > Table: the table window shown (also when minimised), raised
  // and given the keyboard focus; F6 there goes back to the main window.
  virtual void ShowTableWindow() = 0;
  virtual void ActivateMainWindow() = 0;
  // Moves the keyboard focus to the main window's top panel.
  virtual void FocusTopPanel() = 0;

  // --- the page's objects ---
  // The page window's object commands, which the main window's Edit menu
  // and the Delete key of either window carry to it: whether anything is
  // selected to delete, Delete, Undelete, Select All, and the menu's
  // enabling.
  virtual bool PageHasSelection() const = 0;
  virtual void DeletePageSelection() = 0;
  virtual void UndeletePageObjects() = 0;
  virtual void SelectAllPageObjects() = 0;
  // Insert > Label and Insert > Line: the tool's object made at once, in
  // the middle of the page's visible part.
  virtual void MakePageObject(TToolMode tool) = 0;
  struct EditMenuEnabled {
    bool Undelete = true;
    bool Delete = true;
    bool SelectAll = true;
  };
  virtual EditMenuEnabled PageEditMenu() const = 0;
};
