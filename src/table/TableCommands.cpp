#include "table/TableCommands.h"

void TableCut(Workspace&) {}
void TableCopy(Workspace&) {}
void TablePaste(Workspace&) {}
void TableDelete(Workspace&) {}
bool TablePasteAvailable(Workspace&) { return false; }
void TableImport(Workspace&) {}
void TableExport(Workspace&) {}
