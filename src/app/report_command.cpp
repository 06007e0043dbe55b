#include "app/report_command.hpp"

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <utility>
#include <variant>

#include "anova/analysis_of_variance.hpp"
#include "app/data_set_reading.hpp"
#include "app/standard_streams.hpp"
#include "correlation/correlation_reports.hpp"
#include "crosstab/crosstab_reports.hpp"
#include "distribution/distribution_reports.hpp"
#include "platform/cp437.hpp"
#include "records/csv_text.hpp"
#include "records/field_access.hpp"
#include "records/record_ordering.hpp"
#include "report/report_result.hpp"
#include "tables/load_stat_tables.hpp"
#include "tables/stat_tables.hpp"
#include "text/printout.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

using Analysis = ReportCommand::Analysis;

std::string Listed(const std::vector<std::string>& items) {
  std::string list;
  for (const std::string& item : items)
    list += (list.empty() ? "" : ", ") + item;
  return list;
}

// The variable by its name as FindVariable takes a typed name; 0 after telling err what there is.
std::int16_t FindNamedVariable(const DataSet& data, const std::string& dataSetName,
                               const std::string& name, const std::string& prefix,
                               std::ostream& err) {
  std::int16_t v = FindVariable(data, Utf8ToCp437(name).text);
  if (v != 0) return v;
  std::vector<std::string> names;
  for (std::int16_t k = 1; k <= data.VariableCount; ++k)
    names.push_back(Cp437TextToUtf8(RemoveBlanks(data.VarName[k])));
  err << prefix << dataSetName << " has no variable '" << name
      << "'; its variables are: " << Listed(names) << '\n';
  return 0;
}

// The group value as the group prompt leaves it, or nothing after telling err which values the
// records hold.
std::optional<std::string> FindGroupValue(const DataSet& data, std::int16_t g,
                                          const std::string& typed, const std::string& prefix,
                                          std::ostream& err) {
  std::string value = UpperCase(RemoveBlanks(Utf8ToCp437(typed).text));
  // Matched as the report matches it: a Numeric variable's value by number (1 finds 1.0).
  if (FindValueRun(data, g, value).count > 0) return value;
  std::vector<std::string> values;
  std::set<std::string> seen;
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    std::string held = UpperCase(RemoveBlanks(FieldText(data, g, r)));
    if (seen.insert(held).second) values.push_back(Cp437TextToUtf8(held));
  }
  err << prefix << "no record has " << Cp437TextToUtf8(RemoveBlanks(data.VarName[g])) << " = "
      << typed << "; the values are: " << Listed(values) << '\n';
  return std::nullopt;
}

ReportResult RunAnalysis(const DataSet& data, const StatTables& tables,
                         const ReportCommand& command, const std::vector<std::int16_t>& v,
                         const std::vector<std::string>& values) {
  const std::string_view method = command.spearman ? "Spearman" : "Pearson";
  const ReportParts parts{.printout = !command.json, .figures = command.json};
  switch (command.analysis) {
    case Analysis::kSingle:
      return SingleDistributionReport(data, v[0], parts);
    case Analysis::kPaired:
      return PairedDistributionReport(data, tables, v[0], v[1], values[0], values[1], parts);
    case Analysis::kAnova:
      return AnalysisOfVarianceReport(data, tables, v[0], v[1], command.groupDetail, parts);
    case Analysis::kCorrelation:
      return CorrelationDetailReport(data, tables, v[0], v[1], method, command.predictions, parts);
    case Analysis::kOneToAll:
      return CorrelationOneToAllReport(data, v[0], method, parts);
    case Analysis::kAllToAll:
      return CorrelationAllToAllReport(data, method, parts);
    case Analysis::kCrosstab:
      return CrossTabulationReport(data, tables, v[0], v[1], command.wide, parts);
  }
  return {};
}

// An analysis with its variables and group values found in the data set.
struct FoundAnalysis {
  ReportCommand command;
  std::vector<std::int16_t> variables;
  std::vector<std::string> values;
};

// The variables and group values of the command in the data set, or nothing after telling err
// (each line starting with prefix) what there is.
std::optional<FoundAnalysis> FindAnalysis(const DataSet& data, const ReportCommand& command,
                                          const std::string& prefix, std::ostream& err) {
  FoundAnalysis found{command, {}, {}};
  for (const std::string& name : command.variables) {
    std::int16_t v = FindNamedVariable(data, command.dataSetName, name, prefix, err);
    if (v == 0) return std::nullopt;
    found.variables.push_back(v);
  }
  for (const std::string& typed : command.groupValues) {
    std::optional<std::string> value = FindGroupValue(data, found.variables[0], typed, prefix, err);
    if (!value) return std::nullopt;
    found.values.push_back(*value);
  }
  return found;
}

