/*
 * Reads a data set for the commands that work without the interactive screen, and puts the file
 * store's failures into words. The bytes are read whole, from a file or standard input, then
 * checked in place, and only an accepted file has its records taken into a DataSet. Each failure
 * on the way is told to err and ends in an empty result, so callers need not explain it again.
 */
#include "app/data_set_reading.hpp"

#include <cstring>
#include <ostream>

#include "app/standard_streams.hpp"
#include "records/csv_lookalike.hpp"
#include "records/data_set_file.hpp"

namespace tabulor {
FileContent ReadCommandInput(FileStore& files, const std::string& name) {
  // Far more than the largest data set file or script, as the file store's own limit.
  constexpr std::size_t kLargestInput = std::size_t{1} << 20;
  // The limit above, 1,048,576 bytes, is passed on for standard input only; a named file is left
  // to the store.
  if (name != kStandardStream) return files.Read(name);
  FileContent content;
  content.status = ReadStandardInput(
      [&content](std::string_view part) {
        // Parts are gathered because the check needs all the bytes at once. What came before a
        // failure stays in bytes, so callers must look at the status first.
        content.bytes.append(part);
        return true;
      },
      kLargestInput);
  return content;
}

std::optional<DataSet> ReadDataSetForCommand(FileStore& files, const std::string& name,
                                             std::ostream& err) {
  const std::string shown = ShownFileName(name);
  FileContent content = ReadCommandInput(files, name);
  if (content.status.problem == FileProblem::kNotFound) {
    err << "tabulor: " << shown << " not found, or not a file that can be read\n";
    return std::nullopt;
  }
  if (!content.status.Ok()) {
    err << "tabulor: " << shown << " cannot be read: " << FileProblemText(content.status) << '\n';
    return std::nullopt;
  }
  const DataSetFileViewCheck check = CheckDataSetFileInPlace(content.bytes);
  // The CSV guess is made only after a refusal, so a valid data set file that happens to resemble
  // CSV still loads. It comes before the general refusal to give the more useful advice.
  if (!check.refusal.empty() && LooksLikeCsv(name, content.bytes)) {
    err << "tabulor: " << shown << " is a CSV file, not a data set file; make one of it with\n"
        << "  tabulor import " << shown << " NAME\n";
    return std::nullopt;
  }
  if (!check.refusal.empty()) {
    err << "tabulor: " << shown << " is not a data set file (";
    if (check.line > 0) err << "line " << check.line << ": ";
    err << check.refusal << ")\n";
    return std::nullopt;
  }
  // Made where it is returned: a DataSet moved is 200 records moved.
  std::optional<DataSet> data(std::in_place);
  TakeDataSetFile(check.file, *data);
  // With 8 record lines and a RecordCount of 4, the note names record 5. The 4 records before it
  // are still returned, so the command goes on.
  if (check.file.RecordLineCount > data->RecordCount) {
    err << "tabulor: note: record " << data->RecordCount + 1 << " of " << shown
        << " is blank, so the data set ends before it\n";
  }
  return data;
}

std::string FileProblemText(const FileStatus& status) {
  // Without a default label, compilers can warn when a new FileProblem has no text here. The last
  // two cases leave the switch for the system's own reason.
  switch (status.problem) {
    case FileProblem::kNone:
      return "no problem";
    case FileProblem::kNotFound:
      return "not found";
    case FileProblem::kIsDirectory:
      return "is a directory";
    case FileProblem::kIsPipe:
      return "is a pipe, not a file";
    case FileProblem::kIsDevice:
      return "is a device, not a file";
    case FileProblem::kIsSocket:
      return "is a socket, not a file";
    case FileProblem::kLinkLoop:
      return "is a symbolic link that leads round in a loop";
    case FileProblem::kTooLarge:
      return "is too large to be a data set file";
    case FileProblem::kReadOnly:
      return "is read-only";
    case FileProblem::kNoTemporary:
      return "no new file can be made in its directory";
    case FileProblem::kExists:
      return "exists";
    case FileProblem::kOtherOwner:
      return "belongs to another user";
    case FileProblem::kOtherGroup:
      return "has a group the new file cannot be given";
    case FileProblem::kPlantedLink:
      return "is a symbolic link another user planted in a shared directory";
    case FileProblem::kCannotRead:
    case FileProblem::kWriteFailed:
      break;
  }
  // An error of 0 holds no reason, and strerror would describe it as success, so a plain word
  // stands in.
  return status.error != 0 ? std::strerror(status.error) : "failed";
}

}  // namespace tabulor
