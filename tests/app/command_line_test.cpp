// The command line: what each form asks for, help and version on stdout, and usage errors on
// stderr in the usual form with exit code 2.
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace tabulor {
namespace {

// What one parse gave, kept as values: the streams end with Parse, while a test still reads their
// text. Tests of accepted lines print err on failure, so a line refused by mistake says why.
struct Parsed {
  Command command;
  std::string out;
  std::string err;
};

// The arguments after the program's name, through parser, or through a fresh one when none.
Parsed Parse(std::vector<std::string> arguments, CommandLine* parser = nullptr) {
  // argv[0] is the program's name by convention, so the test lists hold what a user types after
  // it; an empty list becomes argc 1.
  arguments.insert(arguments.begin(), "tabulor");
  // These pointers point into the strings of arguments, so the name is inserted before they are
  // taken, and arguments must not change until the parse is done: an insertion could move the
  // strings.
  std::vector<const char*> argv;
  argv.reserve(arguments.size());
  for (const std::string& argument : arguments)
    argv.push_back(argument.c_str());
  std::ostringstream out;
  std::ostringstream err;
  const int argc = static_cast<int>(argv.size());
  // A parser passed in carries whatever state earlier calls left in it, which is what the tests of
  // a kept parser look at.
  Command command = parser != nullptr ? parser->Parse(argc, argv.data(), out, err)
                                      : ParseCommandLine(argc, argv.data(), out, err);
  // The copied arguments end here, and the tests read the command afterwards, so a command has to
  // own its names; pointers into argv would dangle.
  return {command, out.str(), err.str()};
}

// -1 stands for a command that is still to be run. It equals neither 0 nor kUsageExit, so a line
// taken for a real command cannot pass as help or as a usage error.
int ExitCode(const Parsed& parsed) {
  const auto* finished = std::get_if<FinishedCommand>(&parsed.command);
  return finished == nullptr ? -1 : finished->exitCode;
}

// Without a line break find gives npos, and substr then returns the whole text; an empty text
// stays empty.
std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// Six fixed arguments and then the values 1 to count, so 200 gives 206 arguments. The tests use it
// on both sides of the limit: 200 values are accepted, 201 are refused.
std::vector<std::string> PredictArguments(int count) {
  std::vector<std::string> arguments{"report", "CLASS", "correlation", "X", "Y", "--predict"};
  for (int value = 1; value <= count; ++value)
    arguments.push_back(std::to_string(value));
  return arguments;
}

// The first line on stderr is compared in full, because it names the problem; of the usage after
// it just one telling part is looked for, so its wording elsewhere may change. Stdout must stay
// empty, so that a pipe receives nothing of an error.
TEST(CommandLine, UsageErrorsNameTheProblemOnStderrAndExitWithTwo) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;  // the first line on stderr
    std::string usage;    // a line the usage that follows it holds
  };
  // The words before the colon tell which command took the line: "tabulor:" for the program
  // itself, "tabulor import:" and the like for a command. The --rows cases each break one rule:
  // 200 has no last row, 0-200 starts below 1, 30-20 runs backwards, and 1-2x has text after its
  // number. In the export case with control characters, the bytes 1B and 07 come back as the
  // visible text \x1b and \x07, so the message does not pass them on to the terminal.
  const Case cases[] = {
      {{"--x"}, "tabulor: unknown option '--x'", "usage: tabulor [NAME]"},
      {{"-x"}, "tabulor: unknown option '-x'", "tabulor import FILE.csv NAME"},
      {{"CLASS", "MORE"}, "tabulor: unexpected argument 'MORE'", "usage: tabulor [NAME]"},
      {{"CLASS", "import", "a.csv", "B"}, "tabulor: unexpected argument 'CLASS'", "usage:"},
      {{"import"}, "tabulor import: missing FILE.csv", "usage: tabulor import FILE.csv NAME"},
      {{"import", "a.csv"}, "tabulor import: missing NAME", "usage: tabulor import"},
      {{"import", "a.csv", "B", "C"}, "tabulor import: unexpected argument 'C'", "usage:"},
      {{"import", "a.csv", "B", "--x"},
       "tabulor import: unknown option '--x'",
       "Try 'tabulor import --help'"},
      {{"import", "a.csv", "B", "--delimiter"},
       "tabulor import: option '--delimiter' needs a value",
       "usage: tabulor import"},
      {{"import", "a.csv", "B", "--delimiter", "ab"},
       "tabulor import: --delimiter takes one character or 'tab', not 'ab'",
       "usage:"},
      {{"import", "a.csv", "B", "--columns", ""},
       "tabulor import: --columns names no column",
       "usage:"},
      {{"import", "a.csv", "B", "--rows", "200"},
       "tabulor import: --rows takes FIRST-LAST, two counts from 1 such as 1-200, not '200'",
       "[--rows FIRST-LAST]"},
      {{"import", "a.csv", "B", "--rows", "0-200"},
       "tabulor import: --rows takes FIRST-LAST, two counts from 1 such as 1-200, not '0-200'",
       "usage:"},
      {{"import", "a.csv", "B", "--rows", "30-20"},
       "tabulor import: --rows takes FIRST-LAST, two counts from 1 such as 1-200, not '30-20'",
       "usage:"},
      {{"import", "a.csv", "B", "--rows", "1-2x"},
       "tabulor import: --rows takes FIRST-LAST, two counts from 1 such as 1-200, not '1-2x'",
       "usage:"},
      // Help and the version of the program take nothing beside them.
      {{"--help", "extra"}, "tabulor: unexpected argument 'extra'", "usage: tabulor [NAME]"},
      {{"CLASS", "-h"}, "tabulor: unexpected argument 'CLASS'", "usage: tabulor [NAME]"},
      {{"--version", "x"}, "tabulor: unexpected argument 'x'", "usage: tabulor [NAME]"},
      {{"--help", "--bogus"}, "tabulor: unknown option '--bogus'", "usage: tabulor [NAME]"},
      {{"export"}, "tabulor export: missing NAME", "usage: tabulor export NAME [FILE.csv]"},
      {{"export", "A", "b.csv", "c"}, "tabulor export: unexpected argument 'c'", "usage:"},
      {{"report", "CLASS"}, "tabulor report: missing ANALYSIS", "ANALYSIS: single VAR |"},
      {{"report", "CLASS", "histogram", "X"},
       "tabulor report: unknown analysis 'histogram'",
       "usage: tabulor report NAME ANALYSIS"},
      {{"report", "CLASS", "paired", "SEX", "HEIGHT", "M"},
       "tabulor report: missing YVALUE",
       "usage:"},
      {{"report", "CLASS", "single", "A", "B"},
       "tabulor report: unexpected argument 'B'",
       "usage:"},
      {{"report", "CLASS", "anova", "G", "V", "--wide"},
       "tabulor report: unknown option '--wide'",
       "usage:"},
      {{"report", "CLASS", "correlation", "X", "Y", "--predict", "1e3"},
       "tabulor report: --predict takes numbers of at most 10 digits, - and ., not '1e3'",
       "usage:"},
      // Before, more than 200 values were "needs a value".
      {PredictArguments(201),
       "tabulor report: option '--predict' takes at most 200 values, not 201",
       "usage: tabulor report"},
      // A name that begins with - is read after --; what comes after it is never an option.
      {{"export", "--", "A", "b.csv", "-c"},
       "tabulor export: unexpected argument '-c'",
       "usage: tabulor export"},
      {{"export", "A", "b.csv", "c\x1b]0;title\x07"},
       "tabulor export: unexpected argument 'c\\x1b]0;title\\x07'",
       "usage: tabulor export"},
      {{"-"}, "tabulor: - is standard input, where the program reads its keys", "usage:"},
      {{"report", "CLASS", "--script", "job.txt", "single", "HEIGHT"},
       "tabulor report: --script takes the analyses from its file: give no ANALYSIS beside it",
       "tabulor report NAME --script FILE"},
      {{"report", "CLASS", "--script"},
       "tabulor report: option '--script' needs a value",
       "usage:"},
      {{"report", "-", "--script", "-"},
       "tabulor report: the data set and the script cannot both be standard input",
       "usage:"},
  };
  for (const Case& c : cases) {
    // The trace shows the first two arguments. front() needs at least one, so an empty list has no
    // place in this table.
    SCOPED_TRACE(c.arguments.front() + (c.arguments.size() > 1 ? " " + c.arguments[1] : ""));
    Parsed parsed = Parse(c.arguments);
    EXPECT_EQ(ExitCode(parsed), kUsageExit);
    EXPECT_EQ(FirstLine(parsed.err), c.message);
    EXPECT_NE(parsed.err.find(c.usage), std::string::npos) << parsed.err;
    EXPECT_EQ(parsed.out, "");
  }
}

