/*
 * Turns the arguments of a command line into the command to run, or into a finished command with
 * an exit code once help, the version or an error has been written. A parser holding just the
 * commands named in the arguments tries first, with its output thrown away; if that yields no
 * command to run, a parser of all commands repeats the work and writes the text. Arguments that
 * CLI11 would mistake for options are replaced by placeholders before parsing and put back into
 * the values afterwards. Both parsers may serve many lines, so each parse first resets the values
 * its options write to.
 */
#include "app/command_line.hpp"

#include <CLI/CLI.hpp>

#include "app/standard_streams.hpp"
#include "records/csv_text.hpp"
#include "text/number_text.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string_view>

namespace tabulor {
namespace {

constexpr std::string_view kProgramUsage = "tabulor [NAME]";
// The usage of a command also tells which command an error belongs to. CommandWords cuts the
// command out of it, so it has to begin with "tabulor", one space, the command's name and another
// space.
constexpr std::string_view kImportUsage =
    "tabulor import FILE.csv NAME [--force] [--delimiter C] [--decimal-comma]\n"
    "                      [--columns A,B,C] [--rows FIRST-LAST]";
constexpr std::string_view kExportUsage =
    "tabulor export NAME [FILE.csv] [--force] [--delimiter C] [--decimal-comma]";
// WriteUsageError compares an error's usage with this text to decide whether the list of analyses
// follows.
constexpr std::string_view kReportUsage =
    "tabulor report NAME ANALYSIS ARGS... [--printer] [--json]\n"
    "       tabulor report NAME --script FILE [--printer] [--json]";
constexpr std::string_view kAnalyses =
    "single VAR | paired GROUPVAR VAR XVALUE YVALUE | anova GROUPVAR VAR [--groups] |\n"
    "  correlation X Y [--spearman] [--predict X0 ...] | one-to-all X [--spearman] |\n"
    "  all-to-all [--spearman] | crosstab X Y [--wide]";

constexpr std::string_view kFooter =
    "Print jobs go to the file LPT1.PRN, or to the file, device or |command in TABULOR_PRINTER.\n"
    "The manual page tells more: man tabulor";

constexpr std::string_view kFooterOfCommands = "The manual page tells more: man tabulor";

// A usage error, with the usage of the command it belongs to (empty for the whole program), and
// a second line that tells more.
struct UsageError {
  std::string problem;
  // A view, so it needs a text that outlives the error, such as the constants above.
  std::string_view usage;
  std::string hint;
};

// "tabulor import", from its usage line; "tabulor" for the whole program.
std::string_view CommandWords(std::string_view usage) {
  // The search starts at 8, just past "tabulor ", so it finds the space after the command: in
  // "tabulor import FILE.csv" that is position 14, and the first 14 characters are "tabulor
  // import".
  return usage.empty() ? std::string_view("tabulor") : usage.substr(0, usage.find(' ', 8));
}

void WriteUsageError(std::ostream& err, const UsageError& error) {
  std::string_view command = CommandWords(error.usage);
  // The problem and the hint may quote an argument as it was typed, so control codes in them are
  // escaped before they reach the terminal.
  err << command << ": " << EscapeControlCodes(error.problem) << '\n';
  if (!error.hint.empty()) err << command << ": " << EscapeControlCodes(error.hint) << '\n';
  // An error of the whole program shows the usage of each command and returns, as there is no
  // single command whose help could be recommended.
  if (error.usage.empty()) {
    err << "usage: " << kProgramUsage << "\n       " << kImportUsage << "\n       " << kExportUsage
        << "\n       " << kReportUsage << "\n       tabulor --help | -h | --version\n";
    err << "Try 'tabulor --help' for more information.\n";
    return;
  }
  err << "usage: " << error.usage << '\n';
  if (error.usage == kReportUsage) err << "ANALYSIS: " << kAnalyses << '\n';
  err << "Try '" << command << " --help' for more information.\n";
}

// CLI11's wording of the errors it finds itself, in the usual form of command-line tools.
std::string ParseProblem(const CLI::ParseError& error) {
  std::string what = error.what();
  constexpr std::string_view kRequired = " is required";
  // What stands before the ending is the name of the missing thing: "NAME is required" becomes
  // "missing NAME".
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && what.ends_with(kRequired)) {
    what.resize(what.size() - kRequired.size());
    return "missing " + (what == "A subcommand" ? std::string("ANALYSIS") : what);
  }
  // The option's name is what stands before the first colon; a message without one is passed on as
  // it is.
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr &&
      what.find(':') != std::string::npos) {
    std::string option = what.substr(0, what.find(':'));
    // "--predict: At Most 200 required but received 201"
    constexpr std::string_view kAtMost = ": At Most ";
    constexpr std::string_view kReceived = " required but received ";
    std::size_t most = what.find(kAtMost);
    std::size_t received = what.find(kReceived);
    if (most != std::string::npos && received != std::string::npos) {
      // In the example above, count points at "200" and the text after kReceived is "201", which
      // gives "option '--predict' takes at most 200 values, not 201".
      std::size_t count = most + kAtMost.size();
      return "option '" + option + "' takes at most " + what.substr(count, received - count) +
             " values, not " + what.substr(received + kReceived.size());
    }
    // Any other mismatch is told as a missing value.
    return "option '" + option + "' needs a value";
  }
  return what;
}

