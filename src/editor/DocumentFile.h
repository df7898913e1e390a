#pragma once
// A document file read whole and decoded, for the program's Open and for the
// commands that work on a document without a window.
#include <QString>
#include <optional>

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

// Writes the document through the safe-write helper: complete, or the file
// left as it was. The message-box text of a failure ("Cannot create file
// PATH" or "Stream write error", then the system's reason), or nothing.
std::optional<QString> WriteDocumentFile(const Document& doc, const QString& path);