// Before, "-dash" as a name gave "missing NAME", with no word of --.
TEST(CommandLine, ANameThatBeginsWithADashIsRefusedSayingHowToGiveIt) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
    // The second line on stderr, compared in full.
    std::string hint;
  };
  // The part that the hints share; each case puts its command before it and the corrected command
  // line after it.
  const std::string kHint =
      "a name that begins with - is given after --, which ends the options, as in: ";
  // The suggested line keeps what stood before the refused name, puts -- in front of that name and
  // stops there. So "import people.csv -N --delimiter ;" becomes "tabulor import people.csv --
  // -N", without the delimiter that followed. An argument the shell would take for its own is
  // quoted, as ';' is in the third case, so that the line can be typed as shown.
  const Case cases[] = {
      {{"export", "-dash"},
       "tabulor export: unknown option '-dash'",
       "tabulor export: " + kHint + "tabulor export -- -dash"},
      {{"import", "people.csv", "-N", "--delimiter", ";"},
       "tabulor import: unknown option '-N'",
       "tabulor import: " + kHint + "tabulor import people.csv -- -N"},
      {{"import", "--delimiter", ";", "-x.csv", "N"},
       "tabulor import: unknown option '-x.csv'",
       "tabulor import: " + kHint + "tabulor import --delimiter ';' -- -x.csv"},
      {{"report", "-dash", "single", "X"},
       "tabulor report: unknown option '-dash'",
       "tabulor report: " + kHint + "tabulor report -- -dash"},
      {{"report", "CLASS", "single", "-X"},
       "tabulor report: unknown option '-X'",
       "tabulor report: " + kHint + "tabulor report CLASS single -- -X"},
      {{"-x"}, "tabulor: unknown option '-x'", "tabulor: " + kHint + "tabulor -- -x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Parsed parsed = Parse(c.arguments);
    EXPECT_EQ(ExitCode(parsed), kUsageExit);
    // Everything after the first line break. If there is none, npos + 1 wraps to 0 and second is
    // the whole text again, which fails the comparison with the hint.
    std::string second = parsed.err.substr(parsed.err.find('\n') + 1);
    EXPECT_EQ(FirstLine(parsed.err), c.message);
    EXPECT_EQ(FirstLine(second), c.hint);
  }
  // An option mistyped is no name: no word of --.
  Parsed option = Parse({"export", "A", "--frce"});
  // The blanks around the dashes matter: they find -- as a word of its own and pass over the
  // dashes of '--frce' in the message.
  EXPECT_EQ(option.err.find(" -- "), std::string::npos) << option.err;
}

