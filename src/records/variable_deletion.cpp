#include "records/variable_deletion.hpp"

#include <cassert>

#include "records/field_access.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

std::string RecordWithoutField(const std::string& record, std::int16_t start, std::int16_t width) {
  assert(start >= 1 && start + width <= RecordWidth);
  std::string result = record.substr(0, static_cast<std::size_t>(start - 1)) +
                       record.substr(static_cast<std::size_t>(start + width));
  PadRight(RecordWidth, result);
  return result;
}

void DeleteVariable(DataSet& data, std::int16_t v) {
  assert(v >= 1 && v <= data.VariableCount);
  // Rows below the first blank row are relaid too: left in the old layout, they would join the
  // data set out of step with the variable table as soon as the blank row is filled.
  for (std::int16_t r = 1; r <= kMaxRecords; ++r) {
    if (data.RecordTable[r] == BlankRecord) continue;
    data.RecordTable[r] =
        RecordWithoutField(data.RecordTable[r], data.VarStart[v], data.VarWidth[v]);
  }
  for (std::int16_t k = v; k <= data.VariableCount - 1; ++k) {
    data.VarName[k] = data.VarName[k + 1];
    data.VarType[k] = data.VarType[k + 1];
    data.VarWidth[k] = data.VarWidth[k + 1];
    data.VarStart[k] = static_cast<std::int16_t>(data.VarStart[k - 1] + data.VarWidth[k - 1] + 1);
  }
  const std::int16_t last = data.VariableCount;
  data.VarName[last].clear();
  data.VarType[last].clear();
  data.VarWidth[last] = 0;
  data.VarStart[last] = 0;
  // The slot after the last variable holds the next free column, where Add places its field;
  // the old one becomes a free slot.
  data.VarStart[last + 1] = 0;
  data.VariableCount = static_cast<std::int16_t>(last - 1);
  data.VarStart[data.VariableCount + 1] = static_cast<std::int16_t>(
      data.VarStart[data.VariableCount] + data.VarWidth[data.VariableCount] + 1);
  // A record that held only the deleted field is blank now and ends the data set.
  CountRecords(data);
  data.DataChanged = true;
}

}  // namespace tabulor