// What one analysis prints: its printout as text or bytes, or with --json only its figures; its
// notes and refusal go to err after "tabulor: " and where. False when the analysis was refused.
bool ReportOne(const DataSet& data, const StatTables& tables, const FoundAnalysis& found,
               const std::string& where, std::string& text, nlohmann::json& figures,
               std::ostream& err) {
  ReportResult result = RunAnalysis(data, tables, found.command, found.variables, found.values);
  if (found.command.json) {
    figures = std::move(result.figures);
    figures["data_set"] = found.command.dataSetName;
  }
  if (!result.refusal.empty()) {
    err << "tabulor: " << where << "Error -- " << Cp437TextToUtf8(result.refusal) << '\n';
    return false;
  }
  for (const std::string& note : result.notes)
    err << "tabulor: " << where << Cp437TextToUtf8(note) << '\n';
  if (found.command.json) return true;
  std::string printed = PrinterBytes(result.printout);
  text = found.command.printerBytes ? std::move(printed) : PrintoutAsUtf8(printed);
  return true;
}

std::string JsonText(const nlohmann::json& json) {
  // A text that is not UTF-8 (a data set name as typed) is written with U+FFFD, never thrown.
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// The single distribution and the correlation lists judge nothing against a table; the others
// read the tables, which is a good part of a short command's time.
bool NeedsTables(ReportCommand::Analysis analysis) {
  return analysis != Analysis::kSingle && analysis != Analysis::kOneToAll &&
         analysis != Analysis::kAllToAll;
}

StatTables LoadTables(FileStore& files, const std::vector<std::string>& tableDirectories,
                      bool needed, std::ostream& err) {
  StatTables tables;
  if (!needed) return tables;
  LoadStatTables(tables, files, tableDirectories);
  if (!tables.loadProblem.empty()) err << "tabulor: " << tables.loadProblem << '\n';
  return tables;
}

// The script's text, from standard input for "-"; nothing after telling err why not.
std::optional<std::string> ReadScript(FileStore& files, const std::string& path,
                                      std::ostream& err) {
  FileContent content = ReadCommandInput(files, path);
  if (content.status.Ok()) return content.bytes;
  err << "tabulor: the script " << ShownFileName(path)
      << " cannot be read: " << FileProblemText(content.status) << '\n';
  return std::nullopt;
}

// The lines of a script that hold an analysis, with their numbers: blank lines and lines whose
// first non-blank character is # are left out.
std::vector<std::pair<int, std::string>> ScriptLines(std::string_view script) {
  std::vector<std::pair<int, std::string>> lines;
  int number = 0;
  std::size_t start = 0;
  while (start < script.size()) {
    std::size_t end = script.find('\n', start);
    if (end == std::string_view::npos) end = script.size();
    std::string_view line = script.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    ++number;
    std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string_view::npos && line[first] != '#') lines.emplace_back(number, line);
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::optional<std::vector<std::string>> ScriptWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    std::string word;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
      const char quote = line[i];
      if (quote != '"' && quote != '\'') {
        word += line[i++];
        continue;
      }
      const std::size_t close = line.find(quote, i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      word += line.substr(i + 1, close - i - 1);
      i = close + 1;
    }
    words.push_back(word);
  }
  return words;
}

std::string PrintoutAsUtf8(std::string_view printed) {
  std::string text;
  text.reserve(printed.size() + printed.size() / 4);
  std::size_t start = 0;
  while (start < printed.size()) {
    std::size_t end = printed.find('\n', start);
    bool ended = end != std::string_view::npos;
    std::string_view line = printed.substr(start, ended ? end - start : std::string_view::npos);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t lineStart = text.size();
    for (std::size_t i = 0; i < line.size();) {
      // Printable ASCII reads the same in both, so a run of it is copied whole.
      std::size_t run = i;
      while (run < line.size() && line[run] >= ' ' && line[run] <= '~')
        ++run;
      text.append(line.substr(i, run - i));
      if (run == line.size()) break;
      const auto code = static_cast<unsigned char>(line[run]);
      if (code >= 32) text += Cp437ToUtf8(code);
      i = run + 1;
    }
    // An empty line stays; one that held nothing but codes, such as the form feed, goes.
    bool onlyCodes = text.size() == lineStart && !line.empty();
    if (!onlyCodes && ended) text += '\n';
    start = ended ? end + 1 : printed.size();
  }
  return text;
}

