#pragma once
// Writing a whole file so that it either holds the new bytes completely or is
// left exactly as it was. Every file the program writes goes through here.
#include <QByteArrayView>
#include <QString>

struct FileWriteResult {
  bool Ok = false;
  QString Error;  // the system's reason when Ok is false ("No space left on device")
  // The file could not even be created (no such folder, no right to write
  // there), as against bytes that failed on the way.
  bool CouldNotCreate = false;
  explicit operator bool() const { return Ok; }
};

// Whether a file may be written in place where no temporary file can be
// made beside it. Documents and exports the user chose a folder for may (as
// a plain editor would write them); the program's own files may not, since a
// failure part way would lose them.
enum class InPlaceFallback { Allowed, Refused };

// Writes bytes to a temporary file beside path and puts it in path's place
// only once every byte is on disk; on any failure the temporary file is
// removed and path keeps its old bytes (or stays absent).
//
// Where the folder forbids creating the temporary file but path itself may
// be written, and the fallback is allowed, the bytes are written into path
// directly; a failure part way can then not restore the old bytes.
FileWriteResult WriteFileSafely(const QString& path, QByteArrayView bytes,
                                InPlaceFallback fallback = InPlaceFallback::Allowed);
