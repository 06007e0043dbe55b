#include "app/data_set_reading.hpp"

#include <ostream>

#include "dataset/data_set_file.hpp"

namespace tabulor {

std::optional<DataSet> ReadDataSetForCommand(FileStore& files, const std::string& name,
                                             std::ostream& err) {
  std::optional<std::string> bytes = files.ReadWhole(name);
  if (!bytes) {
    err << "tabulor: " << name << " not found, or not a file that can be read\n";
    return std::nullopt;
  }
  DataSetFileCheck check = CheckDataSetFile(*bytes);
  if (!check.refusal.empty()) {
    err << "tabulor: " << name << " is not a data set file (";
    if (check.line > 0) err << "line " << check.line << ": ";
    err << check.refusal << ")\n";
    return std::nullopt;
  }
  DataSet data;
  TakeDataSetFile(check.file, data);
  if (check.file.RecordLineCount > data.RecordCount) {
    err << "tabulor: note: record " << data.RecordCount + 1 << " of " << name
        << " is blank, so the data set ends before it\n";
  }
  return data;
}

}  // namespace tabulor
