/*
 * Decides whether clipboard text goes in as rows, by a trial paste on a copy of the table, and
 * flattens text meant for one cell.
 */
#include "table/CellPaste.h"

#include <algorithm>

#include "table/SpreadsheetText.h"

namespace {
bool IsSingleCell(std::string_view text) {
  // Empty text counts as a single cell; text that fails to split does not, and is left to the
  // trial paste.
  const SplitOutcome split = SplitRecords(text, DetectSeparator(text));
  return !split.Error && split.Records.size() <= 1 &&
         (split.Records.empty() || split.Records.front().Cells.size() <= 1);
}
}  // namespace

bool PastesAsRows(const EventTable& table, int at, std::string_view text, TimeScale scale) {
  if (!LooksLikeRowLines(text) && IsSingleCell(text)) return false;
  EventTable probe = table;  // the paste refuses or succeeds as it would on the table itself
  return !PasteTableText(probe, at, text, scale, false).Error;
}

std::string CellPasteText(std::string_view utf8) {
  // Only one line end is dropped.
  if (utf8.ends_with("\r\n"))
    utf8.remove_suffix(2);
  else if (utf8.ends_with('\n') || utf8.ends_with('\r'))
    utf8.remove_suffix(1);
  std::string out(utf8);
  std::replace_if(
      out.begin(), out.end(), [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7F'; }, ' ');
  return out;
}
