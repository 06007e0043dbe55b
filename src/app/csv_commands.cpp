#include "app/csv_commands.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/data_set_reading.hpp"
#include "records/csv_export.hpp"
#include "records/csv_import.hpp"
#include "records/data_set_file.hpp"

namespace tabulor {
namespace {

// No CSV file that could fit a data set, even through --columns, comes near this.
constexpr std::size_t kLargestCsv = std::size_t{64} << 20;
// What the Load prompt takes.
constexpr std::size_t kLoadPromptWidth = 8;

// The whole file, or standard input for "-"; problem says why not.
std::optional<std::string> ReadInput(const std::string& path, std::string& problem) {
  int fd = path == "-" ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    problem = std::strerror(errno);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) problem = std::strerror(errno);
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > kLargestCsv) {
      problem = "larger than 64 MiB";
      break;
    }
  }
  if (fd != STDIN_FILENO) ::close(fd);
  if (!problem.empty()) return std::nullopt;
  return bytes;
}

std::string ShownPath(const std::string& path) {
  return path == "-" ? "standard input" : path;
}

// Writes a new file, or replaces one only when asked to; false after telling err why not.
bool WriteOutput(FileStore& files, const std::string& path, std::string_view bytes, bool force,
                 std::ostream& err) {
  FileStatus status = force ? files.Replace(path, bytes) : files.Create(path, bytes);
  if (status.Ok()) return true;
  if (status.problem == FileProblem::kExists) {
    err << "tabulor: " << path << " exists; --force replaces it\n";
  } else {
    err << "tabulor: cannot write " << path << ": " << FileProblemText(status) << '\n';
  }
  return false;
}

}  // namespace

int RunImport(const ImportCommand& command, FileStore& files, std::ostream& err) {
  std::string problem;
  std::optional<std::string> bytes = ReadInput(command.csvPath, problem);
  const std::string source = ShownPath(command.csvPath);
  if (!bytes) {
    err << "tabulor: cannot read " << source << ": " << problem << '\n';
    return 1;
  }
  CsvImport result =
      ImportCsv(*bytes, {.delimiter = command.delimiter, .columns = command.columns});
  if (result.outcome != CsvImport::Outcome::kImported) {
    err << "tabulor: " << source;
    if (result.line > 0) err << ':' << result.line;
    err << ": " << result.refusal << '\n';
    err << "tabulor: nothing written to " << command.dataSetName << '\n';
    return result.outcome == CsvImport::Outcome::kUnknownColumn ? kUsageExit : 1;
  }
  if (!WriteOutput(files, command.dataSetName, FormatDataSetFile(result.data), command.force,
                   err)) {
    return 1;
  }
  // One write: stderr is unbuffered, and the summary has a line for every variable.
  std::vector<std::string> summary = ImportSummary(result);
  std::string text =
      "tabulor: wrote " + command.dataSetName + " from " + source + ", " + summary.front() + "\n";
  for (std::size_t i = 1; i < summary.size(); ++i)
    text += summary[i] + "\n";
  std::string base = std::filesystem::path(command.dataSetName).filename().string();
  if (base.size() > kLoadPromptWidth) {
    text += "tabulor: the Load prompt takes at most 8 characters; open this one with 'tabulor " +
            command.dataSetName + "'\n";
  }
  err << text;
  return 0;
}

int RunExport(const ExportCommand& command, FileStore& files, std::ostream& out,
              std::ostream& err) {
  std::optional<DataSet> data = ReadDataSetForCommand(files, command.dataSetName, err);
  if (!data) return 1;
  std::string csv = ExportCsv(*data);
  if (command.csvPath.empty()) {
    out << csv;
    out.flush();
    if (!out) {
      err << "tabulor: cannot write to standard output\n";
      return 1;
    }
    return 0;
  }
  return WriteOutput(files, command.csvPath, csv, command.force, err) ? 0 : 1;
}

}  // namespace tabulor