// CLI11 leaves "--" among the arguments it did not take, and after it takes no analysis name
// for the report's subcommand. So it never sees "--": the arguments after it that begin with -
// go to it as placeholders that no option can be, and are given back once it has parsed them.
class Operands {
 public:
  // Copies the arguments, with the first "--" left out and a placeholder for each one that must
  // not be read as an option. Argument 0, the program's name, is not taken for the mark.
  Operands(int argc, const char* const* argv) {
    bool afterMark = false;
    for (int i = 0; i < argc; ++i) {
      std::string argument = argv[i];
      // Only the first "--" is the mark. A second one comes after it, begins with - and so becomes
      // a placeholder, which makes it an ordinary operand.
      if (i > 0 && !afterMark && argument == "--") {
        afterMark = true;
        continue;
      }
      // A number is never an option, "-.5" no more than "-0.5", which CLI11 alone tells apart.
      const bool negativeNumber = argument.starts_with('-') && IsCompleteNumber(argument);
      if ((afterMark && argument.starts_with('-')) || negativeNumber) {
        // The number inside is the index in originals_, taken before the argument is added: the
        // first placeholder holds 0, the second 1.
        argument = kStart + std::to_string(originals_.size()) + kEnd;
        originals_.emplace_back(argv[i]);
      }
      arguments_.push_back(std::move(argument));
    }
    // The pointers are taken once arguments_ is complete, because a vector that grows moves its
    // strings and would leave earlier pointers dangling.
    for (const std::string& argument : arguments_)
      pointers_.push_back(argument.c_str());
  }

  // One less than argc when a "--" was left out, so it belongs with Values() and not with argv.
  int Count() const { return static_cast<int>(pointers_.size()); }
  const char* const* Values() const { return pointers_.data(); }

  // The text with each placeholder in it given back.
  std::string Restored(std::string text) const {
    for (std::size_t start = text.find(kStart); start != std::string::npos;
         start = text.find(kStart, start)) {
      std::size_t end = text.find(kEnd, start);
      // A start mark without an end is no placeholder, and the rest of the text stays as it is.
      if (end == std::string::npos) break;
      // For a placeholder at position 0 with its end mark at 2, the one character between them is
      // the index, and all three characters are replaced.
      std::size_t index = std::stoul(text.substr(start + 1, end - start - 1));
      text.replace(start, end - start + 1, originals_.at(index));
      // The search goes on behind the text put back, so that marks within an original argument are
      // not read as another placeholder.
      start += originals_[index].size();
    }
    return text;
  }
  void RestoreIn(std::string& text) const { text = Restored(text); }

  // What CLI11 took for an option may be a name that begins with -: the usual -- reaches it.
  // The hint is the command as typed up to that argument, then -- and the argument.
  std::string DashedNameHint(const std::string& argument) const {
    // No hint for a lone "-", for a word that begins with "--", or for an argument that already
    // came after "--": that one is a placeholder here and begins with kStart.
    if (argument.size() < 2 || argument.front() != '-' || argument[1] == '-') return "";
    std::string command = "tabulor";
    // For "tabulor report -x anova" and the argument "-x" the loop stops after "report", and the
    // hint ends in "tabulor report -- -x", with its words quoted for the shell.
    for (std::size_t i = 1; i < arguments_.size() && arguments_[i] != argument; ++i)
      command += " " + QuotedForShell(Restored(arguments_[i]));
    return "a name that begins with - is given after --, which ends the options, as in: " +
           command + " -- " + QuotedForShell(argument);
  }
  void RestoreIn(std::vector<std::string>& texts) const {
    for (std::string& text : texts)
      RestoreIn(text);
  }

 private:
  // A placeholder begins with this code and not with -, so CLI11 takes it for a plain value.
  static constexpr char kStart = '\x01';
  static constexpr char kEnd = '\x02';
  std::vector<std::string> arguments_;
  // The arguments as typed, each at the index its placeholder holds.
  std::vector<std::string> originals_;
  // These point into the strings of arguments_, so the object is used where it was built; a copy
  // would still point into the first one's strings.
  std::vector<const char*> pointers_;
};

