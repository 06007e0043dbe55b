#include "app/report_command.hpp"

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>

#include "analysis/analysis_menu.hpp"
#include "anova/analysis_of_variance.hpp"
#include "app/data_set_reading.hpp"
#include "app/program.hpp"
#include "app/standard_streams.hpp"
#include "correlation/correlation_reports.hpp"
#include "crosstab/crosstab_reports.hpp"
#include "records/csv_text.hpp"
#include "records/field_access.hpp"
#include "dataset/grid.hpp"
#include "distribution/distribution_reports.hpp"
#include "platform/headless_terminal.hpp"
#include "platform/key_notation.hpp"
#include "platform/recording_printer.hpp"
#include "tables/load_stat_tables.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

using Analysis = ReportCommand::Analysis;

constexpr std::string_view kRefusal = "Error -- ";
constexpr std::string_view kPressReturn = "  Press Return.";
// More moves than any report menu has items: the menu is not the one expected.
constexpr int kMostMoves = 20;

// One thing a user does at a report: choose a menu item on row 2, type into a field and press
// Return, or press Escape.
struct Step {
  enum class Kind { kChoose, kType, kEscape };
  Kind kind;
  std::string text;
};

std::vector<Step> StepsFor(const ReportCommand& command) {
  using Kind = Step::Kind;
  std::vector<Step> steps;
  if (command.analysis == Analysis::kAnova && command.groupDetail) {
    steps.push_back({Kind::kChoose, "GroupDetail"});
  }
  if (command.analysis == Analysis::kCorrelation && !command.predictions.empty()) {
    // The prediction replaces the last one on the screen, so each is printed on its own page.
    for (const std::string& x : command.predictions) {
      steps.push_back({Kind::kChoose, "Predict"});
      steps.push_back({Kind::kType, x});
      steps.push_back({Kind::kEscape, ""});
      steps.push_back({Kind::kChoose, "Print"});
    }
  } else {
    steps.push_back({Kind::kChoose, "Print"});
  }
  steps.push_back({Kind::kEscape, ""});
  return steps;
}

// The highlighted item of the menu bar on row 2.
std::string HighlightedItem(const Screen& screen) {
  std::string item;
  for (int col = 1; col <= kScreenColumns; ++col) {
    const Cell& cell = screen.At(2, col);
    if (cell.fg == BackColour && cell.bg == ForeColour) {
      item += static_cast<char>(cell.ch);
    } else if (!item.empty()) {
      break;
    }
  }
  return item;
}

// The refusal on row 3 while a key is awaited, without "Press Return." (which a long message
// may have pushed past column 80); empty when there is none.
std::string RefusalOnScreen(const Screen& screen) {
  std::string row = screen.RowText(3);
  if (!row.starts_with(kRefusal)) return "";
  row.erase(row.find_last_not_of(' ') + 1);
  for (std::size_t cut = kPressReturn.size(); cut > 2; --cut) {
    if (row.ends_with(kPressReturn.substr(0, cut))) {
      row.resize(row.size() - cut);
      break;
    }
  }
  return row;
}

// Plays the steps as keys, reading the screen before each one. Stops the run (no key) at a
// refusal, and when the screen is not what the next step expects.
class ReportKeys {
 public:
  explicit ReportKeys(std::vector<Step> steps) : steps_(std::move(steps)) {}

