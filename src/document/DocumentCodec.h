#pragma once
// A whole document file to a Document and back. The file is little-endian:
// a 101-byte fixed part (zoom, page, clock), then counted sections of label,
// picture and line records and of 127-byte row records.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/SharedBytes.h"
#include "document/Document.h"

struct DocumentDecodeError {
  std::size_t Offset = 0;  // where in the file the bytes did not decode
  std::string Reason;
  // The zoom, when the file was long enough to hold it: it stays in force
  // even though the document does not load.
  std::optional<float> Zoom;
};

struct DocumentDecodeResult {
  std::optional<Document> Doc;  // set on success
  DocumentDecodeError Error;    // meaningful only without Doc
  explicit operator bool() const { return Doc.has_value(); }
};

// Reads everything or nothing. Bytes after the last row record are ignored.
// How the choice flags read: Custom is the Custom flag, Center the Center flag
// unless Custom is also set (the later flag wins); the scale is the last of
// the three scale flags that is set, and minute-second when none is. Each
// flag byte must be 0 or 1, each extended field a finite number (the page
// size one within a float's range), each row number 1 to 180, each text
// length within its field and each brush style 0 to 7.
DocumentDecodeResult DecodeDocument(std::string_view bytes);
// The same, with the pictures' bytes left in the file's buffer as slices of
// it instead of copies, so that the file is held once, by its pictures;
// unless they are less than half of it, when they are copied and the buffer
// is not held.
DocumentDecodeResult DecodeSharedDocument(const SharedBytes& bytes);

// The file bytes; only the rows that are not empty are written.
std::string EncodeDocument(const Document& doc);

constexpr std::size_t kFixedPartSize = 101;
constexpr std::size_t kRowRecordSize = 127;
