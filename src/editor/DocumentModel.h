#pragma once
// The one owner of the open document. Every change goes through a mutator
// named after the operation it carries out, and each mutator announces what
// it changed with one signal, so that the windows, which are views of the
// document, redraw themselves instead of being pushed by each other.
//
// Each change of the document's content is a step of the undo history, with
// a name for the menu; Modified follows the history back to the state last
// saved or opened. What the page shows only while the user works (the marks
// of a band selection, a label's typing mode) and the zoom are no steps.
#include <QObject>
#include <QString>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/Document.h"
#include "editor/UndoHistory.h"
#include "objects/ChartLabels.h"
#include "objects/LineGeometry.h"
#include "objects/ObjectCommands.h"
#include "objects/ObjectStyles.h"
#include "objects/ObjectTable.h"
#include "table/TableText.h"

// The three text columns of a table row, as the grid numbers them.
enum class EventField { Start = 1, Stop = 2, Event = 3 };

class DocumentModel : public QObject {
  Q_OBJECT
 public:
  explicit DocumentModel(QObject* parent = nullptr);

  const Document& Doc() const { return doc_; }
  // The ids of the document's objects, one entry per record (ObjectTable.h).
  const ObjectEntries& Objects() const { return objects_.Entries(); }
  // Where the object of this id is now; nothing for an id that names no
  // object of the document (freed, undone, or of a document replaced).
  std::optional<ObjectRef> Find(ObjectId id) const { return objects_.Find(id); }
  // The id of the record at ref; kNoObject when there is none.
  ObjectId IdOf(ObjectRef ref) const { return objects_.IdOf(ref); }
  // Every object with its Tag and Visible, or as the page logic sees it at
  // the scroll position, named by id.
  std::vector<ObjectState> ObjectStates() const;
  std::vector<PageObject> PageObjects(int sx, int sy) const;
  bool Modified() const { return modified_; }
  // The full path of the document's file; empty for an untitled document.
  const QString& DocumentFileName() const { return fileName_; }

  // --- start-up: the settings a new document gets; the document is not
  // marked modified ---
  void TakeStartupPage(const PageSettings& page);
  void TakeStartupClock(const ClockSettings& clock);
  // A whole document in place of the open one (Open, a new document at
  // start-up, the headless commands): zoomChanged, pageChanged, clockChanged,
  // rowsChanged(1, 180) and objectsChanged while Replacing() holds, then
  // documentReplaced; unmodified. Should memory run out while the windows
  // take it, the open document, its history and Modified are put back and
  // announced again, and std::bad_alloc is thrown on.
  void ReplaceDocument(Document doc);
  // Every part of the document announced again (zoomChanged, pageChanged,
  // clockChanged, rowsChanged(1, 180), objectsChanged), for windows that a
  // failed command may have left part way.
  void AnnounceAgain() { AnnounceDocument(false); }
  // True while ReplaceDocument announces its parts: a view that would redraw
  // for several of them waits for documentReplaced and redraws once.
  bool Replacing() const { return replacing_; }
  // New: the rows and the objects go, the page and clock settings and the
  // zoom stay; rowsChanged(1, 180), objectsChanged, unmodified.
  void ClearDocument();

  // --- the commands of the windows ---
  // Format Page's OK: pageChanged, Modified.
  void ApplyPageSettings(const PageSettings& page);
  // Format Clock's OK, with the fields as they stand: clockChanged, Modified.
  void ApplyClockSettings(const ClockSettings& clock);
  // A zoom command: zoomChanged. The zoom does not mark the document.
  void SetZoomFactor(float zoom);
  // A typed cell: the normalised text is stored; cellChanged, Modified.
  void StoreCell(int row, EventField field, std::string_view text);
  // The colour dialog's OK: rowsChanged(row, row), Modified.
  void SetRowColors(int row, const TBrush& foreground, TColor background);
  // Cut and Delete (the step's name says which): rowsChanged(top, 180),
  // Modified.
  void DeleteRows(int top, int bottom, const std::string& stepName = "Delete");
  // Paste of clipboard text at row `at`, row lines or spreadsheet text
  // (PasteTableText), times read on the document's scale: rowsChanged(at,
  // 180) and Modified when the text held at least one row. A bad line
  // refuses the whole paste: nothing changes and nothing is announced.
  PasteOutcome PasteRows(int at, std::string_view text, bool distinctColors = false);
  // Import Table: the table replaced from a table file's bytes;
  // rowsChanged(1, 180), Modified. A bad line refuses the whole file: nothing
  // changes and nothing is announced. replaced, when given, grows by the
  // characters that became "?".
  std::optional<TableTextError> ImportRows(std::string_view text, std::size_t* replaced = nullptr);
  // An import from another format (spreadsheets, calendars): every row
  // becomes table's; rowsChanged(1, 180), Modified.
  void ImportTable(EventTable table);

