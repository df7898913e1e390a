/*
 * Turns the argument list into a CommandLine and builds the help text. One pass over the arguments
 * fills in the fields and notes the first error; once it ends, checks across options settle which
 * action runs or refuse a combination that makes no sense. The file-local readers return nullopt
 * for text of the wrong form, and the parser turns that into a usage error. Which endings may be
 * smoothed or scaled comes from the export kinds, so both the errors and the help follow that
 * table.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <sstream>

#include "platform/ExportKinds.h"

namespace {
// Only s is lowered, so ending must be given in lower case: "Plan.ICS" matches ".ics", but nothing
// would match ".ICS". The cast matters because tolower is undefined for negative char values,
// which bytes above 127 can be.
bool EndsWithNoCase(const std::string& s, const std::string& ending) {
  if (s.size() < ending.size()) return false;
  for (size_t i = 0; i < ending.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - ending.size() + i])) != ending[i]) return false;
  return true;
}

// These two are filters for EndingList, which names the endings of the kinds they accept.
bool Smoothed(const ExportKind& k) { return k.WriteSmooth; }
bool Scaled(const ExportKind& k) { return k.Scaled; }

// Words laid out from column 26 up to column 80, as --help's descriptions.
std::string Described(const std::string& option, const std::string& text) {
  constexpr std::size_t kIndent = 26, kWidth = 80;
  std::string out = "  " + option;
  // At least one space follows the option even when it reaches past the indent. "--smooth" takes
  // 10 columns with its two leading spaces and is padded to 26.
  out.resize(std::max(out.size() + 1, kIndent), ' ');
  std::size_t column = out.size();
  std::istringstream words(text);
  bool first = true;
  for (std::string word; words >> word; first = false) {
    // The extra 1 is the space before the word. The first word never wraps, and a word wider than
    // the 54 columns left is not split but runs past the edge.
    if (!first && column + 1 + word.size() > kWidth) {
      out += "\n" + std::string(kIndent, ' ');
      column = kIndent;
    } else if (!first) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
  }
  return out + "\n";
}

// Digits only, exactly as many as the field has.
std::optional<int> Digits(const std::string& s, size_t at, size_t n) {
  // Checked before the loop, so the indexing below stays inside s. Callers ask for at most four
  // digits, which keeps v far from overflow.
  if (at + n > s.size()) return std::nullopt;
  int v = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

// Checks the form and rough ranges only, so 2023-02-31 passes here. Whether the day exists is
// decided when the calendar is imported, where an invalid QDate is refused.
std::optional<CommandLine::Date> ReadDate(const std::string& s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
  const auto y = Digits(s, 0, 4), m = Digits(s, 5, 2), d = Digits(s, 8, 2);
  if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > 31) return std::nullopt;
  return CommandLine::Date{*y, *m, *d};
}

// Returns minutes since midnight: "13:45" gives 13 * 60 + 45 = 825. The last time accepted is
// 23:59; "24:00" is refused.
std::optional<int> ReadClock(const std::string& s) {
  if (s.size() != 5 || s[2] != ':') return std::nullopt;
  const auto h = Digits(s, 0, 2), m = Digits(s, 3, 2);
  if (!h || !m || *h > 23 || *m > 59) return std::nullopt;
  return *h * 60 + *m;
}

// Parsing goes on after a refusal, so a later --help can still win over the error.
void Refuse(CommandLine& cl, const std::string& error) {
  if (cl.Action == CommandAction::UsageError) return;  // the first error is the one told
  cl.Action = CommandAction::UsageError;
  cl.Error = error;
}
}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A lone "-" is too short to be an option and counts as a document name, as does everything
    // after "--".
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
      CommandLine help;
      help.Action = CommandAction::Help;
      // A fresh CommandLine is returned, which drops whatever was read before, an earlier error
      // included; later arguments are not looked at.
      return help;
    } else if (a == "--version") {
      // An error already found is kept, and one found later replaces Version through Refuse, so
      // --version prints only when the whole line parses.
      if (cl.Action != CommandAction::UsageError) cl.Action = CommandAction::Version;
    } else if (a == "--info") {
      cl.Info = true;
    } else if (a == "--import-table" || a == "--export") {
      // The next argument is taken as the file name whatever it looks like, and ++i below keeps
      // the loop from reading it again. Given twice, the last name counts.
      if (i + 1 >= args.size()) {
        Refuse(cl, a + " needs a file name");
        continue;
      }
      (a == "--export" ? cl.Export : cl.ImportTable) = args[++i];
    } else if (a == "--scale") {
      // A missing value becomes an empty string, which fails the digits test and gives the same
      // error as a malformed one.
      const std::string v = i + 1 < args.size() ? args[++i] : std::string();
      // The limit of four characters also keeps std::stoi from throwing on a number too large for
      // int.
      const bool digits = !v.empty() && v.size() <= 4 && v.find_first_not_of("0123456789") == std::string::npos;
      if (digits)
        cl.Scale = std::stoi(v);
      else
        Refuse(cl, "--scale needs a whole number of percent from 0 to 9999");
    } else if (a == "--day") {
      const std::string v = i + 1 < args.size() ? args[++i] : std::string();
      // The assignment is intended: the result is stored and tested at once.
      if (!(cl.Day = ReadDate(v))) Refuse(cl, "--day needs a date written YYYY-MM-DD");
    } else if (a == "--from") {
      const std::string v = i + 1 < args.size() ? args[++i] : std::string();
      if (!(cl.FromMinute = ReadClock(v))) Refuse(cl, "--from needs a time of day written HH:MM");
    } else if (a == "--smooth") {
      cl.Smooth = true;
    } else if (a == "--legend") {
      cl.Legend = true;
    } else if (a == "--label-wedges") {
      cl.LabelWedges = true;
    } else if (a == "--numerals" || a == "--numerals=1") {
      cl.Numerals = 1;
    } else if (a == "--numerals=3") {
      // Must come before the prefix test below, which would otherwise refuse =3 as well.
      cl.Numerals = 3;
    } else if (a.rfind("--numerals=", 0) == 0) {
      // Any other value, such as --numerals=2, gets this message, while "--numerals2" falls
      // through to the unknown options.
      Refuse(cl, "--numerals takes =1 (every mark) or =3 (every third mark)");
    } else {
      Refuse(cl, "unknown option: " + a);
    }
  }
  // The checks below assign Action, so a usage error or --version has to leave before them.
  if (cl.Action == CommandAction::UsageError || cl.Action == CommandAction::Version) return cl;
  // The ending decides whether the table is a calendar, by the same .ics test that RunExport
  // makes.
  if ((cl.Day || cl.FromMinute) && !(cl.ImportTable && EndsWithNoCase(*cl.ImportTable, ".ics"))) {
    Refuse(cl, "--day and --from go with --import-table CALENDAR.ics");
    return cl;
  }
  if (cl.Info) {
    if (cl.Export || cl.ImportTable)
      Refuse(cl, "--info describes a document; it does not go with --export or --import-table");
    else if (!cl.Document)
      Refuse(cl, "--info needs a DOCUMENT");
    else
      cl.Action = CommandAction::Info;
  } else if (cl.Export) {
    // The bitmap stays the screen's exact drawing; only the PNG is smoothed.
    const ExportKind* kind = ExportKindOf(*cl.Export);
    // An ending with no export kind is refused here only together with --smooth; otherwise it
    // passes, and RunExport reports it with the list of endings.
    if (cl.Smooth && !(kind && kind->WriteSmooth))
      Refuse(cl, "--smooth goes with a " + EndingList(Smoothed) + " export only");
    else
      cl.Action = CommandAction::Export;
  } else if (cl.Smooth) {
    // From here on there is no --export, and the first option found that needs it is named. The
    // optionals are tested for being present, not for their value, so --scale 0 is refused too. If
    // none is set, Action stays Run.
    Refuse(cl, "--smooth needs --export");
  } else if (cl.Legend) {
    Refuse(cl, "--legend needs --export");
  } else if (cl.LabelWedges) {
    Refuse(cl, "--label-wedges needs --export");
  } else if (cl.Numerals) {
    Refuse(cl, "--numerals needs --export");
  } else if (cl.ImportTable) {
    Refuse(cl, "--import-table needs --export");
  } else if (cl.Scale) {
    Refuse(cl, "--scale needs --export");
  }
  return cl;
}

std::string UsageText() {
  std::string endings;
  // Joins the kinds as ".ending help" with "; " between them, so a new export kind shows up in
  // --help by itself.
  for (const ExportKind& k : ExportKinds())
    endings += std::string(endings.empty() ? "" : "; ") + "." + k.Ending + " " + k.Help;
  // Only descriptions that contain endings go through Described, since their length depends on the
  // export kinds; the others are wrapped by hand to the same column 26.
  return "Usage: sektorix [--no-splash] [DOCUMENT]\n"
         "       sektorix --info DOCUMENT\n"
         "       sektorix --export OUT [--scale PERCENT] [--import-table TABLE.txt] [DOCUMENT]\n"
         "                [--smooth] [--label-wedges] [--numerals[=3]] [--legend]\n"
         "                [--day YYYY-MM-DD] [--from HH:MM]\n"
         "Draws clock-face pie charts of timed events on a printable page.\n"
         "\n"
         "  DOCUMENT                a Sektorix document (.sek) to open at start-up\n"
         "  --no-splash             start without the splash window\n"
         "  --info                  print what DOCUMENT holds: zoom, page, scale, the\n"
         "                          number of labels, pictures, lines and rows, and the\n"
         "                          time used and remaining\n" +
         Described("--export OUT",
                   "write DOCUMENT (or a new document) with no window and no display, as OUT's "
                   "ending says: " +
                       endings) +
         Described("--scale PERCENT", "the size of a " + EndingList(Scaled) + " export (default 100)") +
         Described("--smooth", "draw a " + EndingList(Smoothed) + " export with smooth edges") +
         "  --import-table TABLE    first replace the table from a table text file, as\n"
         "                          File > Import Table does (.csv and .tsv: spreadsheet\n"
         "                          text), or from a calendar (.ics) as File > Import\n"
         "                          Calendar does\n"
         "  --day YYYY-MM-DD        the calendar's day (default: its first day with events)\n"
         "  --from HH:MM            where the 12-hour and 60-minute dials begin (00:00)\n"
         "  --label-wedges          then label every wedge with its event and a line, as\n"
         "                          Chart > Label the Wedges does\n"
         "  --numerals[=3]          then put numerals at the dial's marks (=3: every\n"
         "                          third mark), as Chart > Dial Numerals does\n"
         "  --legend                then put a legend beside the dial: a swatch, the\n"
         "                          event and its time for each event, as Chart >\n"
         "                          Legend does\n"
         "  --help                  show this text and exit\n"
         "  --version               show the program's version and exit\n";
}
