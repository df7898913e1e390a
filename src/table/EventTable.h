#pragma once
// The 180 event rows behind the clock face, the colour and pattern tables the
// text formats name them by, and the time totals under the table.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/GdiTypes.h"

// A text of at most Capacity single-byte (Windows-1252) characters; every
// assignment cuts to the capacity.
template <size_t Capacity>
class ShortText {
 public:
  static constexpr size_t kCapacity = Capacity;
  ShortText() = default;
  ShortText(std::string_view s) { assign(s); }  // NOLINT: assigning text is the point
  ShortText& operator=(std::string_view s) {
    assign(s);
    return *this;
  }
  void assign(std::string_view s) { text_.assign(s.substr(0, std::min(s.size(), Capacity))); }
  const std::string& str() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT
  bool empty() const { return text_.empty(); }
  size_t size() const { return text_.size(); }
  friend bool operator==(const ShortText&, const ShortText&) = default;

 private:
  std::string text_;
};

struct EventRow {
  ShortText<5> Start;
  ShortText<5> Stop;
  ShortText<100> Event;
  TBrush Foreground{clBlack, bsSolid};
  TBrush Background{clWhite, bsSolid};
  friend bool operator==(const EventRow&, const EventRow&) = default;
};

constexpr int kEventRowCount = 180;

class EventTable {
 public:
  EventTable();

  // Rows are numbered 1 to 180; a number outside that range is a caller's bug.
  EventRow& Row(int n);
  const EventRow& Row(int n) const;
  static bool IsRowNumber(int n) { return n >= 1 && n <= kEventRowCount; }

  void ClearRow(int n);
  void ClearTable();
  bool IsEmptyRow(int n) const;
  bool IsDrawnRow(int n) const;
  void CopyRow(int from, int to);
  void DeleteRows(int top, int bottom);
  void InsertRows(int at, int count);
  // Every row becomes other's; the current row and the selection stay.
  void TakeRows(EventTable&& other) { rows_ = std::move(other.rows_); }
  friend bool operator==(const EventTable&, const EventTable&) = default;

 private:
  std::array<EventRow, kEventRowCount> rows_;
};

// A drawn row's start and stop in wrapped clock units; no value when the row is
// not drawn or either time cannot be read, so such a row draws and counts
// nothing.
struct ClockSpan {
  std::int32_t Start;
  std::int32_t Stop;
  // Clock units covered clockwise; equal ends count a whole turn.
  std::int32_t Length() const { return Start < Stop ? Stop - Start : Stop - Start + 3600; }
};
std::optional<ClockSpan> RowClockSpan(const EventRow& row, float scaleMultiplier);

struct TimeTotals {
  std::int64_t UsedClockUnits = 0;
  std::string Used;       // "00:00"
  std::string Remaining;  // "60:00", or "-05:00" when overbooked
};
TimeTotals ComputeTimeTotals(const EventTable& table, float scaleMultiplier);
// The totals of drawn rows that cover usedClockUnits.
TimeTotals TimeTotalsOf(std::int64_t usedClockUnits, float scaleMultiplier);

struct EventColor {
  const char* Name;
  const char* PaddedName;  // 7 characters
  TColor Color;
};
extern const std::array<EventColor, 16> EventColors;

struct EventPattern {
  const char* Name;
  const char* PaddedName;  // 10 characters
  TBrushStyle Style;
};
extern const std::array<EventPattern, 7> EventPatterns;

// Look-ups by value in table order; no value for a colour or style the tables
// do not hold.
std::optional<std::string> ColorName(TColor c, bool padded = false);
std::optional<std::string> PatternName(TBrushStyle s, bool padded = false);
// Index into EventColors / EventPatterns, or -1.
int EventColorIndex(TColor c);
int EventPatternIndex(TBrushStyle s);
