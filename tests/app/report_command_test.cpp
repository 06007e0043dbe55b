// tabulor report against the interactive Print: the same data set, the analysis reached
// through the menus with the keys a user types, and the bytes the printer got compared.
#include "app/report_command.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/command_line.hpp"
#include "app/start_up.hpp"
#include "platform/posix_file_store.hpp"
#include "platform/terminal.hpp"
#include "records/data_set_file.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

using Analysis = ReportCommand::Analysis;

std::string ClassFile() {
  PosixFileStore files;
  // A sample that cannot be read becomes an empty CLASS file, so the trouble shows up in the tests
  // that use it, not here.
  return files.ReadWhole(TABULOR_SOURCE_DIR "/examples/CLASS").value_or("");
}

// Seven X categories: the crosstab printout takes its 132-column form.
std::string WideFile() {
  DataSet data;
  testing::AddVariable(data, "DAY", "String", 3);
  testing::AddVariable(data, "SHIFT", "String", 5);
  const char* days[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
  // Each day occurs three times, at i, i + 7 and i + 14. These leave different remainders by 3, so
  // every day gets exactly one EARLY and two LATE.
  for (int i = 0; i < 21; ++i)
    testing::AddRecord(data, {days[i % 7], i % 3 == 0 ? "EARLY" : "LATE"});
  return FormatDataSetFile(data);
}

// Y holds one value: its pair with X has no r and no regression line.
std::string FlatFile() {
  DataSet data;
  testing::AddPairs(data, {"X", "Numeric", 3}, {"Y", "Numeric", 3},
                    {{"1", "5"}, {"2", "5"}, {"3", "5"}, {"4", "5"}});
  return FormatDataSetFile(data);
}

// Each group of G holds one value of V: no variation within the groups.
std::string StepsFile() {
  DataSet data;
  // The group means are 5 and 7 while the spread within each group is 0, and F divides by that
  // spread.
  testing::AddPairs(data, {"G", "Numeric", 3}, {"V", "Numeric", 3},
                    {{"1", "5"}, {"1", "5"}, {"2", "7"}, {"2", "7"}});
  return FormatDataSetFile(data);
}

// A Numeric group variable whose records hold 1.0 and 2, and a Numeric X of x values.
std::string NumbersFile() {
  DataSet data;
  testing::AddVariable(data, "DOSE", "Numeric", 4);
  testing::AddVariable(data, "X", "Numeric", 4);
  // DOSE is stored as the text 1.0, which differs from a typed 1 as text but not as a number.
  // Group 1.0 has the X values 3, 4 and 6, group 2 has 7 and 9.
  const char* records[][2] = {{"1.0", "3"}, {"2", "7"}, {"1.0", "4"}, {"2", "9"}, {"1.0", "6"}};
  for (const auto& record : records)
    testing::AddRecord(data, {record[0], record[1]});
  return FormatDataSetFile(data);
}

// The interactive run and the command get the same files, so a difference in their output comes
// from the two paths and not from the data.
void AddFiles(MemoryFileStore& files) {
  testing::AddShippedTableFiles(files);
  files.files["CLASS"] = ClassFile();
  files.files["WIDE"] = WideFile();
  files.files["FLAT"] = FlatFile();
  files.files["STEPS"] = StepsFile();
  files.files["NUMBERS"] = NumbersFile();
}

// The printer's bytes after the interactive program has run the keys: title, Load of the data
// set, Analyze, then the analysis's own keys.
std::string InteractivePrint(const std::string& dataSet, const std::string& keys) {
  testing::HeadlessProgram hp;
  AddFiles(hp.files);
  hp.Type("<ret>L<ret>" + dataSet + "<ret>A<ret>" + keys);
  // The keys contain no Quit, so the program is expected to end by RunStopped when it asks for a
  // key after the last one. KeysLeft then confirms that the whole sequence was taken.
  EXPECT_THROW(RunProgram(hp.program), RunStopped);
  EXPECT_EQ(hp.terminal.KeysLeft(), 0u);
  return hp.printer.Printed();
}

struct ReportRun {
  int exitCode;
  std::string out;
  std::string err;
};

// Each call builds a new store, so one report cannot affect the next.
ReportRun Report(const ReportCommand& command) {
  MemoryFileStore files;
  AddFiles(files);
  std::ostringstream out;
  std::ostringstream err;
  int exitCode = RunReport(command, files, {""}, out, err);
  return {exitCode, out.str(), err.str()};
}

// Each case runs three times: through the menus, as a command with printerBytes, which must match
// byte for byte, and as a plain command, which must match the same bytes after PrintoutAsUtf8. A
// new case needs keys and a command that ask for the same analysis with the same options.
TEST(Report, PrintsWhatTheInteractivePrintSendsForEveryAnalysis) {
  struct Case {
    const char* what;
    const char* dataSet;
    std::string keys;  // from the analysis menu, Print chosen, then Escape
    ReportCommand command;
  };
  auto command = [](std::string dataSet, Analysis analysis, std::vector<std::string> variables) {
    ReportCommand c;
    c.dataSetName = std::move(dataSet);
    c.analysis = analysis;
    c.variables = std::move(variables);
    return c;
  };
  ReportCommand paired = command("CLASS", Analysis::kPaired, {"SEX", "HEIGHT"});
  // The lower-case m is paired with a typed M in the keys, so the command must find the group
  // whatever the case and still print the same bytes.
  paired.groupValues = {"m", "F"};
  ReportCommand groups = command("CLASS", Analysis::kAnova, {"CLASS", "HEIGHT"});
  groups.groupDetail = true;
  ReportCommand predicted = command("CLASS", Analysis::kCorrelation, {"HEIGHT", "WEIGHT"});
  // The keys predict and print twice in one visit to the report. The single command must give both
  // printouts, in the order of its predictions.
  predicted.predictions = {"170", "-4.5"};
  // A Numeric group value is matched by number, as the group prompt's value is: 1 finds the
  // records that hold 1.0 (the command refused it with exit 2).
  ReportCommand byNumber = command("NUMBERS", Analysis::kPaired, {"DOSE", "X"});
  byNumber.groupValues = {"1", "2"};
  // -.5 is a number, not an option (the command refused it as an unknown option).
  ReportCommand pointFive = command("CLASS", Analysis::kCorrelation, {"HEIGHT", "WEIGHT"});
  pointFive.predictions = {"-.5"};
  ReportCommand spearman = command("CLASS", Analysis::kOneToAll, {"AGE"});
  spearman.spearman = true;
  // The correlation menu has two entries beginning with P, Predict and Print. A plain printout
  // therefore types PP to get past Predict, while after a prediction one P is enough.
  const Case cases[] = {
      {"single", "CLASS", "D<ret>S<ret>HEIGHT<ret>P<ret><esc>",
       command("CLASS", Analysis::kSingle, {"HEIGHT"})},
      {"paired", "CLASS", "D<ret>P<ret>SEX<ret>HEIGHT<ret>M<ret>F<ret>P<ret><esc>", paired},
      {"paired, a Numeric group value by number", "NUMBERS",
       "D<ret>P<ret>DOSE<ret>X<ret>1<ret>2<ret>P<ret><esc>", byNumber},
      {"correlation predicted at -.5", "CLASS",
       "C<ret><ret>D<ret>HEIGHT<ret>WEIGHT<ret>P<ret>-.5<ret><esc>P<ret><esc>", pointFive},
      {"anova", "CLASS", "A<ret>CLASS<ret>HEIGHT<ret>P<ret><esc>",
       command("CLASS", Analysis::kAnova, {"CLASS", "HEIGHT"})},
      {"anova group detail", "CLASS", "A<ret>CLASS<ret>HEIGHT<ret>G<ret>P<ret><esc>", groups},
      {"correlation", "CLASS", "C<ret><ret>D<ret>HEIGHT<ret>WEIGHT<ret>PP<ret><esc>",
       command("CLASS", Analysis::kCorrelation, {"HEIGHT", "WEIGHT"})},
      {"correlation with two predictions", "CLASS",
       "C<ret><ret>D<ret>HEIGHT<ret>WEIGHT<ret>P<ret>170<ret><esc>P<ret>"
       "P<ret>-4.5<ret><esc>P<ret><esc>",
       predicted},
      {"one-to-all, Spearman", "CLASS", "C<ret>S<ret>O<ret>AGE<ret>P<ret><esc>", spearman},
      {"all-to-all", "CLASS", "C<ret><ret>A<ret>P<ret><esc>",
       command("CLASS", Analysis::kAllToAll, {})},
      {"crosstab", "CLASS", "CC<ret>SEX<ret>CLASS<ret>P<ret><esc>",
       command("CLASS", Analysis::kCrosstab, {"SEX", "CLASS"})},
      {"crosstab of seven columns", "WIDE", "CC<ret>DAY<ret>SHIFT<ret>P<ret><esc>",
       command("WIDE", Analysis::kCrosstab, {"DAY", "SHIFT"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string interactive = InteractivePrint(c.dataSet, c.keys);
    // Two empty outputs would compare equal and prove nothing, so the menus must really have
    // printed something.
    ASSERT_FALSE(interactive.empty());

    ReportCommand exact = c.command;
    exact.printerBytes = true;
    ReportRun bytes = Report(exact);
    EXPECT_EQ(bytes.exitCode, 0) << bytes.err;
    EXPECT_EQ(bytes.out, interactive);
    EXPECT_EQ(bytes.err, "");

    ReportRun text = Report(c.command);
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out, PrintoutAsUtf8(interactive));
  }
}

TEST(Report, WideCrosstabIsThe132ColumnPrintoutOfTheSameTable) {
  ReportCommand command;
  command.dataSetName = "CLASS";
  command.analysis = Analysis::kCrosstab;
  command.variables = {"SEX", "CLASS"};
  command.printerBytes = true;
  const std::string narrow = Report(command).out;
  command.wide = true;
  const std::string wide = Report(command).out;
  // Condensed type on, the title 50 blanks in instead of 25; the rest is the same.
  const std::string title = "C r o s s t a b   A n a l y s i s\r\n";
  // The narrow form has 2 bytes before the indent, one CR LF. The wide form has 5: CR LF, the code
  // 0F, CR LF. The last check skips these prefixes, indents and titles and compares everything
  // after them.
  EXPECT_EQ(narrow.substr(0, 2 + 25 + title.size()), "\r\n" + std::string(25, ' ') + title);
  EXPECT_EQ(wide.substr(0, 5 + 50 + title.size()), "\r\n\x0F\r\n" + std::string(50, ' ') + title);
  EXPECT_EQ(wide.substr(5 + 50 + title.size()), narrow.substr(2 + 25 + title.size()));
}

// Exit code 1 stands for an analysis that the data does not allow, 2 for a variable or value that
// the data set does not have. Messages are compared exactly, including the blanks around NAME, and
// nothing may reach the standard output in either case.
TEST(Report, RefusalsAndUnknownNames) {
  struct Case {
    const char* what;
    Analysis analysis;
    std::vector<std::string> variables;
    std::vector<std::string> values;
    std::vector<std::string> predictions;
    int exitCode;
    std::string err;
    // As the last member with a default, it can be left out by the cases that use CLASS.
    const char* dataSet = "CLASS";
  };
  const Case cases[] = {
      {"too many groups",
       Analysis::kAnova,
       {"NAME", "HEIGHT"},
       {},
       {},
       1,
       "tabulor: Error --   NAME   contains too many groups (maxium 10 allowed).\n"},
      {"no regression line",
       Analysis::kCorrelation,
       {"X", "Y"},
       {},
       {"1"},
       1,
       "tabulor: Error -- Without a regression line Y cannot be predicted.\n",
       "FLAT"},
      // NAME holds names, not numbers: once read as 0 in every record.
      {"no numbers",
       Analysis::kCorrelation,
       {"NAME", "SEX"},
       {},
       {"1"},
       1,
       "tabulor: Error -- NAME has no numbers to analyze.\n"},
      {"unknown variable",
       Analysis::kSingle,
       {"WEIGTH"},
       {},
       {},
       2,
       "tabulor report: CLASS has no variable 'WEIGTH'; its variables are: NAME, SEX, AGE, "
       "HEIGHT, WEIGHT, SCORE, CLASS\n"},
      {"unknown value",
       Analysis::kPaired,
       {"SEX", "HEIGHT"},
       {"M", "X"},
       {},
       2,
       "tabulor report: no record has SEX = X; the values are: F, M\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReportCommand command;
    command.dataSetName = c.dataSet;
    command.analysis = c.analysis;
    command.variables = c.variables;
    command.groupValues = c.values;
    command.predictions = c.predictions;
    ReportRun run = Report(command);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

// The reason for a blank figure stands on row 3, which Print does not copy.
TEST(Report, ANoteOfTheReportGoesToStderr) {
  ReportCommand command;
  command.dataSetName = "STEPS";
  command.analysis = Analysis::kAnova;
  command.variables = {"G", "V"};
  ReportRun run = Report(command);
  // A figure that cannot be computed is no refusal: the exit code stays 0 and the report is still
  // printed, with the note on the error stream only.
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "tabulor: There is no variation within the groups, so F and p are blank.\n");
  EXPECT_NE(run.out.find("Independent: G   Dependent: V"), std::string::npos);
}

TEST(Report, AnEmptyDataSetIsRefusedWithTheProgramsReason) {
  DataSet empty;
  // The variable exists, so its name is found and the refusal comes from the missing records. The
  // analysis is left at its default.
  testing::AddVariable(empty, "X", "Numeric", 4);
  MemoryFileStore files;
  testing::AddShippedTableFiles(files);
  files.files["EMPTY"] = FormatDataSetFile(empty);
  ReportCommand command;
  command.dataSetName = "EMPTY";
  command.variables = {"X"};
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunReport(command, files, {""}, out, err), 1);
  EXPECT_EQ(err.str(), "tabulor: Error -- There are no records to analyze.\n");
  EXPECT_EQ(out.str(), "");
}

// The command's arguments as a script line gives them, after "tabulor report CLASS".
ReportCommand ParsedReport(const std::string& line) {
  std::vector<std::string> arguments{"tabulor", "report", "CLASS"};
  // Splitting the line with the script's own function makes the separate commands see the same
  // words as a script line. An unclosed quote gives no value; the failure is recorded and parsing
  // goes on with the first three arguments.
  std::optional<std::vector<std::string>> words = ScriptWords(line);
  EXPECT_TRUE(words.has_value()) << line;
  if (words) arguments.insert(arguments.end(), words->begin(), words->end());
  // The pointers refer to the strings in arguments, so they are collected only once that vector is
  // complete; a later insert could leave them dangling.
  std::vector<const char*> argv;
  for (const std::string& argument : arguments)
    argv.push_back(argument.c_str());
  std::ostringstream out;
  std::ostringstream err;
  Command command = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
  EXPECT_TRUE(std::holds_alternative<ReportCommand>(command)) << line << ": " << err.str();
  return std::holds_alternative<ReportCommand>(command) ? std::get<ReportCommand>(command)
                                                        : ReportCommand{};
}

ReportRun ScriptRun(const std::string& script, bool printerBytes, bool json) {
  MemoryFileStore files;
  AddFiles(files);
  files.files["JOB"] = script;
  ReportCommand command;
  // The data set and the output form are set once for the whole script, and each line brings its
  // own analysis. JOB is looked up in the same store as the data sets.
  command.dataSetName = "CLASS";
  command.script = "JOB";
  command.printerBytes = printerBytes;
  command.json = json;
  std::ostringstream out;
  std::ostringstream err;
  int exitCode = RunReport(command, files, {""}, out, err);
  return {exitCode, out.str(), err.str()};
}

// One user's whole job; each line also run as a command of its own.
const std::vector<std::string> kJob = {
    "single HEIGHT",
    "single WEIGHT",
    "paired SEX HEIGHT M F",
    "anova CLASS HEIGHT --groups",
    "correlation HEIGHT WEIGHT --predict 170",
    "one-to-all HEIGHT --spearman",
    "all-to-all",
    "crosstab SEX CLASS",
};

TEST(ReportScript, PrintsWhatTheSeparateCommandsPrintOneAfterTheOther) {
  // The comment and the blank line must produce no output, and the CR before each LF must not
  // become part of a line's last word.
  std::string script = "# the whole job\n\n";
  for (const std::string& line : kJob)
    script += line + "\r\n";
  struct Case {
    const char* what;
    bool printerBytes;
    bool json;
  };
  for (const Case& c : {Case{"text", false, false}, Case{"printer bytes", true, false},
                        Case{"json", false, true}}) {
    SCOPED_TRACE(c.what);
    std::string separate;
    nlohmann::json objects = nlohmann::json::array();
    for (const std::string& line : kJob) {
      ReportCommand command = ParsedReport(line);
      command.printerBytes = c.printerBytes;
      command.json = c.json;
      ReportRun run = Report(command);
      ASSERT_EQ(run.exitCode, 0) << line << ": " << run.err;
      if (c.json) {
        // Text and printer output of the separate commands are simply joined, but joined JSON
        // objects would not be one document, so the script must return them as an array in line
        // order.
        objects.push_back(nlohmann::json::parse(run.out));
      } else {
        separate += run.out;
      }
    }
    ReportRun scripted = ScriptRun(script, c.printerBytes, c.json);
    EXPECT_EQ(scripted.exitCode, 0) << scripted.err;
    if (c.json) {
      EXPECT_EQ(nlohmann::json::parse(scripted.out), objects);
      // Parsing ignores layout, so this second check fixes the text itself: an indent of 2 and one
      // line end after the array.
      EXPECT_EQ(scripted.out, objects.dump(2) + "\n");
    } else {
      EXPECT_EQ(scripted.out, separate);
    }
  }
}

TEST(ReportScript, ARefusedLineSaysWhereAndTheRestRun) {
  ReportRun run = ScriptRun("single HEIGHT\nanova NAME HEIGHT\nsingle WEIGHT\n", false, false);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            "tabulor: line 2: Error --   NAME   contains too many groups (maxium 10 allowed).\n");
  EXPECT_EQ(run.out,
            Report(ParsedReport("single HEIGHT")).out + Report(ParsedReport("single WEIGHT")).out);
}

TEST(ReportScript, AUsageErrorInAnyLineRunsNone) {
  struct Case {
    std::string script;
    std::string err;
  };
  const Case cases[] = {
      {"single HEIGHT\nhistogram HEIGHT\n",
       "tabulor report: line 2: unknown analysis 'histogram'\n"},
      {"single HEIGHT\n\nsingle WEIGTH\n",
       "tabulor report: line 3: CLASS has no variable 'WEIGTH'; its variables are: NAME, SEX, AGE, "
       "HEIGHT, WEIGHT, SCORE, CLASS\n"},
      {"paired SEX HEIGHT M 'F\n", "tabulor report: line 1: a quote is not closed\n"},
      {"single HEIGHT --json\n",
       "tabulor report: line 1: --script, --json and --printer are given for the whole script\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ReportRun run = ScriptRun(c.script, false, false);
    EXPECT_EQ(run.exitCode, kUsageExit);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

TEST(ScriptWords, SplitsAtBlanksAndKeepsQuotedBlanks) {
  struct Case {
    std::string line;
    std::optional<std::vector<std::string>> words;
  };
  // Quotes group characters but do not end a word, so "a b" followed directly by c gives the one
  // word a bc. An empty pair of quotes gives an empty word, and an unclosed quote gives no result
  // at all.
  const Case cases[] = {
      {"  single\tHEIGHT  ", std::vector<std::string>{"single", "HEIGHT"}},
      {"paired SEX HEIGHT 'NEW YORK' \"a b\"c",
       std::vector<std::string>{"paired", "SEX", "HEIGHT", "NEW YORK", "a bc"}},
      {"x ''", std::vector<std::string>{"x", ""}},
      {"x \"open", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ScriptWords(c.line), c.words);
  }
}

// The figures by name, and a refused analysis as its reason, with the exit code of the refusal.
TEST(Report, JsonHoldsTheFiguresOrTheRefusal) {
  ReportCommand single = ParsedReport("single HEIGHT");
  single.json = true;
  ReportRun figures = Report(single);
  ASSERT_EQ(figures.exitCode, 0) << figures.err;
  const nlohmann::json object = nlohmann::json::parse(figures.out);
  EXPECT_EQ(object["schema"], 1);
  EXPECT_EQ(object["analysis"], "single");
  EXPECT_EQ(object["data_set"], "CLASS");
  EXPECT_EQ(object["n"], 24);

  ReportCommand refused = ParsedReport("anova NAME HEIGHT");
  refused.json = true;
  // Unlike the text form, a refusal with JSON also writes to the standard output: an object whose
  // reason leaves out the "Error -- " that the error stream carries. The exit code stays 1, so a
  // caller can use either.
  ReportRun run = Report(refused);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "tabulor: Error --   NAME   contains too many groups (maxium 10 allowed).\n");
  const nlohmann::json refusal = nlohmann::json::parse(run.out);
  EXPECT_EQ(refusal["analysis"], "anova");
  EXPECT_EQ(refusal["refusal"], "  NAME   contains too many groups (maxium 10 allowed).");
}

TEST(PrintoutAsUtf8, LeavesOutPrinterCodesAndKeepsTheText) {
  // A line holding only the form feed disappears together with its line end, while a truly empty
  // line stays. The literal is split after \xb3 because the B that follows is a hex digit and
  // would be read as part of the escape.
  EXPECT_EQ(PrintoutAsUtf8(" \r\n\r\nA\xb3"
                           "B\r\n\x0C\r\n"),
            " \n\nA\xe2\x94\x82"
            "B\n");
  // The codes 0F, 0C and 12 each stand alone on a line, and all three lines vanish. What remains
  // is the first empty line and the title.
  EXPECT_EQ(PrintoutAsUtf8("\r\n\x0F\r\ntitle\r\n\x0C\r\n\x12\r\n"), "\ntitle\n");
  // A form feed at the very end has no line end after it and must still leave nothing behind.
  EXPECT_EQ(PrintoutAsUtf8("last\r\n\x0C"), "last\n");
  // Code 127 is the code page's house, not the ASCII delete; the blank and ~ around it are ASCII
  // (U+2302 and U+2593 by the code page's table).
  EXPECT_EQ(PrintoutAsUtf8(" ~\x7f~\xb2\r\n"),
            " ~\xe2\x8c\x82~\xe2\x96\x93"
            "\n");
}

}  // namespace
}  // namespace tabulor