TEST(CommandLine, AfterTwoDashesEveryArgumentIsAName) {
  // The same word stands on both sides of --: the first --force sets the option, the second is the
  // file's name. The checks below need both readings in one line.
  Parsed exportDash = Parse({"export", "--force", "--", "-dash", "--force"});
  // This has to be an ASSERT: std::get on a variant that holds another type throws, whereas here
  // the test stops and shows the parser's message.
  ASSERT_TRUE(std::holds_alternative<ExportCommand>(exportDash.command)) << exportDash.err;
  EXPECT_EQ(std::get<ExportCommand>(exportDash.command).dataSetName, "-dash");
  EXPECT_EQ(std::get<ExportCommand>(exportDash.command).csvPath, "--force");
  EXPECT_TRUE(std::get<ExportCommand>(exportDash.command).force);

  // -- may also stand between two names: CLASS before it still counts as the first, so -out.csv
  // becomes the file.
  Parsed toFile = Parse({"export", "CLASS", "--", "-out.csv"});
  ASSERT_TRUE(std::holds_alternative<ExportCommand>(toFile.command)) << toFile.err;
  EXPECT_EQ(std::get<ExportCommand>(toFile.command).csvPath, "-out.csv");

  // The value of --columns is one argument, split at its comma; the two names after -- then fill
  // FILE.csv and NAME in that order.
  Parsed import = Parse({"import", "--columns", "a,b", "--", "-x.csv", "-N"});
  ASSERT_TRUE(std::holds_alternative<ImportCommand>(import.command)) << import.err;
  EXPECT_EQ(std::get<ImportCommand>(import.command).csvPath, "-x.csv");
  EXPECT_EQ(std::get<ImportCommand>(import.command).dataSetName, "-N");
  EXPECT_EQ(std::get<ImportCommand>(import.command).columns, (std::vector<std::string>{"a", "b"}));

  // The analysis after -- is still the analysis.
  Parsed report = Parse({"report", "--", "-dash", "paired", "-G", "V", "-1", "--x"});
  ASSERT_TRUE(std::holds_alternative<ReportCommand>(report.command)) << report.err;
  const auto& r = std::get<ReportCommand>(report.command);
  EXPECT_EQ(r.dataSetName, "-dash");
  EXPECT_EQ(r.analysis, ReportCommand::Analysis::kPaired);
  // A paired analysis takes two variables and then two group values, so position alone divides the
  // four words after it, even where they look like a number or an option.
  EXPECT_EQ(r.variables, (std::vector<std::string>{"-G", "V"}));
  EXPECT_EQ(r.groupValues, (std::vector<std::string>{"-1", "--x"}));

  // Without a command word the single name is the data set to start with, and -- works there too.
  Parsed start = Parse({"--", "-dash"});
  ASSERT_TRUE(std::holds_alternative<StartCommand>(start.command)) << start.err;
  EXPECT_EQ(std::get<StartCommand>(start.command).dataSetName, "-dash");

  // - stays standard input or output, after -- too.
  Parsed stdio = Parse({"import", "--", "-", "-"});
  ASSERT_TRUE(std::holds_alternative<ImportCommand>(stdio.command)) << stdio.err;
  // The parser hands on the dash as typed; it opens nothing itself.
  EXPECT_EQ(std::get<ImportCommand>(stdio.command).csvPath, "-");
  EXPECT_EQ(std::get<ImportCommand>(stdio.command).dataSetName, "-");
}

