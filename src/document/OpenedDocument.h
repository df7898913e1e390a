#pragma once
// What opening a file leaves in place of the open document. A file that
// decodes becomes the document, except that only the five zoom levels of the
// zoom commands are taken from it. A file that does not decode leaves an
// empty document with the page and clock settings of before; a zoom level it
// held before the failure still counts.
#include "document/DocumentCodec.h"

// 0.5, 0.75, 1, 1.5 or 2 exactly, compared as 4-byte floats.
bool IsZoomStep(float zoom);

// Takes the decoded document over rather than copying it: a document of many
// pictures is large.
Document OpenedDocument(DocumentDecodeResult&& decoded, const Document& before);