// Help that begins with the usage lines, as the usage errors show them.
class UsageFirstFormatter : public CLI::Formatter {
 public:
  // Empty because make_usage writes the description itself, below the usage lines; otherwise it
  // would appear twice.
  std::string make_description(const CLI::App* /*app*/) const override { return ""; }
  std::string make_usage(const CLI::App* app, std::string /*name*/) const override {
    std::string usage;
    // Only the whole program has no parent; it lists the usage of all its commands.
    if (app->get_parent() == nullptr) {
      usage = std::string("usage: ") + std::string(kProgramUsage) + "\n       " +
              std::string(kImportUsage) + "\n       " + std::string(kExportUsage) + "\n       " +
              std::string(kReportUsage) + "\n       tabulor --help | -h | --version";
    } else {
      // A command without a usage of its own is shown by its bare name.
      auto known = usages_.find(app->get_name());
      usage = "usage: " + (known != usages_.end() ? known->second : app->get_name());
    }
    return usage + "\n\n" + app->get_description() + "\n";
  }
  // Commands and analyses share this map, so their names must differ; a second call for a name
  // replaces its usage.
  void SetUsage(const std::string& command, std::string usage) {
    usages_[command] = std::move(usage);
  }

 private:
  std::map<std::string, std::string> usages_;
};

// What CLI11 left over: an unknown option or an argument too many.
std::string LeftOverProblem(const std::string& argument) {
  // A lone "-" counts as an argument, not an option. So does a placeholder, which is why callers
  // word the problem first and restore the text after.
  if (argument.size() > 1 && argument.front() == '-') return "unknown option '" + argument + "'";
  return "unexpected argument '" + argument + "'";
}

// One character, or the word tab.
bool ReadDelimiter(const std::string& text, char& delimiter) {
  // Takes the word tab, a backslash followed by t, or the tab character itself.
  if (text == "tab" || text == "\\t" || text == "\t") {
    delimiter = '\t';
    return true;
  }
  // The quote and the line ends have their own meaning in CSV and cannot part cells. The size is
  // in bytes, so a character that takes several in UTF-8 is refused too. On failure delimiter
  // keeps its value.
  if (text.size() != 1 || text == "\"" || text == "\r" || text == "\n") return false;
  delimiter = text.front();
  return true;
}

// What the numeric field of the prediction takes: digits, minus and point, ten at most; and it
// must read as a number.
bool IsTypedNumber(const std::string& text) {
  // "-12.5" passes and "1e5" fails for its e; "1-2" has permitted characters alone, so the last
  // check has to judge it.
  if (text.empty() || text.size() > 10) return false;
  if (text.find_first_not_of("0123456789-.") != std::string::npos) return false;
  return IsCompleteNumber(text);
}

// FIRST-LAST, two counts from 1 with FIRST at most LAST.
std::optional<std::pair<int, int>> ReadRows(const std::string& text) {
  // The first dash parts the two counts: "1-200" gives 1 and 200, while "-5" has nothing before
  // its dash and is refused.
  const std::size_t dash = text.find('-');
  if (dash == std::string::npos) return std::nullopt;
  auto count = [](std::string_view digits) -> std::optional<int> {
    int value = 0;
    auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole part has to be read, so "12x" is refused, as is a number too large for int. In
    // "5--3" the second part reads as -3 and fails for being below 1.
    if (digits.empty() || problem != std::errc{} || end != digits.data() + digits.size() ||
        value < 1) {
      return std::nullopt;
    }
    return value;
  };
  const std::string_view all(text);
  const std::optional<int> first = count(all.substr(0, dash));
  const std::optional<int> last = count(all.substr(dash + 1));
  if (!first || !last || *first > *last) return std::nullopt;
  return std::pair{*first, *last};
}

// Cuts at each comma, with no quoting. "A,,B" gives an empty name in the middle, "A," gives just
// A, and an empty text gives no column.
std::vector<std::string> SplitColumns(const std::string& list) {
  std::vector<std::string> columns;
  std::string column;
  std::istringstream in(list);
  while (std::getline(in, column, ','))
    columns.push_back(column);
  return columns;
}

// Whether the command was given; one that was not added was not.
bool Parsed(const CLI::App* command) {
  return command != nullptr && command->parsed();
}

