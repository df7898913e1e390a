#pragma once
// The one owner of the open document. Every change goes through a mutator
// named after the operation it carries out, and each mutator announces what
// it changed with one signal, so that the windows, which are views of the
// document, redraw themselves instead of being pushed by each other.
#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/Document.h"
#include "objects/ObjectStyles.h"
#include "table/TableText.h"

// The three text columns of a table row, as the grid numbers them.
enum class EventField { Start = 1, Stop = 2, Event = 3 };

class DocumentModel : public QObject {
  Q_OBJECT
 public:
  explicit DocumentModel(QObject* parent = nullptr);

  const Document& Doc() const { return doc_; }
  bool Modified() const { return modified_; }
  // The full path of the document's file; empty for an untitled document.
  const QString& DocumentFileName() const { return fileName_; }

  // --- start-up: the settings a new document gets; the document is not
  // marked modified ---
  void TakeStartupPage(const PageSettings& page);
  void TakeStartupClock(const ClockSettings& clock);
  // A whole document in place of the open one (a new document at start-up,
  // the headless commands); rows, settings and zoom, unmodified.
  void ReplaceDocument(const Document& doc);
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
  // Cut and Delete: rowsChanged(top, 180), Modified.
  void DeleteRows(int top, int bottom);
  // Paste of clipboard text at row `at`: rowsChanged(at, 180) and Modified
  // when the text held at least one line. A bad line refuses the whole paste:
  // nothing changes and nothing is announced.
  PasteOutcome PasteRows(int at, std::string_view text);
  // Import Table: the table replaced from a table file's bytes;
  // rowsChanged(1, 180), Modified. A bad line refuses the whole file: nothing
  // changes and nothing is announced.
  std::optional<TableTextError> ImportRows(std::string_view text);

  // --- the page's objects ---
  // Picture insertion: the record goes after the other pictures;
  // pictureInserted(index), Modified. Returns the index.
  int InsertPicture(const PictureRecord& picture);
  // A picture's Properties: its image replaced, its box back to the new
  // image's natural size at the zoom, its place kept; pictureChanged(index),
  // Modified. False, with nothing changed, for an index not in the document.
  bool ReplacePictureImage(int index, const PictureData& picture, TSize naturalSize);
  // The label dialogs' OK for the listed labels (indexes into Labels), their
  // font size taken to the zoom: labelsChanged(indexes), Modified.
  void SetLabelStyle(const std::vector<int>& labels, const LabelStyle& style, int pixelsPerInch);
  // The line dialogs' OK for the listed lines (indexes into Lines):
  // linesChanged(indexes), Modified.
  void SetLineStyle(const std::vector<int>& lines, const LineStyle& style);

  // --- the document's state ---
  void SetModified(bool modified);
  void SetDocumentFileName(const QString& path);

 signals:
  void pageChanged();
  void clockChanged();
  void zoomChanged();
  // Rows first to last (1 to 180) hold new content: the clock shows them anew.
  void rowsChanged(int first, int last);
  // One typed cell; the clock follows when the cell cursor moves on.
  void cellChanged(int row, EventField field);
  // The labels, pictures or lines were replaced as a whole.
  void objectsChanged();
  void pictureInserted(int index);
  void pictureChanged(int index);
  // The listed labels or lines have a new look.
  void labelsChanged(const std::vector<int>& indexes);
  void linesChanged(const std::vector<int>& indexes);
  void modifiedChanged(bool modified);
  void fileNameChanged(const QString& path);

 private:
  Document doc_;
  bool modified_ = false;
  QString fileName_;
};
