#pragma once
// A document file read whole and decoded, for the program's Open and for the
// commands that work on a document without a window.
#include <QString>

#include "document/Document.h"

// Larger files are no documents of this program: a page of pictures stays
// far below this, and nothing larger is ever read into memory.
constexpr qint64 kMaxDocumentFileBytes = 256LL << 20;

struct DocumentLoad {
  Document Doc;   // the document that takes the open one's place
  QString Error;  // empty on success; otherwise why, with the byte offset
};

// `before` is the open document, whose settings a failed load keeps.
DocumentLoad LoadDocumentFile(const QString& path, const Document& before);
