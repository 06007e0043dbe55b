// Random bytes as a data set file: the check must never crash, and a file it accepts must be
// written back by Save as a file that loads as the same data set.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/data_set_file.hpp"

namespace {

bool SameDataSet(const tabulor::DataSet& a, const tabulor::DataSet& b) {
  if (a.VariableCount != b.VariableCount || a.RecordCount != b.RecordCount) return false;
  for (std::int16_t v = 1; v <= a.VariableCount + 1; ++v) {
    if (a.VarName[v] != b.VarName[v] || a.VarType[v] != b.VarType[v] ||
        a.VarWidth[v] != b.VarWidth[v] || a.VarStart[v] != b.VarStart[v]) {
      return false;
    }
  }
  for (std::int16_t r = 1; r <= a.RecordCount; ++r) {
    if (a.RecordTable[r] != b.RecordTable[r]) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tabulor;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  DataSetFileCheck check = CheckDataSetFile(bytes);
  if (!check.refusal.empty()) {
    if (check.refusal.size() > 26) __builtin_trap();  // must fit the message on row 3
    return 0;
  }
  DataSet loaded;
  TakeDataSetFile(check.file, loaded);
  for (std::int16_t r = 1; r <= kMaxRecords; ++r) {
    if (loaded.RecordTable[r].size() != static_cast<std::size_t>(RecordWidth)) __builtin_trap();
  }

  DataSetFileCheck again = CheckDataSetFile(FormatDataSetFile(loaded));
  if (!again.refusal.empty()) __builtin_trap();
  DataSet reloaded;
  TakeDataSetFile(again.file, reloaded);
  if (!SameDataSet(loaded, reloaded)) __builtin_trap();
  return 0;
}
