#pragma once
// Paste while a cell is being edited: clipboard text that holds table rows
// goes in as rows, and any other text (a time, a word, a sentence) goes into
// the cell, as the cell editor's own menu pastes it.
#include <string>
#include <string_view>

#include "core/TimeScale.h"
#include "table/EventTable.h"

// True when Paste at row `at` would take the Windows-1252 text as rows
// without refusing it: fixed-column row lines, or spreadsheet text of more
// than one cell. Text that is a single cell is no rows even where it would
// read as one (a time alone is a row with only its Start).
bool PastesAsRows(const EventTable& table, int at, std::string_view text, TimeScale scale);

// Clipboard text as one line for a cell editor: a line end at the very end
// goes, every other control character (line ends and tabs among them)
// becomes a blank. The editor cuts the text to the cell's capacity.
std::string CellPasteText(std::string_view utf8);
