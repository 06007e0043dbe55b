#include "app/report_command.hpp"

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>

#include "anova/analysis_of_variance.hpp"
#include "app/data_set_reading.hpp"
#include "correlation/correlation_reports.hpp"
#include "crosstab/crosstab_reports.hpp"
#include "distribution/distribution_reports.hpp"
#include "records/csv_text.hpp"
#include "records/field_access.hpp"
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
                               const std::string& name, std::ostream& err) {
  std::int16_t v = FindVariable(data, Utf8ToCp437(name).text);
  if (v != 0) return v;
  std::vector<std::string> names;
  for (std::int16_t k = 1; k <= data.VariableCount; ++k)
    names.push_back(Cp437TextToUtf8(RemoveBlanks(data.VarName[k])));
  err << "tabulor report: " << dataSetName << " has no variable '" << name
      << "'; its variables are: " << Listed(names) << '\n';
  return 0;
}

// The group value as the group prompt leaves it, or nothing after telling err which values the
// records hold.
std::optional<std::string> FindGroupValue(const DataSet& data, std::int16_t g,
                                          const std::string& typed, std::ostream& err) {
  std::string value = UpperCase(RemoveBlanks(Utf8ToCp437(typed).text));
  std::vector<std::string> values;
  std::set<std::string> seen;
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    std::string held = UpperCase(RemoveBlanks(FieldText(data, g, r)));
    if (held == value) return value;
    if (seen.insert(held).second) values.push_back(Cp437TextToUtf8(held));
  }
  err << "tabulor report: no record has " << Cp437TextToUtf8(RemoveBlanks(data.VarName[g])) << " = "
      << typed << "; the values are: " << Listed(values) << '\n';
  return std::nullopt;
}

ReportResult RunAnalysis(const DataSet& data, const StatTables& tables,
                         const ReportCommand& command, const std::vector<std::int16_t>& v,
                         const std::vector<std::string>& values) {
  const std::string_view method = command.spearman ? "Spearman" : "Pearson";
  switch (command.analysis) {
    case Analysis::kSingle:
      return SingleDistributionReport(data, v[0]);
    case Analysis::kPaired:
      return PairedDistributionReport(data, tables, v[0], v[1], values[0], values[1]);
    case Analysis::kAnova:
      return AnalysisOfVarianceReport(data, tables, v[0], v[1], command.groupDetail);
    case Analysis::kCorrelation:
      return CorrelationDetailReport(data, tables, v[0], v[1], method, command.predictions);
    case Analysis::kOneToAll:
      return CorrelationOneToAllReport(data, v[0], method);
    case Analysis::kAllToAll:
      return CorrelationAllToAllReport(data, method);
    case Analysis::kCrosstab:
      return CrossTabulationReport(data, tables, v[0], v[1], command.wide);
  }
  return {};
}

}  // namespace

std::string PrintoutAsUtf8(std::string_view printed) {
  std::string text;
  text.reserve(printed.size() + printed.size() / 4);
  std::size_t start = 0;
  while (start < printed.size()) {
    std::size_t end = printed.find('\n', start);
    bool ended = end != std::string_view::npos;
    std::string_view line = printed.substr(start, ended ? end - start : std::string_view::npos);
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::string kept;
    for (char c : line) {
      if (static_cast<unsigned char>(c) >= 32) kept += Cp437TextToUtf8(std::string_view(&c, 1));
    }
    // An empty line stays; one that held nothing but codes, such as the form feed, goes.
    bool onlyCodes = kept.empty() && !line.empty();
    if (!onlyCodes && (ended || !kept.empty())) text += kept + (ended ? "\n" : "");
    start = ended ? end + 1 : printed.size();
  }
  return text;
}

int RunReport(const ReportCommand& command, FileStore& files,
              const std::vector<std::string>& tableDirectories, std::ostream& out,
              std::ostream& err) {
  std::optional<DataSet> data = ReadDataSetForCommand(files, command.dataSetName, err);
  if (!data) return 1;
  std::vector<std::int16_t> variables;
  for (const std::string& name : command.variables) {
    std::int16_t v = FindNamedVariable(*data, command.dataSetName, name, err);
    if (v == 0) return kUsageExit;
    variables.push_back(v);
  }
  std::vector<std::string> values;
  for (const std::string& typed : command.groupValues) {
    std::optional<std::string> value = FindGroupValue(*data, variables[0], typed, err);
    if (!value) return kUsageExit;
    values.push_back(*value);
  }

  StatTables tables;
  LoadStatTables(tables, files, tableDirectories);
  if (!tables.loadProblem.empty()) err << "tabulor: " << tables.loadProblem << '\n';

  const ReportResult result = RunAnalysis(*data, tables, command, variables, values);
  if (!result.refusal.empty()) {
    err << "tabulor: Error -- " << Cp437TextToUtf8(result.refusal) << '\n';
    return 1;
  }
  for (const std::string& note : result.notes)
    err << "tabulor: " << Cp437TextToUtf8(note) << '\n';
  const std::string printed = PrinterBytes(result.printout);
  out << (command.printerBytes ? printed : PrintoutAsUtf8(printed));
  out.flush();
  if (!out) {
    err << "tabulor: cannot write to standard output\n";
    return 1;
  }
  return 0;
}

}  // namespace tabulor
