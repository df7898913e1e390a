/*
 * Checks how ParseCommandLine turns an argument list, given without the program's name, into an
 * action and its options. A table of cases covers the plain start, help and version; the tests
 * after it cover options that depend on one another, such as those that need an export or a
 * calendar file. Refused lists must give UsageError and also an Error text that contains the
 * expected word, so a refusal for the wrong reason fails too. The file names are only strings
 * here: nothing creates those files.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>

// One row of the table. GoogleTest finds PrintTo by argument-dependent lookup and uses it to print
// a failing row as its quoted arguments instead of raw bytes.
struct CommandLineCase {
  friend void PrintTo(const CommandLineCase& c, std::ostream* os) {
    for (const auto& a : c.Args) *os << '"' << a << "\" ";
  }
  std::vector<std::string> Args;
  CommandAction Action;
  bool NoSplash;
  std::optional<std::string> Document;
};

class CommandLineParse : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineParse, Parses) {
  const CommandLineCase& c = GetParam();
  const CommandLine cl = ParseCommandLine(c.Args);
  EXPECT_EQ(cl.Action, c.Action);
  EXPECT_EQ(cl.NoSplash, c.NoSplash);
  EXPECT_EQ(cl.Document, c.Document);
  // This holds in both directions: a usage error must carry a message, and every other action in
  // the table must leave Error empty.
  EXPECT_EQ(cl.Error.empty(), c.Action != CommandAction::UsageError);
}

// The rows also fix which argument wins. Help beats an unknown option even when it comes later, as
// in --bogus --help, while -x --version stays a usage error. An option that takes no value is
// refused when given one, as in --no-splash=1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineParse,
    ::testing::Values(CommandLineCase{{}, CommandAction::Run, false, std::nullopt},
                      CommandLineCase{{"week.sek"}, CommandAction::Run, false, "week.sek"},
                      CommandLineCase{{"--no-splash", "a b.sek"}, CommandAction::Run, true, "a b.sek"},
                      CommandLineCase{{"week.sek", "--no-splash"}, CommandAction::Run, true, "week.sek"},
                      // Only the first document is loaded.
                      CommandLineCase{{"one.sek", "two.sek"}, CommandAction::Run, false, "one.sek"},
                      // "--" lets a document name begin with a dash; "-" alone is a name.
                      CommandLineCase{{"--", "-odd.sek"}, CommandAction::Run, false, "-odd.sek"},
                      CommandLineCase{{"-"}, CommandAction::Run, false, "-"},
                      CommandLineCase{{"--help"}, CommandAction::Help, false, std::nullopt},
                      CommandLineCase{{"week.sek", "--bogus", "--help"}, CommandAction::Help, false, std::nullopt},
                      CommandLineCase{{"--version"}, CommandAction::Version, false, std::nullopt},
                      CommandLineCase{{"--bogus"}, CommandAction::UsageError, false, std::nullopt},
                      CommandLineCase{{"-x", "--version"}, CommandAction::UsageError, false, std::nullopt},
                      CommandLineCase{{"--no-splash=1"}, CommandAction::UsageError, false, std::nullopt}));

TEST(CommandLine, UsageNamesTheOptionsAndTheErrorNamesTheCulprit) {
  EXPECT_NE(UsageText().find("sektorix [--no-splash] [DOCUMENT]"), std::string::npos);
  EXPECT_NE(ParseCommandLine({"--frobnicate"}).Error.find("--frobnicate"), std::string::npos);
  // rfind with position 0 can only match at the very start, so this is a prefix test: the text
  // must begin with the name and a space, whatever version follows.
  EXPECT_EQ(VersionText().rfind("Sektorix ", 0), 0u);
}

TEST(CommandLine, ExportAndInfoTakeTheirFileNamesAndRefuseHalfCommands) {
  CommandLine cl = ParseCommandLine({"--import-table", "in.txt", "--export", "out.txt"});
  EXPECT_EQ(cl.Action, CommandAction::Export);
  EXPECT_EQ(cl.ImportTable, "in.txt");
  EXPECT_EQ(cl.Export, "out.txt");
  cl = ParseCommandLine({"--export", "-odd.txt"});  // the value is taken as it is
  EXPECT_EQ(cl.Action, CommandAction::Export);
  EXPECT_EQ(cl.Export, "-odd.txt");
  // Each parse replaces cl as a whole, so the in.txt of the first call must not show up here.
  EXPECT_FALSE(cl.ImportTable);
  cl = ParseCommandLine({"week.sek", "--export", "out.sek"});  // from a document
  EXPECT_EQ(cl.Action, CommandAction::Export);
  EXPECT_EQ(cl.Document, "week.sek");
  cl = ParseCommandLine({"--info", "week.sek"});
  EXPECT_EQ(cl.Action, CommandAction::Info);
  EXPECT_EQ(cl.Document, "week.sek");

  // Names is the word the message must contain. It is often what is missing rather than what was
  // typed: --import-table alone must point to --export, and --info alone to DOCUMENT.
  struct Refused {
    std::vector<std::string> Args;
    const char* Names;
  };
  for (const Refused& r :
       {Refused{{"--import-table", "in.txt"}, "--export"}, Refused{{"--export"}, "--export"},
        Refused{{"--export", "out.txt", "--import-table"}, "--import-table"}, Refused{{"--info"}, "DOCUMENT"},
        Refused{{"--info", "week.sek", "--export", "out.txt"}, "--info"}}) {
    cl = ParseCommandLine(r.Args);
    EXPECT_EQ(cl.Action, CommandAction::UsageError) << r.Args[0];
    EXPECT_NE(cl.Error.find(r.Names), std::string::npos) << cl.Error;
  }
  EXPECT_EQ(ParseCommandLine({"--export", "out.txt", "--help"}).Action, CommandAction::Help);
  // These are exact pieces of the usage text, spaces and brackets included, so a change to the
  // syntax line has to be made here as well.
  EXPECT_NE(UsageText().find("sektorix --export OUT [--scale PERCENT] [--import-table TABLE.txt] [DOCUMENT]"),
            std::string::npos);
  EXPECT_NE(UsageText().find("sektorix --info DOCUMENT"), std::string::npos);
}

TEST(CommandLine, ExportTakesADocumentAndAScale) {
  CommandLine cl = ParseCommandLine({"week.sek", "--export", "week.bmp", "--scale", "250"});
  EXPECT_EQ(cl.Action, CommandAction::Export);
  EXPECT_EQ(cl.Document, "week.sek");
  EXPECT_EQ(cl.Scale, 250);
  // Zero is a valid scale and reaches the caller as 0; the refusals below start at negative
  // numbers.
  EXPECT_EQ(ParseCommandLine({"--export", "a.bmp", "--scale", "0"}).Scale, 0);

  // The scale is refused when its value is missing, negative, followed by other characters (12x)
  // or too large (10000), and also when there is no export for it to apply to. In each case the
  // message names --scale.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--export", "a.bmp", "--scale"},
                                             {"--export", "a.bmp", "--scale", "-5"},
                                             {"--export", "a.bmp", "--scale", "12x"},
                                             {"--export", "a.bmp", "--scale", "10000"},
                                             {"--scale", "50"}}) {
    cl = ParseCommandLine(args);
    EXPECT_EQ(cl.Action, CommandAction::UsageError) << args.back();
    EXPECT_NE(cl.Error.find("--scale"), std::string::npos) << cl.Error;
  }
}

TEST(CommandLine, SmoothGoesWithAPngExportOnly) {
  // The file ending is compared without regard to case, so a.PNG counts as PNG.
  EXPECT_TRUE(ParseCommandLine({"--export", "a.PNG", "--smooth"}).Smooth);
  // --smooth may stand before the export it depends on, so whether the two fit can be judged only
  // once the whole list has been read.
  EXPECT_EQ(ParseCommandLine({"--smooth", "--export", "a.png", "week.sek"}).Action, CommandAction::Export);
  EXPECT_FALSE(ParseCommandLine({"--export", "a.png"}).Smooth);
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--export", "a.bmp", "--smooth"}, {"--export", "a.svg", "--smooth"}, {"--smooth", "week.sek"}}) {
    const CommandLine cl = ParseCommandLine(args);
    EXPECT_EQ(cl.Action, CommandAction::UsageError) << args[1];
    EXPECT_NE(cl.Error.find("--smooth"), std::string::npos) << cl.Error;
  }
  EXPECT_NE(UsageText().find("--smooth"), std::string::npos);
}

TEST(CommandLine, TheChartCommandsGoWithAnExport) {
  CommandLine cl = ParseCommandLine({"--export", "a.sek", "--label-wedges", "--numerals", "day.sek"});
  EXPECT_EQ(cl.Action, CommandAction::Export);
  EXPECT_TRUE(cl.LabelWedges);
  // Numerals without a value means 1, and the day.sek after it is not taken as its value: a value
  // has to be joined on with an equals sign, as in --numerals=3 below.
  EXPECT_EQ(cl.Numerals, 1);
  EXPECT_TRUE(ParseCommandLine({"--export", "a.png", "--legend"}).Legend);
  EXPECT_EQ(ParseCommandLine({"--export", "a.png", "--numerals=3"}).Numerals, 3);
  EXPECT_EQ(ParseCommandLine({"--export", "a.png", "--numerals=1"}).Numerals, 1);
  // Without the option Numerals holds nothing, which a caller can tell apart from any chosen
  // number.
  EXPECT_FALSE(ParseCommandLine({"--export", "a.png"}).Numerals);
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--label-wedges", "day.sek"},
                                             {"--numerals", "day.sek"},
                                             {"--legend", "day.sek"},
                                             {"--export", "a.png", "--numerals=2"}}) {
    cl = ParseCommandLine(args);
    EXPECT_EQ(cl.Action, CommandAction::UsageError) << args[0];
    // Three of the lists begin with the culprit itself. The fourth begins with --export, which is
    // fine there, and its fault is the 2 in --numerals=2, so the expected word is switched for
    // that one.
    EXPECT_NE(cl.Error.find(args[0] == "--export" ? "--numerals" : args[0]), std::string::npos) << cl.Error;
  }
}

TEST(CommandLine, ACalendarTakesADayAndAStartTime) {
  CommandLine cl =
      ParseCommandLine({"--import-table", "day.ICS", "--day", "2027-01-04", "--from", "08:30", "--export", "d.png"});
  EXPECT_EQ(cl.Action, CommandAction::Export);
  EXPECT_EQ(cl.Day, (CommandLine::Date{2027, 1, 4}));
  // The start time is kept as minutes after midnight: 08:30 gives 8 * 60 + 30 = 510.
  EXPECT_EQ(cl.FromMinute, 8 * 60 + 30);
  cl = ParseCommandLine({"--import-table", "day.ics", "--export", "d.png"});
  EXPECT_FALSE(cl.Day);
  EXPECT_FALSE(cl.FromMinute);

  struct Refused {
    std::vector<std::string> Args;
    const char* Names;
  };
  // Days and times need their leading zeros, so 2027-1-4 and 8:30 are refused, as are month 13 and
  // hour 24. The last two rows are well formed but have no calendar to apply to, one with a .txt
  // table and one with no table, so the message must mention .ics instead of the option.
  for (const Refused& r : {
           Refused{{"--import-table", "d.ics", "--export", "d.png", "--day", "2027-1-4"}, "--day"},
           Refused{{"--import-table", "d.ics", "--export", "d.png", "--day", "2027-13-01"}, "--day"},
           Refused{{"--import-table", "d.ics", "--export", "d.png", "--day"}, "--day"},
           Refused{{"--import-table", "d.ics", "--export", "d.png", "--from", "24:00"}, "--from"},
           Refused{{"--import-table", "d.ics", "--export", "d.png", "--from", "8:30"}, "--from"},
           Refused{{"--import-table", "d.txt", "--export", "d.png", "--day", "2027-01-04"}, ".ics"},
           Refused{{"--export", "d.png", "--from", "08:00"}, ".ics"},
       }) {
    cl = ParseCommandLine(r.Args);
    EXPECT_EQ(cl.Action, CommandAction::UsageError) << r.Args.back();
    EXPECT_NE(cl.Error.find(r.Names), std::string::npos) << cl.Error;
  }
}
