#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tabulor {

// The usage errors of every command end the process with this code.
inline constexpr int kUsageExit = 2;

// The interactive program, with the data set file to load first ("" for none).
struct StartCommand {
  std::string dataSetName;
};

struct ImportCommand {
  std::string csvPath;      // "-" is standard input
  std::string dataSetName;  // "-" is standard output
  bool force = false;
  std::optional<char> delimiter = std::nullopt;  // nothing: a comma, or a tab for UTF-16
  std::vector<std::string> columns;
  std::optional<std::pair<int, int>> rows = std::nullopt;  // --rows FIRST-LAST
  bool decimalComma = false;  // --decimal-comma; a semicolon as delimiter implies it
};

struct ExportCommand {
  std::string dataSetName;  // "-" is standard input
  std::string csvPath;      // "" or "-" is standard output
  bool force = false;
  char delimiter = ',';
  bool decimalComma = false;  // --decimal-comma; a semicolon as delimiter implies it
};

// One analysis of a data set file, printed without a terminal.
struct ReportCommand {
  enum class Analysis { kSingle, kPaired, kAnova, kCorrelation, kOneToAll, kAllToAll, kCrosstab };
  std::string dataSetName;
  Analysis analysis = Analysis::kSingle;
  // In the order the interactive prompts ask for them; paired also has its two group values.
  std::vector<std::string> variables;
  std::vector<std::string> groupValues;
  bool groupDetail = false;  // anova --groups
  bool spearman = false;
  std::vector<std::string> predictions;  // correlation --predict, as typed into the field
  bool wide = false;                     // crosstab --wide
  bool printerBytes = false;             // --printer
  bool json = false;                     // --json: the figures as JSON
  std::string script;  // --script: one analysis per line of this file ("-": standard input)
};

// Help, the version, or a usage error: already written, only the exit code is left.
struct FinishedCommand {
  int exitCode = 0;
};

using Command =
    std::variant<FinishedCommand, StartCommand, ImportCommand, ExportCommand, ReportCommand>;

// Reads the arguments. Help and the version go to out; a usage error is written to err as
// "tabulor: <problem>" followed by the usage, and gives kUsageExit. After "--" every argument
// is a name, even one that begins with -.
Command ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// The same parser kept for many command lines, as a script's lines.
class CommandLine {
 public:
  CommandLine();
  ~CommandLine();
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  Command Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

 private:
  struct Parts;
  // Only the commands named among the arguments: all that a command that runs needs.
  std::unique_ptr<Parts> named_;
  // Every command, for help, the version and usage errors, whose texts tell of them all.
  std::unique_ptr<Parts> all_;
};

}  // namespace tabulor
