#pragma once
// The document's labels, pictures and lines as the page sees them: the
// records, named by the ids of the ObjectTable beside them, turned into the
// page logic's PageObject, ObjectState and LineShape and back, the records a new label or line starts from, and a zoom
// command's rescaling of every record.
#include <optional>
#include <span>
#include <vector>

#include "document/Document.h"
#include "objects/LineGeometry.h"
#include "objects/ObjectCommands.h"
#include "objects/ObjectGeometry.h"
#include "objects/ObjectStyles.h"
#include "objects/ObjectTable.h"

int ObjectCount(const Document& doc);

// Bounds and Tag of the record at ref; nothing for a place that holds none.
std::optional<TBounds> BoundsOf(const Document& doc, ObjectRef ref);
std::optional<int> TagOf(const Document& doc, ObjectRef ref);

LineShape LineShapeOf(const LineRecord& r);
// Box, slant, kind, end points and Tag into the record; pen and brush are
// the record's own.
void StoreLineShape(LineRecord& r, const LineShape& line);

// Every object, labels, then pictures, then lines, each kind in record
// order, named by the ids in `ids` (one entry per record), with positions in
// page-window pixels: the record's page position minus the scroll positions.
std::vector<PageObject> PageObjectsOf(const Document& doc, const ObjectEntries& ids, int sx, int sy);
std::vector<ObjectState> ObjectStatesOf(const Document& doc, const ObjectEntries& ids);
// One object of them: the record at ref, named id; nothing for a place that
// holds no record.
std::optional<PageObject> PageObjectOf(const Document& doc, ObjectRef ref, ObjectId id, int sx, int sy);

// A new label as the label tool and a table-text drop make it: the defaults'
// look with the font size Round(size x zoom), move mode, not wrapped, flat,
// with its popup menu.
LabelRecord NewLabelRecord(const TBounds& box, const LabelStyle& defaults, float zoomFactor, int pixelsPerInch);
// A new line from its fitted shape, in move mode, with its popup menu.
LineRecord NewLineRecord(const LineShape& line);

// Loading a document: every custom line's ends laid out from its slant, box
// and pen width at the zoom in force (LayOutLineEnds), so that a line whose
// stored ends do not fit its slant is drawn, printed and saved as its slant
// says (the fixed kinds keep theirs; painting places them); and every label
// that came without a place in the keyboard order gets its index as one.
void SettleLoadedObjects(Document& doc);

// A label's TabOrder is its place in the page's keyboard order, 0 to the
// number of labels less one. Renumbering keeps the order of the labels that
// have a place (as a document stores them), puts those without one (-1)
// after them in record order, and closes the gaps that freed labels left.
void RenumberKeyboardOrder(Document& doc);
// A new label joins the keyboard order at its end; a label freed for good
// leaves it, and those after it move up one place.
void AppendLabel(Document& doc, LabelRecord label);
void EraseLabel(Document& doc, int index);

// What painting leaves in a line of a fixed kind: the end points it drew
// with (on the stroke, where its handles go) and, for the horizontal and
// vertical kinds, the box height or width from the pen. Custom lines keep
// their ends.
void KeepPaintedLine(LineRecord& r);

// A zoom command on the document's objects: every record rescaled from the
// zoom in force to newZoom (bounds through MulDiv by the percentages, label
// fonts through their size in points, line ends through Round of the zoom
// quotient), then newZoom put in force.
void ZoomDocument(Document& doc, float newZoom, int pixelsPerInch);
