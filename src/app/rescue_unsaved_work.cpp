#include "app/rescue_unsaved_work.hpp"

#include "dataset/data_set_file.hpp"

namespace tabulor {
namespace {

// The typed name without the blanks that pad it, and without any directory, so the rescue copy
// always lands in the current directory.
std::string BaseName(const std::string& typed) {
  std::size_t first = typed.find_first_not_of(' ');
  if (first == std::string::npos) return "tabulor";
  std::string name = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  std::size_t slash = name.find_last_of("/\\:");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  return name.empty() ? "tabulor" : name;
}

}  // namespace

std::string RescueUnsavedWork(Program& program) {
  if (!program.data.DataChanged) return "";
  // A data set without variables or records holds nothing to lose, and Load would refuse it.
  if (program.data.VariableCount == 0 && program.data.RecordCount == 0) return "";
  const std::string bytes = FormatDataSetFile(program.data);
  const std::string base = BaseName(program.data.DataFileName) + ".save";
  for (int attempt = 0; attempt <= 9; ++attempt) {
    std::string name = attempt == 0 ? base : base + "." + std::to_string(attempt);
    if (program.session.files.CreateNew(name, bytes)) return name;
  }
  return "";
}

}  // namespace tabulor