  // --- the objects on the page, named by id; an id that names no object of
  // the right kind changes nothing; positions are page pixels at the zoom in
  // force ---
  // Picture insertion: the record goes after the other pictures;
  // objectAdded(its id), Modified. Returns the id.
  ObjectId InsertPicture(const PictureRecord& picture);
  // A picture's Properties: its image replaced, its box back to the new
  // image's natural size at the zoom, its place kept; pictureReplaced and
  // objectEdited, Modified. False, with nothing changed, for an id that
  // names no picture.
  bool ReplacePictureImage(ObjectId picture, const PictureData& image, TSize naturalSize);
  // The label dialogs' OK for the listed labels, their font size taken to
  // the zoom: objectEdited for each, Modified.
  void SetLabelStyle(const std::vector<ObjectId>& labels, const LabelStyle& style, int pixelsPerInch);
  // The line dialogs' OK for the listed lines: objectEdited for each,
  // Modified.
  void SetLineStyle(const std::vector<ObjectId>& lines, const LineStyle& style);
  // The end of a press on objects: each moves to its new place (a click
  // moves it nowhere); objectEdited for each, Modified.
  struct ObjectMove {
    ObjectId Id;
    int Left;
    int Top;
  };
  void MoveObjects(std::span<const ObjectMove> moves);
  // An arrow key on the page: the objects move by `step`. The keys of one
  // run on the same objects are one step, until another step comes or
  // EndTyping ends the run; objectEdited for each, Modified.
  void NudgeObjects(std::span<const ObjectId> ids, TPoint step);
  // A grab handle's release: objectEdited, Modified (a resized object is a
  // change that closing must not drop).
  void ResizeObject(ObjectId id, int left, int top, int width, int height);
  // A line-end handle's release: box, slant, ends and Tag of the line;
  // objectEdited, Modified.
  void SetLineShape(ObjectId line, const LineShape& shape);
  // Tag and Visible of objects (band selection, deselection): objectEdited
  // for each; Modified unchanged.
  void MarkObjects(std::span<const ObjectState> marks);
  // Delete, Undelete, Select All: marks, frees (objectsChanged when any goes,
  // else objectEdited for each mark) and Modified as the outcome says.
  void ApplyObjectCommand(const CommandOutcome& outcome);
  // Typing into a label: its lines (Windows-1252); objectEdited, Modified.
  void SetLabelText(ObjectId label, const std::vector<std::string>& lines);
  // A label's mode flag (move mode or text editing), kept with the label;
  // objectEdited.
  void SetLabelCursor(ObjectId label, int cursor);
  // A label or line made on the page, after the others of its kind;
  // objectAdded with its new id, which is returned. Modified unchanged
  // (choosing the tool marked the document).
  ObjectId AddLabel(const LabelRecord& label);
  ObjectId AddLine(const LineRecord& line);
  // Label the Wedges, Dial Numerals and Legend: the objects that command
  // made before while the document is open go (deleted ones included), the
  // new ones follow the other labels and lines, and are remembered as that
  // command's; the user's own objects stay. objectsChanged, Modified; nothing
  // when there is nothing to remove and nothing to add.
  void PlaceChartObjects(ChartPart part, const ChartObjects& objects);
  // Which command made the label, line or picture with this record index
  // (None: the user's).
  ChartPart LabelMadeBy(int label) const;
  ChartPart LineMadeBy(int line) const;
  ChartPart PictureMadeBy(int picture) const;
  // A label made from table text dropped on the page: as AddLabel, and
  // Modified, since no tool marked the document first.
  ObjectId DropLabel(const LabelRecord& label);
  // A zoom command: every object rescaled, then the zoom in force;
  // pageZoomed(new, old percent), objectsChanged, zoomChanged. Modified
  // unchanged.
  void ZoomTo(float zoom, int pixelsPerInch);