int RunReport(const ReportCommand& command, FileStore& files,
              const std::vector<std::string>& tableDirectories, std::ostream& out,
              std::ostream& err) {
  if (!command.script.empty()) return RunReportScript(command, files, tableDirectories, out, err);
  std::optional<DataSet> data = ReadDataSetForCommand(files, command.dataSetName, err);
  if (!data) return 1;
  std::optional<FoundAnalysis> found = FindAnalysis(*data, command, "tabulor report: ", err);
  if (!found) return kUsageExit;
  const StatTables tables = LoadTables(files, tableDirectories, NeedsTables(command.analysis), err);

  std::string text;
  nlohmann::json figures;
  const bool reported = ReportOne(*data, tables, *found, "", text, figures, err);
  if (!reported && !command.json) return 1;
  const bool written = WriteStandardOutput(out, command.json ? JsonText(figures) : text, err);
  return reported && written ? 0 : 1;
}

int RunReportScript(const ReportCommand& command, FileStore& files,
                    const std::vector<std::string>& tableDirectories, std::ostream& out,
                    std::ostream& err) {
  std::optional<std::string> script = ReadScript(files, command.script, err);
  if (!script) return 1;
  std::optional<DataSet> data = ReadDataSetForCommand(files, command.dataSetName, err);
  if (!data) return 1;

  // Every line is read and its names found before any runs: a usage error in one runs none.
  std::vector<std::pair<std::string, FoundAnalysis>> analyses;
  CommandLine commandLine;
  bool usable = true;
  for (const auto& [number, line] : ScriptLines(*script)) {
    const std::string where = "line " + std::to_string(number) + ": ";
    std::optional<std::vector<std::string>> words = ScriptWords(line);
    if (!words) {
      err << "tabulor report: " << where << "a quote is not closed\n";
      usable = false;
      continue;
    }
    std::vector<std::string> arguments = {"tabulor", "report", command.dataSetName};
    arguments.insert(arguments.end(), words->begin(), words->end());
    std::vector<const char*> argv;
    argv.reserve(arguments.size());
    for (const std::string& argument : arguments)
      argv.push_back(argument.c_str());
    std::ostringstream ignored;
    std::ostringstream problem;
    Command parsed =
        commandLine.Parse(static_cast<int>(argv.size()), argv.data(), ignored, problem);
    const auto* lineCommand = std::get_if<ReportCommand>(&parsed);
    if (lineCommand == nullptr || !lineCommand->script.empty() || lineCommand->json ||
        lineCommand->printerBytes) {
      std::string first = problem.str().substr(0, problem.str().find('\n'));
      if (first.starts_with("tabulor report: ")) first.erase(0, 16);
      if (lineCommand != nullptr)
        first = "--script, --json and --printer are given for the whole script";
      if (first.empty()) first = "not an analysis";
      err << "tabulor report: " << where << first << '\n';
      usable = false;
      continue;
    }
    ReportCommand each = *lineCommand;
    each.printerBytes = command.printerBytes;
    each.json = command.json;
    std::optional<FoundAnalysis> found = FindAnalysis(*data, each, "tabulor report: " + where, err);
    if (!found) {
      usable = false;
      continue;
    }
    analyses.emplace_back(where, std::move(*found));
  }
  if (!usable) return kUsageExit;

  bool tablesNeeded = false;
  for (const auto& analysis : analyses)
    tablesNeeded = tablesNeeded || NeedsTables(analysis.second.command.analysis);
  const StatTables tables = LoadTables(files, tableDirectories, tablesNeeded, err);
  std::string output;
  nlohmann::json all = nlohmann::json::array();
  bool refused = false;
  for (const auto& [where, found] : analyses) {
    std::string text;
    nlohmann::json figures;
    if (!ReportOne(*data, tables, found, where, text, figures, err)) refused = true;
    output += text;
    if (command.json) all.push_back(std::move(figures));
  }
  const bool written = WriteStandardOutput(out, command.json ? JsonText(all) : output, err);
  return refused || !written ? 1 : 0;
}

}  // namespace tabulor