TEST(CommandLine, HelpAndVersionGoToStdout) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> saying;
  };
  // Help after a command is that command's help, and it comes before the check for missing names:
  // "report CLASS correlation --help" gives neither X nor Y and is no error. Help of the program
  // itself is stricter, as the usage errors above show for "CLASS -h".
  const Case cases[] = {
      {{"--help"}, {"usage: tabulor [NAME]", "import", "export", "man tabulor", "TABULOR_PRINTER"}},
      {{"-h"}, {"usage: tabulor [NAME]", "man tabulor"}},
      {{"import", "--help"}, {"tabulor import", "--delimiter", "--columns", "man tabulor"}},
      {{"export", "-h"}, {"tabulor export", "--force", "man tabulor"}},
      {{"report", "--help"},
       {"tabulor report", "crosstab", "--printer", "--json", "write the figures as JSON",
        "man tabulor"}},
      {{"report", "CLASS", "correlation", "--help"}, {"--predict", "--spearman"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    Parsed parsed = Parse(c.arguments);
    // 0 also proves that the command is a FinishedCommand, since ExitCode gives -1 for one still
    // to be run.
    EXPECT_EQ(ExitCode(parsed), 0);
    for (const std::string& part : c.saying)
      EXPECT_NE(parsed.out.find(part), std::string::npos) << parsed.out;
    EXPECT_EQ(parsed.err, "");
  }
  Parsed version = Parse({"--version"});
  EXPECT_EQ(ExitCode(version), 0);
  // rfind with position 0 can match at the very start only, so this asks whether the text begins
  // with the name.
  EXPECT_EQ(version.out.rfind("tabulor ", 0), 0u) << version.out;
  // The first line break is the last character: exactly one line. For an empty text both sides
  // would be npos, so it is the check above that refuses that case.
  EXPECT_EQ(version.out.find('\n'), version.out.size() - 1) << version.out;
}

TEST(CommandLine, EachFormGivesItsCommand) {
  Parsed none = Parse({});
  ASSERT_TRUE(std::holds_alternative<StartCommand>(none.command));
  // An empty name is how a start without a data set is told from one with a name.
  EXPECT_EQ(std::get<StartCommand>(none.command).dataSetName, "");

  Parsed start = Parse({"CLASS"});
  ASSERT_TRUE(std::holds_alternative<StartCommand>(start.command));
  EXPECT_EQ(std::get<StartCommand>(start.command).dataSetName, "CLASS");

  Parsed import = Parse(
      {"import", "people.csv", "PEOPLE", "--force", "--delimiter", "tab", "--columns", "Name,Age"});
  ASSERT_TRUE(std::holds_alternative<ImportCommand>(import.command)) << import.err;
  const auto& i = std::get<ImportCommand>(import.command);
  EXPECT_EQ(i.csvPath, "people.csv");
  EXPECT_EQ(i.dataSetName, "PEOPLE");
  EXPECT_TRUE(i.force);
  // The word tab becomes the character itself; other delimiters are given as the one character
  // they are.
  EXPECT_EQ(i.delimiter, '\t');
  EXPECT_EQ(i.columns, (std::vector<std::string>{"Name", "Age"}));
  EXPECT_EQ(i.rows, std::nullopt);

  Parsed rows = Parse({"import", "people.csv", "PEOPLE", "--rows", "201-400"});
  ASSERT_TRUE(std::holds_alternative<ImportCommand>(rows.command)) << rows.err;
  // The two counts are kept as typed, from 1, with no shift to a zero-based index.
  EXPECT_EQ(std::get<ImportCommand>(rows.command).rows, (std::pair{201, 400}));

  // Without --delimiter the import chooses: a comma, or a tab for UTF-16.
  Parsed plain = Parse({"import", "people.csv", "PEOPLE"});
  ASSERT_TRUE(std::holds_alternative<ImportCommand>(plain.command)) << plain.err;
  EXPECT_EQ(std::get<ImportCommand>(plain.command).delimiter, std::nullopt);

  Parsed semicolons = Parse({"import", "-", "P", "--delimiter", ";"});
  ASSERT_TRUE(std::holds_alternative<ImportCommand>(semicolons.command)) << semicolons.err;
  EXPECT_EQ(std::get<ImportCommand>(semicolons.command).csvPath, "-");
  EXPECT_EQ(std::get<ImportCommand>(semicolons.command).delimiter, ';');
  EXPECT_FALSE(std::get<ImportCommand>(semicolons.command).force);

  // The options stand on both sides of the analysis. --predict takes several values and ends at
  // the next option: -4.5 begins with a dash but is read as a number, --spearman is not.
  Parsed correlation = Parse({"report", "CLASS", "--printer", "correlation", "HEIGHT", "WEIGHT",
                              "--predict", "170", "-4.5", "--spearman"});
  ASSERT_TRUE(std::holds_alternative<ReportCommand>(correlation.command)) << correlation.err;
  const auto& r = std::get<ReportCommand>(correlation.command);
  EXPECT_EQ(r.dataSetName, "CLASS");
  EXPECT_EQ(r.analysis, ReportCommand::Analysis::kCorrelation);
  EXPECT_EQ(r.variables, (std::vector<std::string>{"HEIGHT", "WEIGHT"}));
  // Predictions stay text, so the digits are as the user typed them.
  EXPECT_EQ(r.predictions, (std::vector<std::string>{"170", "-4.5"}));
  // A number that begins with "-." is a number as "-0." is, not an unknown option.
  Parsed point = Parse({"report", "CLASS", "correlation", "X", "Y", "--predict", "1", "-.5"});
  ASSERT_TRUE(std::holds_alternative<ReportCommand>(point.command)) << point.err;
  EXPECT_EQ(std::get<ReportCommand>(point.command).predictions,
            (std::vector<std::string>{"1", "-.5"}));
  // r still refers to the correlation line further up, not to the point line just parsed.
  EXPECT_TRUE(r.spearman);
  EXPECT_TRUE(r.printerBytes);
  EXPECT_FALSE(r.json);
  // --json is accepted after the analysis and its variable as well as before them.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"report", "CLASS", "single", "HEIGHT", "--json"},
        std::vector<std::string>{"report", "CLASS", "--json", "single", "HEIGHT"}}) {
    Parsed json = Parse(arguments);
    ASSERT_TRUE(std::holds_alternative<ReportCommand>(json.command)) << json.err;
    EXPECT_TRUE(std::get<ReportCommand>(json.command).json);
  }
  // With --script no analysis is given. A dash reads the script from standard input, which is
  // allowed here because the data set is a named one.
  Parsed script = Parse({"report", "CLASS", "--script", "-", "--json"});
  ASSERT_TRUE(std::holds_alternative<ReportCommand>(script.command)) << script.err;
  EXPECT_EQ(std::get<ReportCommand>(script.command).script, "-");
  EXPECT_TRUE(std::get<ReportCommand>(script.command).json);
  // The limit itself is still accepted; one value more is among the usage errors.
  Parsed twoHundred = Parse(PredictArguments(200));
  ASSERT_TRUE(std::holds_alternative<ReportCommand>(twoHundred.command)) << twoHundred.err;
  EXPECT_EQ(std::get<ReportCommand>(twoHundred.command).predictions.size(), 200u);

  struct ReportCase {
    // What follows "report CLASS"; the loop below puts those two words in front.
    std::vector<std::string> arguments;
    ReportCommand::Analysis analysis;
    std::vector<std::string> variables;
    std::vector<std::string> values;
  };
  using Analysis = ReportCommand::Analysis;
  const ReportCase reports[] = {
      {{"single", "HEIGHT"}, Analysis::kSingle, {"HEIGHT"}, {}},
      {{"paired", "SEX", "HEIGHT", "M", "F"}, Analysis::kPaired, {"SEX", "HEIGHT"}, {"M", "F"}},
      {{"anova", "CLASS", "HEIGHT", "--groups"}, Analysis::kAnova, {"CLASS", "HEIGHT"}, {}},
      {{"one-to-all", "AGE"}, Analysis::kOneToAll, {"AGE"}, {}},
      {{"all-to-all", "--spearman"}, Analysis::kAllToAll, {}, {}},
      {{"crosstab", "SEX", "CLASS", "--wide", "--printer"},
       Analysis::kCrosstab,
       {"SEX", "CLASS"},
       {}},
  };
  for (const ReportCase& c : reports) {
    std::vector<std::string> arguments{"report", "CLASS"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    Parsed parsed = Parse(arguments);
    SCOPED_TRACE(c.arguments.front());
    ASSERT_TRUE(std::holds_alternative<ReportCommand>(parsed.command)) << parsed.err;
    const auto& report = std::get<ReportCommand>(parsed.command);
    EXPECT_EQ(report.analysis, c.analysis);
    EXPECT_EQ(report.variables, c.variables);
    EXPECT_EQ(report.groupValues, c.values);
    // The expected options follow from the analysis, because in the table --groups stands with
    // anova alone, --spearman with all-to-all, and --wide and --printer with crosstab. So each row
    // also checks that options it does not give stay off. A new row with other options needs these
    // four lines changed.
    EXPECT_EQ(report.groupDetail, c.analysis == Analysis::kAnova);
    EXPECT_EQ(report.spearman, c.analysis == Analysis::kAllToAll);
    EXPECT_EQ(report.wide, c.analysis == Analysis::kCrosstab);
    EXPECT_EQ(report.printerBytes, c.analysis == Analysis::kCrosstab);
  }

  Parsed dash = Parse({"export", "-", "-"});
  ASSERT_TRUE(std::holds_alternative<ExportCommand>(dash.command)) << dash.err;
  EXPECT_EQ(std::get<ExportCommand>(dash.command).dataSetName, "-");
  EXPECT_EQ(std::get<ExportCommand>(dash.command).csvPath, "-");

  Parsed toStdout = Parse({"export", "CLASS"});
  ASSERT_TRUE(std::holds_alternative<ExportCommand>(toStdout.command)) << toStdout.err;
  // A file left out is an empty path, which the command keeps distinct from a dash that was typed.
  EXPECT_EQ(std::get<ExportCommand>(toStdout.command).csvPath, "");
  Parsed toFile = Parse({"export", "CLASS", "class.csv", "--force"});
  ASSERT_TRUE(std::holds_alternative<ExportCommand>(toFile.command)) << toFile.err;
  EXPECT_EQ(std::get<ExportCommand>(toFile.command).csvPath, "class.csv");
  EXPECT_TRUE(std::get<ExportCommand>(toFile.command).force);
}

