#pragma once
// The commands that work on a document with no window and no display.
struct CommandLine;

// sektorix [--import-table TABLE.txt] --export OUT.txt: a new document, its
// table replaced from TABLE as File > Import Table does, written to OUT as
// File > Export Table does. Errors go to stderr with the message-box texts;
// 0 on success, 1 on a failure, which leaves OUT untouched.
int RunTableExport(const CommandLine& cl);
