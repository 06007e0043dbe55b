/*
 * Turns CSV text into a data set file and a data set back into CSV, one command each way, and
 * gives the process exit code. An import feeds its input in parts to one CsvImporter, finishes it,
 * and writes only when the result was accepted. An export has its data set read and checked first,
 * then formats and writes the CSV. Named files go through a helper that replaces an existing one
 * only with force, and messages go to err, apart from data written to out.
 */
#include "app/csv_commands.hpp"

#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "app/data_set_reading.hpp"
#include "app/standard_streams.hpp"
#include "dataset/data_set_commands.hpp"
#include "records/csv_export.hpp"
#include "records/csv_import.hpp"
#include "records/csv_text.hpp"
#include "records/data_set_file.hpp"

namespace tabulor {
namespace {

// What the Load prompt takes.
constexpr auto kLoadPromptWidth = static_cast<std::size_t>(DataSetNameWidth);

// Writes a new file, or replaces one only when asked to; false after telling err why not.
bool WriteOutput(FileStore& files, const std::string& path, std::string_view bytes, bool force,
                 std::ostream& err) {
  // Whether the file exists is left for Create to answer, and its kExists gets a message of its
  // own below because --force is the way past it.
  FileStatus status = force ? files.Replace(path, bytes) : files.Create(path, bytes);
  if (status.Ok()) return true;
  if (status.problem == FileProblem::kExists) {
    err << "tabulor: " << ShownFileName(path) << " exists; --force replaces it\n";
  } else {
    err << "tabulor: cannot write " << ShownFileName(path) << ": " << FileProblemText(status)
        << '\n';
  }
  return false;
}

// A file name as a shell gives it to a command, after ./ when it would read as an option.
std::string ShellWord(const std::string& name) {
  // The prefix goes on before the quoting, so it is part of the quoted word: "-a.csv" becomes
  // "./-a.csv", the same file without a leading dash.
  return QuotedForShell(name.starts_with('-') ? "./" + name : name);
}

// How to make UTF-8 of a file in the code page spreadsheets on Windows write, which Latin-1
// files also read as.
std::string ConversionAdvice(const ImportCommand& command) {
  constexpr std::string_view kIconv = "iconv -f WINDOWS-1252 -t UTF-8";
  // Standard input has no file name to convert, so the advice is a pipe into the import instead of
  // a second file.
  if (command.csvPath == kStandardStream) {
    return std::string(kIconv) + " | tabulor import - " + ShellWord(command.dataSetName);
  }
  std::filesystem::path path(command.csvPath);
  std::filesystem::path converted = path;
  // Only the last part of the path changes: "data/prices.csv" gives "data/prices-utf8.csv", and
  // "prices" gives "prices-utf8.csv". The name must differ from the input's, since the shell
  // empties the target of > before iconv reads.
  converted.replace_filename(path.stem().string() + "-utf8" +
                             (path.has_extension() ? path.extension().string() : ".csv"));
  return std::string(kIconv) + " " + ShellWord(command.csvPath) + " > " +
         ShellWord(converted.string());
}

}  // namespace

int RunImport(const ImportCommand& command, FileStore& files, std::ostream& out,
              std::ostream& err) {
  const std::string source = ShownFileName(command.csvPath, "input");
  const bool toStandardOutput = command.dataSetName == kStandardStream;
  const std::string target = ShownFileName(command.dataSetName, "output");
  CsvImporter importer({.delimiter = command.delimiter,
                        .columns = command.columns,
                        .rows = command.rows,
                        .decimalComma = command.decimalComma});
  // Both sources below feed this same importer, and its answer goes back to the reader after each
  // part.
  auto part = [&importer](std::string_view bytes) { return importer.Add(bytes); };
  // The importer itself stops wanting more beyond any file a data set could come from.
  FileStatus read = command.csvPath == kStandardStream
                        ? ReadStandardInput(part, std::numeric_limits<std::size_t>::max())
                        : files.ReadInParts(command.csvPath, part);
  // Leaving before Finish keeps the part of a file read before a failure from being imported as if
  // it were the whole.
  if (!read.Ok()) {
    err << "tabulor: cannot read " << source << ": " << FileProblemText(read) << '\n';
    if (read.problem == FileProblem::kIsPipe) {
      err << "tabulor: - reads standard input, as in: ... | tabulor import - "
          << ShellWord(command.dataSetName) << '\n';
    }
    return 1;
  }
  CsvImport result = importer.Finish();
  if (result.outcome != CsvImport::Outcome::kImported) {
    std::string text = "tabulor: " + source;
    if (result.line > 0) text += ':' + std::to_string(result.line);
    text += ": " + result.refusal + "\n";
    if (result.outcome == CsvImport::Outcome::kNotUtf8) {
      text += "tabulor: a file in Windows-1252 or Latin-1 becomes UTF-8 with: " +
              ConversionAdvice(command) + "\n";
    }
    if (!result.delimiterHint.empty()) text += "tabulor: " + result.delimiterHint + "\n";
    err << text << "tabulor: nothing written to " << target << '\n';
    // An unknown column is a mistake in the arguments, so it ends like a usage error; the other
    // refusals concern the input and give 1.
    return result.outcome == CsvImport::Outcome::kUnknownColumn ? kUsageExit : 1;
  }
  const std::string file = FormatDataSetFile(result.data);
  if (toStandardOutput ? !WriteStandardOutput(out, file, err)
                       : !WriteOutput(files, command.dataSetName, file, command.force, err)) {
    return 1;
  }
  // One write: stderr is unbuffered, and the summary has a line for every variable.
  std::vector<std::string> summary = ImportSummary(result);
  // The first summary line completes this sentence and the others follow on lines of their own
  // from index 1. There must be at least one, as front() on an empty vector is undefined.
  std::string text = "tabulor: wrote " + target + " from " + source + ", " + summary.front() + "\n";
  for (std::size_t i = 1; i < summary.size(); ++i)
    text += summary[i] + "\n";
  if (!result.delimiterHint.empty()) text += "tabulor: " + result.delimiterHint + "\n";
  std::string base = std::filesystem::path(command.dataSetName).filename().string();
  // Only the last part of the path is measured, so directories do not count. This is just a note:
  // the file is already written and the exit code stays 0.
  if (!toStandardOutput && base.size() > kLoadPromptWidth) {
    text += "tabulor: the Load prompt takes at most " + std::to_string(DataSetNameWidth) +
            " characters; open this one with 'tabulor " + EscapeControlCodes(command.dataSetName) +
            "'\n";
  }
  err << text;
  return 0;
}

int RunExport(const ExportCommand& command, FileStore& files, std::ostream& out,
              std::ostream& err) {
  std::optional<DataSet> data = ReadDataSetForCommand(files, command.dataSetName, err);
  // The reason is already on err, so only the exit code is left to give.
  if (!data) return 1;
  std::string csv =
      ExportCsv(*data, {.delimiter = command.delimiter, .decimalComma = command.decimalComma});
  // Here force plays no part, as there is no file to replace.
  if (command.csvPath.empty() || command.csvPath == kStandardStream) {
    return WriteStandardOutput(out, csv, err) ? 0 : 1;
  }
  return WriteOutput(files, command.csvPath, csv, command.force, err) ? 0 : 1;
}

}  // namespace tabulor