// A parser kept for a script's lines forgets each line before the next: nothing of one line's
// options or names stays for the next.
TEST(CommandLine, AKeptParserGivesWhatAFreshOneGives) {
  // The order matters: a line leaves behind something that the next does not give. The predictions
  // and --spearman of the first must be gone in the second, and --wide and --printer in the
  // fourth. The unknown analysis shows that a refused line leaves nothing either, and the import
  // that a change of command does not.
  const std::vector<std::vector<std::string>> lines = {
      {"report", "CLASS", "correlation", "X", "Y", "--predict", "1", "2", "--spearman"},
      {"report", "CLASS", "single", "X"},
      {"report", "CLASS", "crosstab", "X", "Y", "--wide", "--printer"},
      {"report", "CLASS", "paired", "G", "V", "A", "B"},
      {"report", "CLASS", "unknown"},
      {"import", "a.csv", "B", "--delimiter", ";"},
      {"report", "CLASS", "anova", "G", "V"},
  };
  // One parser for the whole loop; made anew inside it, the test would compare two fresh parsers.
  CommandLine kept;
  for (const std::vector<std::string>& line : lines) {
    // The third word exists in each line above: the analysis of a report, or the data set of an
    // import. A shorter line would read past its end.
    SCOPED_TRACE(line[2]);
    const Parsed parsed = Parse(line, &kept);
    const Command& command = parsed.command;
    Parsed fresh = Parse(line);
    EXPECT_EQ(parsed.err, fresh.err);
    // The kinds must agree before the fields are read, since std::get below throws if the fresh
    // parse gave another kind.
    ASSERT_EQ(command.index(), fresh.command.index());
    // For the import and the refused line the comparison ends with the message and the kind. A
    // report is compared by the fields named here, so a new option is covered once it has its own
    // line.
    if (const auto* report = std::get_if<ReportCommand>(&command)) {
      const auto& expected = std::get<ReportCommand>(fresh.command);
      EXPECT_EQ(report->analysis, expected.analysis);
      EXPECT_EQ(report->variables, expected.variables);
      EXPECT_EQ(report->groupValues, expected.groupValues);
      EXPECT_EQ(report->predictions, expected.predictions);
      EXPECT_EQ(report->spearman, expected.spearman);
      EXPECT_EQ(report->wide, expected.wide);
      EXPECT_EQ(report->printerBytes, expected.printerBytes);
    }
  }
}

