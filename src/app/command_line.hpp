#pragma once

#include <iosfwd>
#include <string>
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
  std::string csvPath;  // "-" is standard input
  std::string dataSetName;
  bool force = false;
  char delimiter = ',';
  std::vector<std::string> columns;
};

struct ExportCommand {
  std::string dataSetName;
  std::string csvPath;  // "" is standard output
  bool force = false;
};

// Help, the version, or a usage error: already written, only the exit code is left.
struct FinishedCommand {
  int exitCode = 0;
};

using Command = std::variant<FinishedCommand, StartCommand, ImportCommand, ExportCommand>;

// Reads the arguments. Help and the version go to out; a usage error is written to err as
// "tabulor: <problem>" followed by the usage, and gives kUsageExit.
Command ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace tabulor