// The analyses of the report, in the order their help lists them.
constexpr std::pair<std::string_view, ReportCommand::Analysis> kAnalysisNames[] = {
    {"single", ReportCommand::Analysis::kSingle},
    {"paired", ReportCommand::Analysis::kPaired},
    {"anova", ReportCommand::Analysis::kAnova},
    {"correlation", ReportCommand::Analysis::kCorrelation},
    {"one-to-all", ReportCommand::Analysis::kOneToAll},
    {"all-to-all", ReportCommand::Analysis::kAllToAll},
    {"crosstab", ReportCommand::Analysis::kCrosstab},
};

}  // namespace

// One parser of the command line. CLI11 builds its options, which costs more than parsing, so
// a parser holds only the commands it is given, and is kept for a script's lines.
struct CommandLine::Parts {
  Parts();
  // Adds the commands and analyses that are among the arguments (all of them for all), in
  // the order the help lists them when all are added at once.
  void Include(int argc, const char* const* argv, bool all);
  Command Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

  CLI::App app{"Tabulor, an interactive statistical calculator for an 80x24 terminal.", "tabulor"};
  std::shared_ptr<UsageFirstFormatter> formatter = std::make_shared<UsageFirstFormatter>();
  // The options write into these members by reference, so a Parts has to stay where it was built,
  // and Parse gives the members new values instead of rebuilding the parser.
  StartCommand start;
  ImportCommand import;
  // The delimiters, the columns and the rows are kept as typed; Parse reads them after the
  // placeholders are put back, and so words their errors itself.
  std::string delimiterText = ",";
  std::string columnList;
  std::string rowRange;
  ExportCommand exportCommand;
  std::string exportDelimiterText = ",";
  ReportCommand report;
  // The three commands are null until Include adds them; app owns them.
  CLI::App* importApp = nullptr;
  CLI::App* exportApp = nullptr;
  CLI::App* reportApp = nullptr;
  // The analyses added so far, by which Parse learns the one that was given.
  std::vector<std::pair<CLI::App*, ReportCommand::Analysis>> analyses;

 private:
  void AddImport();
  void AddExport();
  void AddReport();
  void AddAnalysis(ReportCommand::Analysis kind);
  CLI::App* AddAnalysisCommand(const char* name, const char* description,
                               ReportCommand::Analysis kind,
                               const std::vector<std::string>& arguments, const char* options);
};

CommandLine::Parts::Parts() {
  // Set before the commands are added, so that each of them has -h and --help too.
  app.set_help_flag("-h,--help", "Show this help and exit");
  app.set_version_flag("--version", std::string("tabulor ") + TABULOR_VERSION,
                       "Show the version and exit");
  app.footer(std::string(kFooter));
  formatter->column_width(28);
  formatter->SetUsage("import", std::string(kImportUsage));
  formatter->SetUsage("export", std::string(kExportUsage));
  formatter->SetUsage("report",
                      std::string(kReportUsage) + "\nANALYSIS: " + std::string(kAnalyses));
  // Commands take the formatter over from their parent when they are added. They share this one
  // object, so a usage set later still reaches them.
  app.formatter(formatter);
  // Arguments left over are collected instead of raising an error in CLI11, so that Parse can word
  // the problem and add a hint.
  app.allow_extras();
  // No command at all is allowed, since a bare NAME, or nothing, starts the program itself.
  app.require_subcommand(0, 1);

  // A name without dashes makes a positional argument.
  app.add_option("NAME", start.dataSetName, "Data set file to load before the main menu")
      ->type_name("");
}

void CommandLine::Parts::Include(int argc, const char* const* argv, bool all) {
  // Looks at every argument after the program's name, wherever it stands. A data set called anova
  // therefore adds that analysis as well, which costs time but does not change the result.
  auto wanted = [&](std::string_view name) {
    return all || std::any_of(argv + 1, argv + argc,
                              [name](const char* argument) { return argument == name; });
  };
  // A parser kept for several lines grows as they name new commands; one it already holds is not
  // added again, which CLI11 would refuse.
  if (importApp == nullptr && wanted("import")) AddImport();
  if (exportApp == nullptr && wanted("export")) AddExport();
  if (reportApp == nullptr && wanted("report")) AddReport();
  // The analyses are subcommands of report and cannot be added without it.
  if (reportApp == nullptr) return;
  for (const auto& [name, kind] : kAnalysisNames) {
    const bool added = std::any_of(analyses.begin(), analyses.end(),
                                   [kind = kind](const auto& sub) { return sub.second == kind; });
    if (!added && wanted(name)) AddAnalysis(kind);
  }
}

