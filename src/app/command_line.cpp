#include "app/command_line.hpp"

#include <CLI/CLI.hpp>

#include "records/csv_text.hpp"

#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string_view>

namespace tabulor {
namespace {

constexpr std::string_view kProgramUsage = "tabulor [NAME]";
constexpr std::string_view kImportUsage =
    "tabulor import FILE.csv NAME [--force] [--delimiter C] [--columns A,B,C]";
constexpr std::string_view kExportUsage = "tabulor export NAME [FILE.csv] [--force]";
constexpr std::string_view kReportUsage = "tabulor report NAME ANALYSIS ARGS... [--printer]";
constexpr std::string_view kAnalyses =
    "single VAR | paired GROUPVAR VAR XVALUE YVALUE | anova GROUPVAR VAR [--groups] |\n"
    "  correlation X Y [--spearman] [--predict X0 ...] | one-to-all X [--spearman] |\n"
    "  all-to-all [--spearman] | crosstab X Y [--wide]";

constexpr std::string_view kFooter =
    "Print jobs go to the file LPT1.PRN, or to the file, device or |command in TABULOR_PRINTER.\n"
    "The manual page tells more: man tabulor";

constexpr std::string_view kFooterOfCommands = "The manual page tells more: man tabulor";

// A usage error, with the usage of the command it belongs to (empty for the whole program).
struct UsageError {
  std::string problem;
  std::string_view usage;
};

void WriteUsageError(std::ostream& err, const UsageError& error) {
  if (error.usage.empty()) {
    err << "tabulor: " << error.problem << '\n';
    err << "usage: " << kProgramUsage << "\n       " << kImportUsage << "\n       " << kExportUsage
        << "\n       " << kReportUsage << "\n       tabulor --help | -h | --version\n";
    err << "Try 'tabulor --help' for more information.\n";
    return;
  }
  // "tabulor import", from its usage line.
  std::string_view command = error.usage.substr(0, error.usage.find(' ', 8));
  err << command << ": " << error.problem << '\n';
  err << "usage: " << error.usage << '\n';
  if (error.usage == kReportUsage) err << "ANALYSIS: " << kAnalyses << '\n';
  err << "Try '" << command << " --help' for more information.\n";
}

// CLI11's wording of the errors it finds itself, in the usual form of command-line tools.
std::string ParseProblem(const CLI::ParseError& error) {
  std::string what = error.what();
  constexpr std::string_view kRequired = " is required";
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && what.ends_with(kRequired)) {
    what.resize(what.size() - kRequired.size());
    return "missing " + (what == "A subcommand" ? std::string("ANALYSIS") : what);
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr &&
      what.find(':') != std::string::npos) {
    const std::string option = what.substr(0, what.find(':'));
    // "--predict: At Most 200 required but received 201": too many values, not too few.
    constexpr std::string_view kAtMost = ": At Most ";
    if (std::size_t at = what.find(kAtMost); at != std::string::npos) {
      const std::string most = what.substr(at + kAtMost.size());
      return "option '" + option + "' takes at most " + most.substr(0, most.find(' ')) + " values";
    }
    return "option '" + option + "' needs a value";
  }
  return what;
}

// Help that begins with the usage lines, as the usage errors show them.
class UsageFirstFormatter : public CLI::Formatter {
 public:
  std::string make_description(const CLI::App* /*app*/) const override { return ""; }
  std::string make_usage(const CLI::App* app, std::string /*name*/) const override {
    std::string usage;
    if (app->get_parent() == nullptr) {
      usage = std::string("usage: ") + std::string(kProgramUsage) + "\n       " +
              std::string(kImportUsage) + "\n       " + std::string(kExportUsage) + "\n       " +
              std::string(kReportUsage) + "\n       tabulor --help | -h | --version";
    } else {
      auto known = usages_.find(app->get_name());
      usage = "usage: " + (known != usages_.end() ? known->second : app->get_name());
    }
    return usage + "\n\n" + app->get_description() + "\n";
  }
  void SetUsage(const std::string& command, std::string usage) {
    usages_[command] = std::move(usage);
  }

