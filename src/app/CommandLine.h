#pragma once
// The program's command line: sektorix [--no-splash] [DOCUMENT] starts the
// program; sektorix --info DOCUMENT and sektorix --export OUT
// [--import-table TABLE.txt] [DOCUMENT] work on a document with no window.
#include <optional>
#include <string>
#include <vector>

#include "core/Version.h"

enum class CommandAction { Run, Help, Version, Info, Export, UsageError };

struct CommandLine {
  CommandAction Action = CommandAction::Run;
  bool NoSplash = false;
  std::optional<std::string> Document;     // the first non-option argument
  bool Info = false;                       // --info: describe DOCUMENT
  std::optional<std::string> ImportTable;  // --import-table: the rows of the document to export
  std::optional<std::string> Export;       // --export: the file to write
  std::optional<int> Scale;                // --scale: percent of a picture export
  bool Smooth = false;                     // --smooth: a .png export drawn antialiased
  bool Legend = false;                     // --legend: Chart > Legend first
  bool LabelWedges = false;                // --label-wedges: Chart > Label the Wedges first
  std::optional<int> Numerals;             // --numerals[=3]: Dial Numerals at every (1) or every third (3) mark
  // --day YYYY-MM-DD and --from HH:MM: which day of a calendar --import-table
  // reads and where the 12-hour and 60-minute dials begin (minutes of the day).
  struct Date {
    int Year, Month, Day;
    friend bool operator==(const Date&, const Date&) = default;
  };
  std::optional<Date> Day;
  std::optional<int> FromMinute;
  std::string Error;  // for UsageError: what was wrong
  friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// args without the program name. "--" ends the options, so a document whose
// name begins with a dash can still be given. Arguments after the document
// are ignored: only the first one is loaded.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();