void CommandLine::Parts::AddImport() {
  importApp =
      app.add_subcommand("import", "Make the data set file NAME from a CSV file (- for stdin)");
  importApp->allow_extras();
  importApp->footer("The summary of what was taken and adjusted goes to stderr.\n" +
                    std::string(kFooterOfCommands));
  importApp->add_option("FILE.csv", import.csvPath, "CSV file, RFC 4180, UTF-8")
      ->type_name("")
      ->required();
  importApp->add_option("NAME", import.dataSetName, "Data set file to write")
      ->type_name("")
      ->required();
  importApp->add_flag("--force", import.force, "Replace NAME if it exists");
  importApp->add_option("--delimiter", delimiterText, "Cell delimiter: one character, or tab")
      ->type_name("C");
  importApp->add_option("--columns", columnList, "Take only these columns, in this order")
      ->type_name("A,B,C");
  importApp
      ->add_option("--rows", rowRange,
                   "Take only these records (rows with text after the header, from 1)")
      ->type_name("FIRST-LAST");
  importApp->add_flag("--decimal-comma", import.decimalComma,
                      "A comma in a number is its point (implied by --delimiter ';')");
}

void CommandLine::Parts::AddExport() {
  exportApp =
      app.add_subcommand("export", "Write the data set NAME as CSV (to stdout without FILE.csv)");
  exportApp->allow_extras();
  exportApp->footer(std::string(kFooterOfCommands));
  exportApp->add_option("NAME", exportCommand.dataSetName, "Data set file to read")
      ->type_name("")
      ->required();
  exportApp->add_option("FILE.csv", exportCommand.csvPath, "CSV file to write")->type_name("");
  exportApp->add_flag("--force", exportCommand.force, "Replace FILE.csv if it exists");
  exportApp->add_option("--delimiter", exportDelimiterText, "Cell delimiter: one character, or tab")
      ->type_name("C");
  exportApp->add_flag("--decimal-comma", exportCommand.decimalComma,
                      "Numbers with a comma for the point (implied by --delimiter ';')");
}

void CommandLine::Parts::AddReport() {
  reportApp = app.add_subcommand(
      "report", "Print one analysis of the data set NAME to stdout, without a terminal");
  reportApp->allow_extras();
  // CLI11 lets a report pass without an analysis because --script does without one; Parse checks
  // that one of the two is given.
  reportApp->require_subcommand(0, 1);
  reportApp->footer(
      "Arguments come in the order the program's prompts ask for them. Output is what Print\n"
      "sends, in UTF-8; exit code 1 when the program refuses the analysis, 2 for a name or value\n"
      "the data set lacks.\n" +
      std::string(kFooterOfCommands));
  reportApp->add_option("NAME", report.dataSetName, "Data set file to read")
      ->type_name("")
      ->required();
  reportApp->add_flag("--printer", report.printerBytes,
                      "The exact bytes the printer would get (code page 437, control codes)");
  reportApp->add_flag("--json", report.json, "write the figures as JSON");
  reportApp
      ->add_option("--script", report.script,
                   "Run one analysis per line of FILE (- is standard input)")
      ->type_name("FILE");
}

CLI::App* CommandLine::Parts::AddAnalysisCommand(const char* name, const char* description,
                                                 ReportCommand::Analysis kind,
                                                 const std::vector<std::string>& arguments,
                                                 const char* options) {
  CLI::App* sub = reportApp->add_subcommand(name, description);
  // For anova this builds "tabulor report NAME anova GROUPVAR VAR [--groups] [--printer]".
  std::string usage = "tabulor report NAME " + std::string(name);
  for (const std::string& argument : arguments)
    usage += " " + argument;
  formatter->SetUsage(name, usage + options + " [--printer]");
  sub->allow_extras();
  // Options the analysis does not know go up to report, so --printer and --json may also follow
  // the analysis and its arguments.
  sub->fallthrough();
  sub->footer(std::string(kFooterOfCommands));
  analyses.emplace_back(sub, kind);
  for (const std::string& argument : arguments) {
    // The argument's name decides where its text goes: XVALUE and YVALUE are group values, the
    // others are variables. An argument with a new name has to follow this rule.
    bool value = argument.ends_with("VALUE");
    std::vector<std::string>& into = value ? report.groupValues : report.variables;
    // Each text is appended, so for paired the variables hold GROUPVAR and then VAR. The lists do
    // not empty themselves; that is done by the fresh report at the start of Parse.
    sub->add_option_function<std::string>(
           argument, [&into](const std::string& text) { into.push_back(text); },
           value ? "Group value, as typed at the group prompt" : "Variable name")
        ->type_name("")
        ->required();
  }
  return sub;
}

