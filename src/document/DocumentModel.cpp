/*
 * Holds the open document and changes it on behalf of its callers. Each change to the document is
 * followed by a signal for the part concerned, sent once the new data is in place, so a directly
 * connected slot can read it back. Edits also set the modified mark, while loading and clearing
 * end with it off.
 */
#include "document/DocumentModel.h"

#include <algorithm>

#include "objects/PictureSizing.h"
#include "table/CellText.h"
#include "table/TimeText.h"

DocumentModel::DocumentModel(QObject* parent) : QObject(parent) {}

void DocumentModel::TakeStartupPage(const PageSettings& page) {
  doc_.Page = page;
  emit pageChanged();
}

void DocumentModel::TakeStartupClock(const ClockSettings& clock) {
  doc_.Clock = clock;
  emit clockChanged();
}

void DocumentModel::ReplaceDocument(const Document& doc) {
  doc_ = doc;
  emit zoomChanged();
  emit pageChanged();
  emit clockChanged();
  emit rowsChanged(1, kEventRowCount);
  emit objectsChanged();
  // Comes after the signals, so that a mark set by a directly connected slot while it takes over
  // the new values does not survive the load.
  SetModified(false);
}

// Empties the rows and objects only; page, clock, zoom and file name stay as they are.
void DocumentModel::ClearDocument() {
  doc_.Table.ClearTable();
  doc_.Labels.clear();
  doc_.Pictures.clear();
  doc_.Lines.clear();
  emit rowsChanged(1, kEventRowCount);
  emit objectsChanged();
  SetModified(false);
}

void DocumentModel::ApplyPageSettings(const PageSettings& page) {
  // On a first edit modifiedChanged goes out while the old page is still stored; pageChanged
  // follows with the new one.
  SetModified(true);
  doc_.Page = page;
  emit pageChanged();
}

void DocumentModel::ApplyClockSettings(const ClockSettings& clock) {
  SetModified(true);
  doc_.Clock = clock;
  emit clockChanged();
}

// The zoom is written to the file, yet changing it leaves the modified mark alone.
void DocumentModel::SetZoomFactor(float zoom) {
  doc_.ZoomFactor = zoom;
  emit zoomChanged();
}

void DocumentModel::StoreCell(int row, EventField field, std::string_view text) {
  if (!EventTable::IsRowNumber(row)) return;
  EventRow& r = doc_.Table.Row(row);
  switch (field) {
    // The normalised text is stored, which can differ from what was typed, so a view should read
    // the cell again on cellChanged.
    case EventField::Start: r.Start = NormalizeTableTime(text); break;
    case EventField::Stop: r.Stop = NormalizeTableTime(text); break;
    case EventField::Event: r.Event = NormaliseEventText(text); break;
  }
  SetModified(true);
  emit cellChanged(row, field);
}

void DocumentModel::SetRowColors(int row, const TBrush& foreground, TColor background) {
  if (!EventTable::IsRowNumber(row)) return;
  EventRow& r = doc_.Table.Row(row);
  r.Foreground = foreground;
  // The background takes a colour only and keeps its brush style, while the foreground brush is
  // replaced whole.
  r.Background.Color = background;
  // A changed colour is a change of the document like a typed one: without
  // the mark, closing would drop it without asking.
  SetModified(true);
  emit rowsChanged(row, row);
}

void DocumentModel::DeleteRows(int top, int bottom) {
  if (!EventTable::IsRowNumber(top) || !EventTable::IsRowNumber(bottom) || top > bottom) return;
  doc_.Table.DeleteRows(top, bottom);
  SetModified(true);
  emit rowsChanged(top, kEventRowCount);
}

PasteOutcome DocumentModel::PasteRows(int at, std::string_view text) {
  if (!EventTable::IsRowNumber(at)) return {};
  // The leading :: reaches the free function; without it the name would find this method and the
  // call would not compile.
  const PasteOutcome out = ::PasteRows(doc_.Table, at, text);
  // A refused paste has left the rows as they were.
  if (out.Error || out.Lines == 0) return out;
  SetModified(true);
  emit rowsChanged(at, kEventRowCount);
  return out;
}

std::optional<TableTextError> DocumentModel::ImportRows(std::string_view text) {
  const std::optional<TableTextError> err = ::ImportRows(doc_.Table, text);
  // A refused import has left the rows as they were.
  if (err) return err;
  SetModified(true);
  emit rowsChanged(1, kEventRowCount);
  return err;
}

void DocumentModel::SetModified(bool modified) {
  // Repeated edits stop here, so modifiedChanged is sent once per real change of the mark.
  if (modified == modified_) return;
  modified_ = modified;
  emit modifiedChanged(modified_);
}

void DocumentModel::SetDocumentFileName(const QString& path) {
  if (path == fileName_) return;
  fileName_ = path;
  emit fileNameChanged(fileName_);
}

int DocumentModel::InsertPicture(const PictureRecord& picture) {
  // Added at the end, so the indexes of the pictures already there stay valid.
  doc_.Pictures.push_back(picture);
  const int index = static_cast<int>(doc_.Pictures.size()) - 1;
  SetModified(true);
  emit pictureInserted(index);
  return index;
}

bool DocumentModel::ReplacePictureImage(int index, const PictureData& picture, TSize naturalSize) {
  if (index < 0 || static_cast<size_t>(index) >= doc_.Pictures.size()) return false;
  ::ReplacePictureImage(doc_.Pictures[static_cast<size_t>(index)], picture, naturalSize, doc_.ZoomFactor);
  SetModified(true);
  emit pictureChanged(index);
  return true;
}

void DocumentModel::SetLabelStyle(const std::vector<int>& labels, const LabelStyle& style, int pixelsPerInch) {
  ApplyLabelStyle(doc_.Labels, labels, style, doc_.ZoomFactor, pixelsPerInch);
  // Set without comparing anything: an empty list or an unchanged style counts as an edit too.
  SetModified(true);
  emit labelsChanged(labels);
}

void DocumentModel::SetLineStyle(const std::vector<int>& lines, const LineStyle& style) {
  ApplyLineStyle(doc_.Lines, lines, style);
  SetModified(true);
  emit linesChanged(lines);
}
