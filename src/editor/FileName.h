#pragma once
// File names as the system holds them: bytes, most often UTF-8, but any
// byte but '/' and NUL is allowed. A QString made by Qt's own decoding turns
// every byte that is not UTF-8 into U+FFFD, so a name read that way names
// another file when it is written back. Here each such byte becomes one lone
// low surrogate (U+DC80 to U+DCFF) instead, which the encoding turns back into
// the very byte: every name survives the round trip through a QString.
//
// Every file name the user gives (command line, dialogs, recent files) and
// every file the program reads or writes for the user goes through these.
#include <sys/stat.h>
#include <QByteArray>
#include <QString>

QString DecodeFileName(const QByteArray& bytes);
QByteArray EncodeFileName(const QString& name);

// The name made absolute against the working folder (whose own name keeps
// its bytes too), with "." and ".." parts resolved; empty stays empty.
QString AbsoluteFileName(const QString& name);

// stat() of the named file, following symbolic links; false if there is none.
bool StatFile(const QString& name, struct stat& st);

// Whether anything (a file, a folder, a device...) has the name.
bool FileExists(const QString& name);

// Whether the name is a regular file (after symbolic links).
bool IsRegularFile(const QString& name);

// A name that Qt's own decoding made (a file dialog's answer): each part that
// holds U+FFFD is matched against the entries of its folder, and where exactly
// one entry decodes to it, that entry's bytes take its place. Names without
// U+FFFD, and parts that match no entry (a new file) or several, stay as they
// are.
QString ResolveDecodedFileName(const QString& name);