void CommandLine::Parts::AddAnalysis(ReportCommand::Analysis kind) {
  using Analysis = ReportCommand::Analysis;
  // Include gets here through kAnalysisNames, so an analysis needs an entry there under the same
  // name, and one in kAnalyses to appear in the usage.
  switch (kind) {
    case Analysis::kSingle:
      AddAnalysisCommand("single", "Single distribution of VAR", kind, {"VAR"}, "");
      return;
    case Analysis::kPaired:
      AddAnalysisCommand("paired", "Paired distribution of VAR for two groups of GROUPVAR", kind,
                         {"GROUPVAR", "VAR", "XVALUE", "YVALUE"}, "");
      return;
    case Analysis::kAnova:
      AddAnalysisCommand("anova", "Analysis of variance of VAR over the groups of GROUPVAR", kind,
                         {"GROUPVAR", "VAR"}, " [--groups]")
          ->add_flag("--groups", report.groupDetail, "The group detail view");
      return;
    case Analysis::kCorrelation: {
      CLI::App* correlation =
          AddAnalysisCommand("correlation", "Correlation and regression of Y on X", kind,
                             {"X", "Y"}, " [--spearman] [--predict X0 ...]");
      correlation->add_flag("--spearman", report.spearman, "Spearman instead of Pearson");
      // Takes the values that follow it, from 1 to 200; one more is the mismatch that ParseProblem
      // words. A negative X0 arrives as a placeholder and so does not end the list.
      correlation
          ->add_option("--predict", report.predictions, "Predict Y for each X0, one page each")
          ->type_name("X0 ...")
          ->expected(1, 200)
          ->allow_extra_args();
      return;
    }
    case Analysis::kOneToAll:
      // Three analyses write the same spearman member, which cannot clash because a line has at
      // most one analysis.
      AddAnalysisCommand("one-to-all", "Correlations of X with every other variable", kind, {"X"},
                         " [--spearman]")
          ->add_flag("--spearman", report.spearman, "Spearman instead of Pearson");
      return;
    case Analysis::kAllToAll:
      AddAnalysisCommand("all-to-all", "Correlations of every pair of variables", kind, {},
                         " [--spearman]")
          ->add_flag("--spearman", report.spearman, "Spearman instead of Pearson");
      return;
    case Analysis::kCrosstab:
      AddAnalysisCommand("crosstab", "Cross tabulation: X across, Y down", kind, {"X", "Y"},
                         " [--wide]")
          ->add_flag("--wide", report.wide, "The 132-column printout, however few X categories");
      return;
  }
}

// Defined here, where Parts is a complete type, as the pointers to it need that to destroy it.
CommandLine::CommandLine() = default;
CommandLine::~CommandLine() = default;

// A command that runs needs only the commands its arguments name, and another command or
// analysis cannot change how they parse, as they are known by their whole names. Help, the
// version and usage errors tell of every command, so they are given by a parser of them all.
Command CommandLine::Parse(int argc, const char* const* argv, std::ostream& out,
                           std::ostream& err) {
  // Nothing to parse: the program itself, the way most starts go.
  if (argc <= 1) return StartCommand{};
  // These words count even after "--", where they are names; that merely skips the first parser,
  // and the full one still takes them as names.
  const bool helpOrVersion = std::any_of(argv + 1, argv + argc, [](std::string_view argument) {
    return argument == "-h" || argument == "--help" || argument == "--version";
  });
  if (!helpOrVersion) {
    if (!named_) named_ = std::make_unique<Parts>();
    named_->Include(argc, argv, /*all=*/false);
    // Whatever the first parser writes is dropped: its help and usage would know just the commands
    // it holds.
    std::ostringstream unused;
    Command command = named_->Parse(argc, argv, unused, unused);
    // Finished here means a usage error, so the full parser goes over the same arguments again and
    // writes it to err.
    if (!std::holds_alternative<FinishedCommand>(command)) return command;
  }
  if (!all_) {
    all_ = std::make_unique<Parts>();
    all_->Include(argc, argv, /*all=*/true);
  }
  return all_->Parse(argc, argv, out, err);
}