  std::optional<std::string> Next(const Screen& screen) {
    if (std::string refusal = RefusalOnScreen(screen); !refusal.empty()) {
      refusal_ = refusal;
      return std::nullopt;
    }
    if (!pending_.empty()) return Take();
    if (next_ == steps_.size()) return std::nullopt;
    const Step& step = steps_[next_];
    switch (step.kind) {
      case Step::Kind::kChoose: {
        std::string row = screen.RowText(2);
        if (row.find(step.text) == std::string::npos || moves_ > kMostMoves) return std::nullopt;
        if (HighlightedItem(screen) != step.text) {
          ++moves_;
          return ParseKeys("<right>").front();
        }
        moves_ = 0;
        ++next_;
        // A report's note on row 3 (why a figure is blank) is not part of what is printed.
        if (step.text == "Print") {
          std::string note = screen.RowText(3);
          note.erase(note.find_last_not_of(' ') + 1);
          if (!note.empty() && (notes_.empty() || notes_.back() != note)) notes_.push_back(note);
        }
        return "\r";
      }
      case Step::Kind::kType:
        for (char c : step.text)
          pending_.emplace_back(1, c);
        pending_.emplace_back("\r");
        ++next_;
        return Take();
      case Step::Kind::kEscape:
        ++next_;
        return "\x1b";
    }
    return std::nullopt;
  }

  bool Finished() const { return next_ == steps_.size() && pending_.empty(); }
  const std::string& Refusal() const { return refusal_; }
  const std::vector<std::string>& Notes() const { return notes_; }

 private:
  std::string Take() {
    std::string key = pending_.front();
    pending_.erase(pending_.begin());
    return key;
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::vector<std::string> pending_;
  int moves_ = 0;
  std::string refusal_;
  std::vector<std::string> notes_;
};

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

void RunAnalysis(Program& program, const ReportCommand& command, const std::vector<std::int16_t>& v,
                 const std::vector<std::string>& values) {
  std::string_view method = command.spearman ? "Spearman" : "Pearson";
  switch (command.analysis) {
    case Analysis::kSingle:
      SingleDistribution(program.session, program.data, v[0]);
      break;
    case Analysis::kPaired:
      PairedDistribution(program.session, program.data, program.tables, v[1], v[0], values[0],
                         values[1]);
      break;
    case Analysis::kAnova:
      AnalysisOfVariance(program.session, program.data, program.tables, program.anova, v[0], v[1]);
      break;
    case Analysis::kCorrelation:
      CorrelationDetail(program.session, program.data, program.tables, program.correlation, v[0],
                        v[1], method);
      break;
    case Analysis::kOneToAll:
      CorrelationOneToAll(program.session, program.data, program.correlation, v[0], method);
      break;
    case Analysis::kAllToAll:
      CorrelationAllToAll(program.session, program.data, program.correlation, method);
      break;
    case Analysis::kCrosstab:
      CrossTabulation(program.session, program.data, program.tables, program.crosstab, v[0], v[1]);
      break;
  }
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

  HeadlessTerminal terminal;
  RecordingPrinter printer;
  Program program(terminal, printer, files, tableDirectories);
  Session& session = program.session;
  session.Normal();
  session.console.Clear();
  LoadStatTables(program.tables, files, program.tableDirectories);
  if (!program.tables.loadProblem.empty()) err << "tabulor: " << program.tables.loadProblem << '\n';
  // The data set as Load leaves it, so the report starts where an interactive one would.
  program.data = std::move(*data);
  BuildGridFrame(program.data);
  DrawGridHeader(session, program.data);
  DrawGrid(session, program.data, program.editor);
  program.crosstab.PrintWide = command.wide;
  ClearAnalysisWork(program.crosstab, program.correlation);

  ReportKeys keys(StepsFor(command));
  terminal.SetKeySource([&keys](const Screen& screen) { return keys.Next(screen); });
  bool stopped = false;
  try {
    RunAnalysis(program, command, variables, values);
  } catch (const RunStopped&) {
    stopped = true;
  }
  if (!keys.Refusal().empty()) {
    err << "tabulor: " << Cp437TextToUtf8(keys.Refusal()) << '\n';
    return 1;
  }
  if (stopped || !keys.Finished()) {
    err << "tabulor: the report did not reach its Print\n";
    return 1;
  }
  for (const std::string& note : keys.Notes())
    err << "tabulor: " << Cp437TextToUtf8(note) << '\n';
  const std::string printed = printer.Printed();
  return WriteStandardOutput(out, command.printerBytes ? printed : PrintoutAsUtf8(printed), err)
             ? 0
             : 1;
}

}  // namespace tabulor