// The name of a command or an analysis given as a data set, a file or a variable is that name,
// whether the parser was kept through other lines or is fresh; and where it makes the command
// line wrong, the usage error is the one of the command it names.
TEST(CommandLine, ANameOfACommandAmongTheArgumentsIsAName) {
  struct Case {
    std::vector<std::string> line;
    std::vector<std::string> names;  // data set, then file or variables, as the command holds them
  };
  // Position decides what a word is: in "report single single HEIGHT" the first single is the data
  // set and the second the analysis. The word after --script is its file, and "single" alone is a
  // data set, because it names an analysis and not a command of the program.
  const std::vector<Case> cases = {
      {{"report", "single", "single", "HEIGHT"}, {"single", "HEIGHT"}},
      {{"report", "JOB", "single", "import"}, {"JOB", "import"}},
      {{"report", "JOB", "crosstab", "single", "paired"}, {"JOB", "single", "paired"}},
      {{"report", "JOB", "--script", "single"}, {"JOB", "single"}},
      {{"import", "report", "export"}, {"export", "report"}},
      {{"export", "import", "report"}, {"import", "report"}},
      {{"single"}, {"single"}},
  };
  // Flattens a command into one list, so that a single comparison covers the different kinds. A
  // command of no kind below, such as a refused line, gives an empty list, which matches no case.
  auto names = [](const Command& command) {
    std::vector<std::string> held;
    if (const auto* report = std::get_if<ReportCommand>(&command)) {
      held.push_back(report->dataSetName);
      // Left out when empty, since a report without a script would otherwise hold an extra empty
      // name before its variables.
      if (!report->script.empty()) held.push_back(report->script);
      held.insert(held.end(), report->variables.begin(), report->variables.end());
    } else if (const auto* import = std::get_if<ImportCommand>(&command)) {
      // The data set comes first although import is typed with the file first: "import report
      // export" gives export, then report.
      held = {import->dataSetName, import->csvPath};
    } else if (const auto* exported = std::get_if<ExportCommand>(&command)) {
      held = {exported->dataSetName, exported->csvPath};
    } else if (const auto* start = std::get_if<StartCommand>(&command)) {
      held = {start->dataSetName};
    }
    return held;
  };
  CommandLine kept;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line[0] + " " + c.line.back());
    // The kept parser has by now met the same words in other roles, so a word remembered as a
    // command from an earlier line would show up here.
    const Parsed parsed = Parse(c.line, &kept);
    EXPECT_EQ(parsed.err, "");
    EXPECT_EQ(names(parsed.command), c.names);
    EXPECT_EQ(names(Parse(c.line).command), c.names);
  }
  // "import" after the program's NAME is the command, which lacks its file.
  Parsed misplaced = Parse({"JOB", "import"});
  // What the command itself lacks is reported before the stray name in front of it. With its file
  // and name given, as in "CLASS import a.csv B" among the usage errors, the complaint is about
  // CLASS instead.
  EXPECT_EQ(ExitCode(misplaced), kUsageExit);
  EXPECT_EQ(FirstLine(misplaced.err), "tabulor import: missing FILE.csv");
  // Help tells of every command, whatever the words beside it.
  for (const std::vector<std::string>& line :
       std::vector<std::vector<std::string>>{{"--help"}, {"report", "--help"}}) {
    Parsed help = Parse(line);
    EXPECT_EQ(ExitCode(help), 0);
    // The line of one word asks for the program's help, which must list export; the other asks for
    // the help of report, which must list crosstab.
    EXPECT_NE(help.out.find(line.size() == 1 ? "export" : "crosstab"), std::string::npos)
        << help.out;
  }
}

}  // namespace
}  // namespace tabulor