Command CommandLine::Parts::Parse(int argc, const char* const* argv, std::ostream& out,
                                  std::ostream& err) {
  // Nothing of the line before stays.
  app.clear();
  // clear() forgets what was parsed but leaves the bound variables alone. Without these lines, an
  // option missing from this line would keep the value from the last one.
  start = {};
  import = {};
  delimiterText = ",";
  columnList.clear();
  rowRange.clear();
  exportCommand = {};
  exportDelimiterText = ",";
  report = {};

  // CLI11 is given pointers into this object, and the messages below need its originals, so it
  // lives until the end of the parse.
  const Operands operands(argc, argv);
  // Help and the version of the whole program take nothing beside them: "tabulor --help NAME"
  // asks for one thing too many.
  auto aloneOr = [&](std::string_view flags) -> std::optional<Command> {
    // Once a command was parsed, the help asked for is that command's, and other arguments may
    // stand beside it.
    if (Parsed(importApp) || Parsed(exportApp) || Parsed(reportApp)) return std::nullopt;
    for (int i = 1; i < argc; ++i) {
      const std::string argument = argv[i];
      // The spaces make whole words match. "-h --help" passes for help; "--help --version" is
      // refused for its second word.
      if (flags.find(" " + argument + " ") == std::string_view::npos) {
        // The three flags are known options, so a misplaced one is called unexpected and not
        // unknown.
        const bool known = argument == "-h" || argument == "--help" || argument == "--version";
        WriteUsageError(err, {known ? "unexpected argument '" + argument + "'"
                                    : operands.Restored(LeftOverProblem(argument)),
                              "", ""});
        return FinishedCommand{kUsageExit};
      }
    }
    return std::nullopt;
  };
  try {
    // Help and version requests are thrown as kinds of ParseError, so their handlers have to come
    // before the general one.
    app.parse(operands.Count(), operands.Values());
  } catch (const CLI::CallForHelp&) {
    if (std::optional<Command> refused = aloneOr(" -h --help ")) return *refused;
    // When a command was parsed, this gives the help of that command and not of the whole program.
    out << app.help();
    return FinishedCommand{0};
  } catch (const CLI::CallForVersion&) {
    if (std::optional<Command> refused = aloneOr(" --version ")) return *refused;
    out << app.version() << '\n';
    return FinishedCommand{0};
  } catch (const CLI::ParseError& error) {
    // Help asked of a command is CallForHelp too, but comes with the command's own text.
    std::string_view usage = Parsed(importApp)   ? kImportUsage
                             : Parsed(exportApp) ? kExportUsage
                             : Parsed(reportApp) ? kReportUsage
                                                 : std::string_view();
    // CLI11 quotes the arguments it was given, so its message may hold placeholders.
    std::string problem = operands.Restored(ParseProblem(error));
    std::string hint;
    // A name that begins with - is taken for an option, and then the name is missing.
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
      // In "import -x data", data is taken as FILE.csv and NAME is missing, though -x is the
      // likely cause. Each command reports just its own leftovers, so all of them are asked.
      std::vector<CLI::App*> apps{&app, importApp, exportApp, reportApp};
      for (const auto& [sub, kind] : analyses)
        apps.push_back(sub);
      for (CLI::App* parsedApp : apps) {
        if (parsedApp == nullptr) continue;
        for (const std::string& argument : parsedApp->remaining()) {
          // The first argument that yields a hint settles the problem. An unknown option with two
          // dashes replaces the problem but has no hint, so the search goes on.
          if (hint.empty() && argument.size() > 1 && argument.front() == '-') {
            problem = LeftOverProblem(argument);
            hint = operands.DashedNameHint(argument);
          }
        }
      }
    }
    // An analysis name the report does not know is left over, and then none is found.
    if (Parsed(reportApp) && problem == "missing ANALYSIS") {
      for (const std::string& argument : reportApp->remaining()) {
        if (!argument.starts_with("-")) {
          problem = "unknown analysis '" + operands.Restored(argument) + "'";
          break;
        }
      }
    }
    WriteUsageError(err, {problem, usage, hint});
    return FinishedCommand{kUsageExit};
  }

  // Writes the error and gives the command that ends the program, so that a check can refuse in a
  // single return.
  auto fail = [&](std::string problem, std::string_view usage, std::string hint = "") -> Command {
    WriteUsageError(err, {std::move(problem), usage, std::move(hint)});
    return FinishedCommand{kUsageExit};
  };
  // An argument left over, told apart before its placeholder is given back: after "--" it is
  // a name, not an option.
  auto leftOver = [&](const std::string& argument, std::string_view usage) -> Command {
    return fail(operands.Restored(LeftOverProblem(argument)), usage,
                operands.DashedNameHint(argument));
  };
  // The loop returns in its first round: it reports the first argument left over and does nothing
  // when there is none.
  for (const std::string& argument : app.remaining())
    return leftOver(argument, "");
  // Comes before the values are checked or handed on. A new text option needs its line here, or a
  // value that begins with - would reach its command as a placeholder.
  operands.RestoreIn(start.dataSetName);
  operands.RestoreIn(import.csvPath);
  operands.RestoreIn(import.dataSetName);
  operands.RestoreIn(delimiterText);
  operands.RestoreIn(columnList);
  operands.RestoreIn(rowRange);
  operands.RestoreIn(exportCommand.dataSetName);
  operands.RestoreIn(exportCommand.csvPath);
  operands.RestoreIn(exportDelimiterText);
  operands.RestoreIn(report.dataSetName);
  operands.RestoreIn(report.variables);
  operands.RestoreIn(report.groupValues);
  operands.RestoreIn(report.predictions);
  operands.RestoreIn(report.script);

  if (Parsed(importApp)) {
    for (const std::string& argument : importApp->remaining())
      return leftOver(argument, kImportUsage);
    // A name before the command went to the program's own NAME: in "tabulor data import a.csv b"
    // the word data is one too many.
    if (!start.dataSetName.empty()) return fail(LeftOverProblem(start.dataSetName), "");
    // The command's delimiter is set only when the option was typed; otherwise it stays as in a
    // fresh ImportCommand.
    if (importApp->count("--delimiter") > 0) {
      char delimiter = ',';
      if (!ReadDelimiter(delimiterText, delimiter)) {
        return fail("--delimiter takes one character or 'tab', not '" + delimiterText + "'",
                    kImportUsage);
      }
      import.delimiter = delimiter;
    }
    if (importApp->count("--columns") > 0) {
      import.columns = SplitColumns(columnList);
      // Happens when the option was given an empty text.
      if (import.columns.empty()) return fail("--columns names no column", kImportUsage);
    }
    if (importApp->count("--rows") > 0) {
      import.rows = ReadRows(rowRange);
      if (!import.rows) {
        return fail(
            "--rows takes FIRST-LAST, two counts from 1 such as 1-200, not '" + rowRange + "'",
            kImportUsage);
      }
    }
    return import;
  }
  if (Parsed(exportApp)) {
    for (const std::string& argument : exportApp->remaining())
      return leftOver(argument, kExportUsage);
    if (!start.dataSetName.empty()) return fail(LeftOverProblem(start.dataSetName), "");
    // The delimiter is read straight into the command, which keeps its default when the option is
    // absent.
    if (exportApp->count("--delimiter") > 0 &&
        !ReadDelimiter(exportDelimiterText, exportCommand.delimiter)) {
      return fail("--delimiter takes one character or 'tab', not '" + exportDelimiterText + "'",
                  kExportUsage);
    }
    return exportCommand;
  }
  if (Parsed(reportApp)) {
    if (!start.dataSetName.empty()) return fail(LeftOverProblem(start.dataSetName), "");
    bool analysed = false;
    // At most one analysis can be parsed, so the loop finds that one or none. Analyses kept from
    // earlier lines were reset by clear().
    for (const auto& [sub, kind] : analyses) {
      if (!sub->parsed()) continue;
      analysed = true;
      report.analysis = kind;
    }
    const bool scripted = reportApp->count("--script") > 0;
    if (!analysed && !scripted) {
      // A name that begins with - was taken for an option: say how to give it.
      for (const std::string& argument : reportApp->remaining()) {
        if (argument.size() > 1 && argument.starts_with("-")) {
          return leftOver(argument, kReportUsage);
        }
      }
      // In "report data anvoa G V" the name takes data, and anvoa is the first argument left over,
      // so it is named as the unknown analysis.
      for (const std::string& argument : reportApp->remaining())
        return fail("unknown analysis '" + operands.Restored(argument) + "'", kReportUsage);
      return fail("missing ANALYSIS", kReportUsage);
    }
    for (const std::string& argument : reportApp->remaining())
      return leftOver(argument, kReportUsage);
    // The analysis keeps leftovers of its own, which those of report do not include.
    for (const auto& [sub, kind] : analyses) {
      if (!sub->parsed()) continue;
      for (const std::string& argument : sub->remaining())
        return leftOver(argument, kReportUsage);
    }
    if (analysed && scripted) {
      return fail("--script takes the analyses from its file: give no ANALYSIS beside it",
                  kReportUsage);
    }
    // Standard input can be read through only once, so it cannot serve both.
    if (scripted && report.script == kStandardStream && report.dataSetName == kStandardStream) {
      return fail("the data set and the script cannot both be standard input", kReportUsage);
    }
    // The predictions stay texts in the command; here they are held to what the program's own
    // input field would take.
    for (const std::string& value : report.predictions) {
      if (!IsTypedNumber(value)) {
        return fail("--predict takes numbers of at most 10 digits, - and ., not '" + value + "'",
                    kReportUsage);
      }
    }
    return report;
  }
  if (start.dataSetName == "-") {
    return fail("- is standard input, where the program reads its keys", "",
                "a data set file named - is ./-");
  }
  // No command was named: the program starts, with the data set if there was one.
  return start;
}

// For a single line. A caller with many lines keeps a CommandLine instead, so that the parsers are
// not built anew for each.
Command ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CommandLine commandLine;
  return commandLine.Parse(argc, argv, out, err);
}

}  // namespace tabulor