  // --- undo ---
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // "Typing", "Paste", "Move", ...: the step Undo or Redo would act on.
  QString UndoName() const { return QString::fromStdString(history_.UndoName()); }
  QString RedoName() const { return QString::fromStdString(history_.RedoName()); }
  // The document as it was before the newest step, or again as it was after
  // the step last undone: each part that differs is announced with its own
  // signal, as its mutator would. Modified follows. Should memory run out
  // while the windows take it, the step is crossed back, the document shown
  // again as it was, and std::bad_alloc thrown on.
  void Undo();
  void Redo();
  // The end of typing into one cell or label: the next keystroke there
  // starts a step of its own. typingEnded: the views that wait for it (the
  // clock, the table's totals) show the rows as typed.
  void EndTyping();
  const UndoHistory& History() const { return history_; }

  // --- the document's state ---
  // Commands that count as changes of the document without changing its
  // content: the document is marked Modified until it is next saved, opened
  // or new, whatever is undone meanwhile.
  enum class MarkingCommand {
    ObjectToolChosen,    // the label or line tool: the object it makes follows
    PictureCommand,      // Insert Picture or a picture's new image, even when cancelled
    ObjectLookAccepted,  // a label or line dialog's OK, with or without objects to restyle
    UnchangedContent,    // a marking mutator that left the content as it was
  };
  void MarkChanged(MarkingCommand why);
  // The document was written to its file: this is the saved state.
  void MarkSaved();
  // The user has agreed to close the document as it stands: nothing is left
  // to ask about.
  void ForgetChanges() { MarkSaved(); }
  // True: as MarkChanged; false: as MarkSaved.
  void SetModified(bool modified);
  void SetDocumentFileName(const QString& path);

 signals:
  void pageChanged();
  void clockChanged();
  void zoomChanged();
  // Rows first to last (1 to 180) hold new content: the clock shows them anew.
  void rowsChanged(int first, int last);
  // One typed cell; the clock follows when typing ends.
  void cellChanged(int row, EventField field);
  void typingEnded();
  // The labels, pictures or lines were replaced as a whole.
  void objectsChanged();
  // One object's values changed (position, size, marks, text, mode).
  void objectEdited(ObjectId id);
  // A new object, after the others of its kind.
  void objectAdded(ObjectId id);
  // A picture holds a new image.
  void pictureReplaced(ObjectId id);
  // A zoom command rescaled the page from oldPercent to newPercent.
  void pageZoomed(int newPercent, int oldPercent);
  void modifiedChanged(bool modified);
  void fileNameChanged(const QString& path);
  // ReplaceDocument has announced every part of the new document.
  void documentReplaced();
  // A step was recorded, undone or redone: the Undo and Redo items follow.
  void historyChanged();

 private:
  // The document before a change with this merge key (empty: a step of its
  // own), or nothing when the change joins the newest step.
  std::optional<HistoryState> Before(const std::string& mergeKey = {}) const;
  // The change just made to doc_ is a step of the history.
  void Record(const std::string& name, std::optional<HistoryState> before, bool marks = true,
              const std::string& mergeKey = {});
  void UpdateModified();
  ObjectId AddLabelStep(const LabelRecord& label, const std::string& stepName, bool marks);
  HistoryState State() const { return {doc_, objects_.Entries()}; }
  // Frees the listed objects, each kind's records compacted in one pass.
  void FreeObjects(std::span<const ObjectId> ids);
  // Puts a state of the history in place and announces every part in which
  // the document differs from the one it replaces.
  void Restore(HistoryState state);
  // Moves one step through the history (Undo or Redo) and restores it; when
  // a window's handler runs out of memory, `back` undoes the move.
  using HistoryMove = HistoryState (UndoHistory::*)(HistoryState);
  void Step(HistoryMove there, HistoryMove back);
  void NewHistory();
  // The whole-document signals, while Replacing() holds when `replacing`.
  void AnnounceDocument(bool replacing);

  Document doc_;
  // The id and maker of each object, in step with doc_'s records.
  ObjectTable objects_;
  UndoHistory history_;
  bool replacing_ = false;
  bool modified_ = false;
  bool markedWithoutStep_ = false;
  QString fileName_;
};
