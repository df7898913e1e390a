/*
 * Keeps the 180 numbered rows, turns their times into clock units and totals, and names colours
 * and patterns. The row edits go through Row(), which maps row numbers 1 to 180 onto array slots 0
 * to 179. For the totals, RowClockSpan reads one row, ComputeTimeTotals adds up the span lengths
 * and TimeTotalsOf turns the sum into text. The name look-ups rest on the index functions, which
 * scan the tables from the front.
 */
#include "table/EventTable.h"

#include "core/Rounding.h"
#include "core/TimeScale.h"

// Colours carry red in the lowest byte, so Maroon is 0x000080 and Navy 0x800000.
const std::array<EventColor, 16> EventColors = {{
    {"Black", "Black  ", 0x000000},
    {"Maroon", "Maroon ", 0x000080},
    {"Green", "Green  ", 0x008000},
    {"Olive", "Olive  ", 0x008080},
    {"Navy", "Navy   ", 0x800000},
    {"Purple", "Purple ", 0x800080},
    {"Teal", "Teal   ", 0x808000},
    {"Gray", "Gray   ", 0x808080},
    {"Silver", "Silver ", 0xC0C0C0},
    {"Red", "Red    ", 0x0000FF},
    {"Lime", "Lime   ", 0x00FF00},
    {"Yellow", "Yellow ", 0x00FFFF},
    {"Blue", "Blue   ", 0xFF0000},
    {"Fuchsia", "Fuchsia", 0xFF00FF},
    {"Aqua", "Aqua   ", 0xFFFF00},
    {"White", "White  ", 0xFFFFFF},
}};

const std::array<EventPattern, 7> EventPatterns = {{
    {"Solid", "Solid     ", bsSolid},
    {"BDiagonal", "BDiagonal ", bsBDiagonal},
    {"FDiagonal", "FDiagonal ", bsFDiagonal},
    {"Cross", "Cross     ", bsCross},
    {"DiagCross", "DiagCross ", bsDiagCross},
    {"Horizontal", "Horizontal", bsHorizontal},
    {"Vertical", "Vertical  ", bsVertical},
}};

EventTable::EventTable() = default;

// Row 0 wraps to a huge index in the cast, so at() throws std::out_of_range for it just as it does
// for row 181.
EventRow& EventTable::Row(int n) { return rows_.at(static_cast<size_t>(n - 1)); }
const EventRow& EventTable::Row(int n) const { return rows_.at(static_cast<size_t>(n - 1)); }

void EventTable::ClearRow(int n) { Row(n) = EventRow{}; }

void EventTable::ClearTable() {
  for (int n = 1; n <= kEventRowCount; ++n) ClearRow(n);
}

// Compares the brushes too: a row without text but with a changed colour is not empty.
bool EventTable::IsEmptyRow(int n) const { return Row(n) == EventRow{}; }

// Looks only for text in both cells; RowClockSpan can still reject such a row when a time cannot
// be read.
bool EventTable::IsDrawnRow(int n) const { return !Row(n).Start.empty() && !Row(n).Stop.empty(); }

void EventTable::CopyRow(int from, int to) { Row(to) = Row(from); }

void EventTable::DeleteRows(int top, int bottom) {
  const int count = bottom - top + 1;
  // Works downwards so that each source row is read before it is overwritten. Deleting rows 3 to 5
  // moves row 6 to 3 and so on to row 180 to 177, then clears 178 to 180.
  for (int j = top; j <= kEventRowCount; ++j) {
    if (j + count <= kEventRowCount)
      CopyRow(j + count, j);
    else
      ClearRow(j);
  }
}

void EventTable::InsertRows(int at, int count) {
  // Works upwards from the last row, because going down would overwrite rows that are still to be
  // moved. The last count rows fall off the end.
  for (int i = kEventRowCount; i >= at; --i)
    if (i - count >= 1) CopyRow(i - count, i);
}

std::optional<ClockSpan> RowClockSpan(const EventRow& row, float scaleMultiplier) {
  if (row.Start.empty() || row.Stop.empty()) return std::nullopt;
  auto s = ClockUnitsOfText(row.Start, scaleMultiplier);
  auto e = ClockUnitsOfText(row.Stop, scaleMultiplier);
  if (!s || !e) return std::nullopt;
  return ClockSpan{*s, *e};
}

namespace {
// Drops the sign, since a negative total would otherwise put a minus in both halves of the text.
// Values above 99 keep all their digits.
std::string TwoDigitsAbs(std::int64_t v) {
  if (v < 0) v = -v;
  std::string s = std::to_string(v);
  return v < 10 ? "0" + s : s;
}
}  // namespace

TimeTotals ComputeTimeTotals(const EventTable& table, float scaleMultiplier) {
  std::int64_t used = 0;
  for (int n = 1; n <= kEventRowCount; ++n)
    if (auto span = RowClockSpan(table.Row(n), scaleMultiplier)) used += span->Length();
  return TimeTotalsOf(used, scaleMultiplier);
}

TimeTotals TimeTotalsOf(std::int64_t usedClockUnits, float scaleMultiplier) {
  TimeTotals t;
  t.UsedClockUnits = usedClockUnits;
  const long double m = scaleMultiplier;
  const std::int64_t used = Round64(static_cast<long double>(t.UsedClockUnits) / m);
  // Subtracting the rounded used time, not the exact one, makes both shown times add up to the
  // rounded whole turn.
  const std::int64_t remaining = Round64(3600.0L / m) - used;
  t.Used = TwoDigitsAbs(used / 60) + ":" + TwoDigitsAbs(used % 60);
  // The sign comes from the whole remainder because the quotient can lose it: -30 gives 0 and -30,
  // shown as "-00:30".
  t.Remaining = (remaining < 0 ? "-" : "") + TwoDigitsAbs(remaining / 60) + ":" + TwoDigitsAbs(remaining % 60);
  return t;
}

std::optional<std::string> ColorName(TColor c, bool padded) {
  int i = EventColorIndex(c);
  if (i < 0) return std::nullopt;
  return padded ? EventColors[i].PaddedName : EventColors[i].Name;
}

std::optional<std::string> PatternName(TBrushStyle s, bool padded) {
  int i = EventPatternIndex(s);
  if (i < 0) return std::nullopt;
  return padded ? EventPatterns[i].PaddedName : EventPatterns[i].Name;
}

int EventColorIndex(TColor c) {
  for (size_t i = 0; i < EventColors.size(); ++i)
    if (EventColors[i].Color == c) return static_cast<int>(i);
  return -1;
}

int EventPatternIndex(TBrushStyle s) {
  for (size_t i = 0; i < EventPatterns.size(); ++i)
    if (EventPatterns[i].Style == s) return static_cast<int>(i);
  return -1;
}
