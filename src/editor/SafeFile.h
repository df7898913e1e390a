#pragma once
// Writing a whole file so that it either holds the new bytes completely or
// keeps its old ones. Every file the program writes goes through here.
#include <QByteArrayView>
#include <QString>
#include <functional>

struct FileWriteResult {
  bool Ok = false;
  QString Error;  // the system's reason when Ok is false ("No space left on device")
  // The file could not even be created (no such folder, no right to write
  // there, not a regular file), as against bytes that failed on the way.
  bool CouldNotCreate = false;
  // The content gave up before it was whole (its reason is its maker's);
  // nothing was written.
  bool ContentGaveUp = false;
  explicit operator bool() const { return Ok; }
};

// Whether a file may be updated in place where it cannot be replaced: in a
// folder that forbids new files, or a file with more than one name (a hard
// link). Documents and exports may; the program's own files may not.
enum class InPlaceFallback { Allowed, Refused };

// Writes bytes to a temporary file beside path and puts it in path's place
// only once every byte is on disk; on any failure the temporary file is
// removed and path keeps its old bytes (or stays absent). A symbolic link is
// followed and kept; the new file takes the old one's permissions. Anything
// that is not a regular file (a device, a FIFO, a folder) is never replaced.
//
// In place, the new bytes are first written and checked in a spare folder
// (the user's runtime, cache or temporary folder), then a copy of the old
// bytes is kept there, and only then the file is overwritten. A failure on
// the way puts the old bytes back; where even that fails, the error names
// the two copies. Other instances of the program wait for each other's
// writes in place.
FileWriteResult WriteFileSafely(const QString& path, QByteArrayView bytes,
                                InPlaceFallback fallback = InPlaceFallback::Allowed);

// Where the content of a file made a piece at a time goes, in order.
class FileSink {
 public:
  virtual ~FileSink() = default;
  // Adds bytes to the end of the content. False once writing has failed:
  // nothing more is kept, and the content may as well stop.
  virtual bool Append(QByteArrayView bytes) = 0;
};
// Puts a whole content into the sink; false to give up (a failed Append
// needs no false: the writer knows of it).
using FileContent = std::function<bool(FileSink&)>;

// The same for a file too large to hold in memory: content is called once
// and hands its bytes over in pieces, with the same guarantees.
FileWriteResult WriteFileSafely(const QString& path, const FileContent& content,
                                InPlaceFallback fallback = InPlaceFallback::Allowed);
