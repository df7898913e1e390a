#pragma once
// Event rows as fixed-column single-byte text: the 85-character row line that
// goes to the clipboard, and the table file line that puts the row number in
// front of it. Writers and readers of both, on Windows-1252 bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "table/EventTable.h"

constexpr std::size_t kRowLineLength = 85;
constexpr std::size_t kFileLineLength = 89;  // "  7 " and the row line

// The largest table file Import reads: far above 180 rows of 89 characters,
// so that hand-edited files with repeated rows or long lines still load.
constexpr std::size_t kMaxTableFileBytes = 1 << 20;

// --- writing ---

// Start, Stop, the first 35 characters of Event and the padded colour and
// pattern names, separated by single blanks; exactly 85 characters.
std::string RowLine(const EventRow& row);
// The row number right-aligned in three characters, a blank, the row line.
std::string FileLine(int rowNumber, const EventRow& row);
// Rows top to bottom as row lines, each ended by CR LF.
std::string ClipboardRowsText(const EventTable& table, int top, int bottom);
// Every non-empty row as a file line, each ended by CR LF; empty for a fresh
// table.
std::string TableFileText(const EventTable& table);

// The 7-character colour field: the padded name from EventColors, for any
// other colour up to 0xFFFFFF "$" and its six hex digits (0x00BBGGRR), which
// the readers take back; 7 blanks for a value wider than that.
std::string ColorField(TColor c);
// The 10-character pattern field: the padded name from EventPatterns,
// "Clear     " for bsClear (only documents carry it); 10 blanks otherwise.
std::string PatternField(TBrushStyle s);

// --- reading ---

// Where a line ends. The clipboard's lines end at CR LF, and at a bare LF so
// that text from editors that write only LF still splits into rows; a CR on
// its own is part of the line there. Table files also end a line at a CR on
// its own, as editors on older systems write them. An empty remainder after
// the last line end is not a line.
enum class LineEnds { CrLfOrLf, CrLfLfOrCr };

class LineCursor {
 public:
  explicit LineCursor(std::string_view text, LineEnds ends = LineEnds::CrLfOrLf);
  bool Next(std::string_view& line);

 private:
  std::string_view text_;
  std::size_t at_ = 0;  // where the next line begins
  LineEnds ends_;
  // The next CR and LF at or after at_ (npos: none left), each searched for
  // again only once passed, so that every byte is looked at once.
  std::size_t cr_, lf_;
};
std::size_t CountLines(std::string_view text, LineEnds ends = LineEnds::CrLfOrLf);

// A table file's bytes as the Windows-1252 text its rows hold. The program
// writes 1252; a file that a text editor has re-saved as UTF-8 (one that
// starts with a byte-order mark, or is well-formed UTF-8 holding multi-byte
// sequences) is turned back into one 1252 character per code point, so that
// its fixed columns count characters. Characters 1252 cannot hold become
// "?", and replaced (when given) grows by their number. Any other file is
// taken byte for byte.
std::string TableFileToCp1252(std::string_view bytes, std::size_t* replaced = nullptr);

struct TableTextError {
  std::size_t Line = 0;  // 1-based line of the text
  std::string Reason;    // for tests and the command line; the user sees the fixed message
};

// Reads one row line into row, field by field. A line shorter than 7
// characters, or a Start holding anything but digits and blanks in positions
// 1, 2, 4 and 5, is refused with a reason and leaves row untouched; nothing
// else fails. Colour and pattern fields that name nothing leave the row's
// value as it was.
std::optional<std::string> ReadRowLine(std::string_view line, EventRow& row);

// The clipboard's Paste: opens a gap of one row per line at row `at`
// (InsertRows), then stores line j into row at + j; lines beyond row 180 are
// dropped unread. A bad line fails the whole paste: the table is left exactly
// as it was, and Error names the line.
struct PasteOutcome {
  std::size_t Lines = 0;
  std::optional<TableTextError> Error;
};
PasteOutcome PasteRows(EventTable& table, int at, std::string_view text);

// How many rows a paste of pastedRows rows at row `at` would lose: rows with
// content that it pushes past row 180, and pasted rows that find no row.
std::size_t RowsLostByPaste(const EventTable& table, int at, std::size_t pastedRows);

// Import of a table file's bytes (see TableFileToCp1252): every line is read
// and checked first; only when all are good is the table cleared and each
// line stored into the row it names, later lines overwriting earlier ones.
// A line that is shorter than 11 characters, names no row from 1 to 180, or
// has a bad Start fails the import and leaves the table exactly as it was;
// the error names the first such line. An empty file is one empty line, so
// it fails too. The current row and the selection are never touched.
// replaced, when given, grows by the characters that became "?".
std::optional<TableTextError> ImportRows(EventTable& table, std::string_view fileBytes,
                                         std::size_t* replaced = nullptr);
