#include "app/CommandLine.h"

#ifndef SEKTORIX_VERSION
#define SEKTORIX_VERSION "unknown"
#endif

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  bool optionsEnded = false;
  for (const std::string& a : args) {
    const bool isOption = !optionsEnded && a.size() > 1 && a[0] == '-';
    if (!isOption) {
      if (!cl.Document) cl.Document = a;
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
    } else if (a == "--no-splash") {
      cl.NoSplash = true;
    } else if (a == "--help" || a == "-h") {
      // Asking for help wins over anything else on the line.
      return CommandLine{CommandAction::Help, false, std::nullopt, {}};
    } else if (a == "--version") {
      if (cl.Action != CommandAction::UsageError) cl.Action = CommandAction::Version;
    } else if (cl.Action != CommandAction::UsageError) {
      cl.Action = CommandAction::UsageError;
      cl.Error = "unknown option: " + a;
    }
  }
  return cl;
}

std::string UsageText() {
  return "Usage: sektorix [--no-splash] [DOCUMENT]\n"
         "Draws clock-face pie charts of timed events on a printable page.\n"
         "\n"
         "  DOCUMENT      a Sektorix document (.sek) to open at start-up\n"
         "  --no-splash   start without the splash window\n"
         "  --help        show this text and exit\n"
         "  --version     show the program's version and exit\n";
}

std::string VersionText() { return std::string("Sektorix ") + SEKTORIX_VERSION; }
