#pragma once
// Reading a whole file that the user named, with a bound: a pipe, a device or
// a folder is no file to read (it would block, never end or fail late), and
// a file larger than the bound is refused before anything is allocated.
#include <QByteArray>
#include <QString>
#include <optional>

#include "core/SharedBytes.h"

struct FileReadResult {
  std::optional<QByteArray> Bytes;  // set on success
  QString Error;                    // why not, for the command line
};

// The file is opened without waiting (a FIFO would block the open itself),
// checked to be a regular file on the open handle, and read into a buffer of
// the size the file has; one that grows while it is read is refused.
FileReadResult ReadRegularFile(const QString& path, qint64 maxBytes);

struct SharedFileReadResult {
  std::optional<SharedBytes> Bytes;  // set on success
  QString Error;
};

// The same, into bytes that can be shared in slices, with no copy.
SharedFileReadResult ReadRegularFileShared(const QString& path, qint64 maxBytes);