 private:
  std::map<std::string, std::string> usages_;
};

// What CLI11 left over: an unknown option or an argument too many.
std::string LeftOverProblem(const std::string& argument) {
  if (argument.size() > 1 && argument.front() == '-') return "unknown option '" + argument + "'";
  return "unexpected argument '" + argument + "'";
}

// One character, or the word tab.
bool ReadDelimiter(const std::string& text, char& delimiter) {
  if (text == "tab" || text == "\\t" || text == "\t") {
    delimiter = '\t';
    return true;
  }
  if (text.size() != 1 || text == "\"" || text == "\r" || text == "\n") return false;
  delimiter = text.front();
  return true;
}

// What the numeric field of the prediction takes: digits, minus and point, ten at most; and it
// must read as a number.
bool IsTypedNumber(const std::string& text) {
  if (text.empty() || text.size() > 10) return false;
  if (text.find_first_not_of("0123456789-.") != std::string::npos) return false;
  return IsCompleteNumber(text);
}

std::vector<std::string> SplitColumns(const std::string& list) {
  std::vector<std::string> columns;
  std::string column;
  std::istringstream in(list);
  while (std::getline(in, column, ','))
    columns.push_back(column);
  return columns;
}

}  // namespace

Command ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Tabulor, an interactive statistical calculator for an 80x25 terminal.", "tabulor"};
  // Set before the commands are added, so that each of them has -h and --help too.
  app.set_help_flag("-h,--help", "Show this help and exit");
  app.set_version_flag("--version", std::string("tabulor ") + TABULOR_VERSION,
                       "Show the version and exit");
  app.footer(std::string(kFooter));
  auto formatter = std::make_shared<UsageFirstFormatter>();
  formatter->column_width(28);
  formatter->SetUsage("import", std::string(kImportUsage));
  formatter->SetUsage("export", std::string(kExportUsage));
  formatter->SetUsage("report",
                      std::string(kReportUsage) + "\nANALYSIS: " + std::string(kAnalyses));
  app.formatter(formatter);
  app.allow_extras();
  app.require_subcommand(0, 1);

  StartCommand start;
  app.add_option("NAME", start.dataSetName, "Data set file to load before the main menu")
      ->type_name("");

  ImportCommand import;
  std::string delimiterText = ",";
  std::string columnList;
  CLI::App* importApp =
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

  ExportCommand exportCommand;
  CLI::App* exportApp =
      app.add_subcommand("export", "Write the data set NAME as CSV (to stdout without FILE.csv)");
  exportApp->allow_extras();
  exportApp->footer(std::string(kFooterOfCommands));
  exportApp->add_option("NAME", exportCommand.dataSetName, "Data set file to read")
      ->type_name("")
      ->required();
  exportApp->add_option("FILE.csv", exportCommand.csvPath, "CSV file to write")->type_name("");
  exportApp->add_flag("--force", exportCommand.force, "Replace FILE.csv if it exists");

  ReportCommand report;
  CLI::App* reportApp = app.add_subcommand(
      "report", "Print one analysis of the data set NAME to stdout, without a terminal");
  reportApp->allow_extras();
  reportApp->require_subcommand(1);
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
  using Analysis = ReportCommand::Analysis;
  std::vector<std::pair<CLI::App*, Analysis>> analyses;
  auto analysis = [&](const char* name, const char* description, Analysis kind,
                      const std::vector<std::string>& arguments, const char* options = "") {
    CLI::App* sub = reportApp->add_subcommand(name, description);
    std::string usage = "tabulor report NAME " + std::string(name);
    for (const std::string& argument : arguments)
      usage += " " + argument;
    formatter->SetUsage(name, usage + options + " [--printer]");
    sub->allow_extras();
    sub->fallthrough();
    sub->footer(std::string(kFooterOfCommands));
    analyses.emplace_back(sub, kind);
    for (const std::string& argument : arguments) {
      bool value = argument.ends_with("VALUE");
      std::vector<std::string>& into = value ? report.groupValues : report.variables;
      sub->add_option_function<std::string>(
             argument, [&into](const std::string& text) { into.push_back(text); },
             value ? "Group value, as typed at the group prompt" : "Variable name")
          ->type_name("")
          ->required();
    }
    return sub;
  };
  analysis("single", "Single distribution of VAR", Analysis::kSingle, {"VAR"});
  analysis("paired", "Paired distribution of VAR for two groups of GROUPVAR", Analysis::kPaired,
           {"GROUPVAR", "VAR", "XVALUE", "YVALUE"});
  analysis("anova", "Analysis of variance of VAR over the groups of GROUPVAR", Analysis::kAnova,
           {"GROUPVAR", "VAR"}, " [--groups]")
      ->add_flag("--groups", report.groupDetail, "The group detail view");
  CLI::App* correlation =
      analysis("correlation", "Correlation and regression of Y on X", Analysis::kCorrelation,
               {"X", "Y"}, " [--spearman] [--predict X0 ...]");
  correlation->add_flag("--spearman", report.spearman, "Spearman instead of Pearson");
  correlation->add_option("--predict", report.predictions, "Predict Y for each X0, one page each")
      ->type_name("X0 ...")
      ->expected(1, 200)
      ->allow_extra_args();
  analysis("one-to-all", "Correlations of X with every other variable", Analysis::kOneToAll, {"X"},
           " [--spearman]")
      ->add_flag("--spearman", report.spearman, "Spearman instead of Pearson");
  analysis("all-to-all", "Correlations of every pair of variables", Analysis::kAllToAll, {},
           " [--spearman]")
      ->add_flag("--spearman", report.spearman, "Spearman instead of Pearson");
  analysis("crosstab", "Cross tabulation: X across, Y down", Analysis::kCrosstab, {"X", "Y"},
           " [--wide]")
      ->add_flag("--wide", report.wide, "The 132-column printout, however few X categories");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return FinishedCommand{0};
  } catch (const CLI::CallForVersion&) {
    out << app.version() << '\n';
    return FinishedCommand{0};
  } catch (const CLI::ParseError& error) {
    // Help asked of a command is CallForHelp too, but comes with the command's own text.
    std::string_view usage = importApp->parsed()   ? kImportUsage
                             : exportApp->parsed() ? kExportUsage
                             : reportApp->parsed() ? kReportUsage
                                                   : std::string_view();
    std::string problem = ParseProblem(error);
    // An analysis name the report does not know is left over, and then none is found.
    if (reportApp->parsed() && problem == "missing ANALYSIS") {
      for (const std::string& argument : reportApp->remaining()) {
        if (!argument.starts_with("-")) {
          problem = "unknown analysis '" + argument + "'";
          break;
        }
      }
    }
    WriteUsageError(err, {problem, usage});
    return FinishedCommand{kUsageExit};
  }

  auto fail = [&](std::string problem, std::string_view usage) -> Command {
    WriteUsageError(err, {std::move(problem), usage});
    return FinishedCommand{kUsageExit};
  };
  for (const std::string& argument : app.remaining())
    return fail(LeftOverProblem(argument), "");

  if (importApp->parsed()) {
    for (const std::string& argument : importApp->remaining())
      return fail(LeftOverProblem(argument), kImportUsage);
    if (!start.dataSetName.empty()) return fail(LeftOverProblem(start.dataSetName), "");
    if (!ReadDelimiter(delimiterText, import.delimiter)) {
      return fail("--delimiter takes one character or 'tab', not '" + delimiterText + "'",
                  kImportUsage);
    }
    if (importApp->count("--columns") > 0) {
      import.columns = SplitColumns(columnList);
      if (import.columns.empty()) return fail("--columns names no column", kImportUsage);
    }
    return import;
  }
  if (exportApp->parsed()) {
    for (const std::string& argument : exportApp->remaining())
      return fail(LeftOverProblem(argument), kExportUsage);
    if (!start.dataSetName.empty()) return fail(LeftOverProblem(start.dataSetName), "");
    return exportCommand;
  }
  if (reportApp->parsed()) {
    if (!start.dataSetName.empty()) return fail(LeftOverProblem(start.dataSetName), "");
    for (const std::string& argument : reportApp->remaining())
      return fail(LeftOverProblem(argument), kReportUsage);
    for (const auto& [sub, kind] : analyses) {
      if (!sub->parsed()) continue;
      report.analysis = kind;
      for (const std::string& argument : sub->remaining())
        return fail(LeftOverProblem(argument), kReportUsage);
    }
    for (const std::string& value : report.predictions) {
      if (!IsTypedNumber(value)) {
        return fail("--predict takes numbers of at most 10 digits, - and ., not '" + value + "'",
                    kReportUsage);
      }
    }
    return report;
  }
  return start;
}

}  // namespace tabulor
