#pragma once
// The commands that work on a document with no window and no display. Errors
// go to stderr with the message-box texts and what went wrong; 0 on success,
// 1 on a failure, which leaves every file untouched.
struct CommandLine;

// sektorix --info DOCUMENT: one "Name: value" line each on stdout.
int RunInfo(const CommandLine& cl);

// sektorix --export OUT [--import-table TABLE.txt] [DOCUMENT]: DOCUMENT (or a
// new document with the user's stored defaults), its table replaced from
// TABLE as File > Import Table does, written to OUT by OUT's ending: ".sek"
// the document, ".txt" its table as File > Export Table does, or one of the
// pictures. Starts the application object the output needs.
int RunExport(const CommandLine& cl, char* programName);

// Any command line but one that starts the program's windows: --help,
// --version, a usage error, --info or --export. Links no window code.
int RunHeadlessCommand(const CommandLine& cl, char* programName);
