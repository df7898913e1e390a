#pragma once
// Writing a whole file so that it either holds the new bytes completely or is
// left exactly as it was. Every file the program writes goes through here.
#include <QByteArrayView>
#include <QString>

struct FileWriteResult {
  bool Ok = false;
  QString Error;  // the system's reason when Ok is false ("No space left on device")
  explicit operator bool() const { return Ok; }
};

// Writes bytes to a temporary file beside path and puts it in path's place
// only once every byte is on disk; on any failure the temporary file is
// removed and path keeps its old bytes (or stays absent).
//
// Where the folder forbids creating the temporary file but path itself may
// be written, the bytes are written into path directly, as a plain editor
// would; a failure part way can then not restore the old bytes.
FileWriteResult WriteFileSafely(const QString& path, QByteArrayView bytes);
