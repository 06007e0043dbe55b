#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dataset/data_set.hpp"

namespace tabulor::testing {

// Appends a variable by the layout rule, its name centred in its width as Define stores it.
inline void AddVariable(DataSet& data, std::string_view name, std::string_view type,
                        std::int16_t width) {
  std::int16_t v = ++data.VariableCount;
  data.VarStart[v] = static_cast<std::int16_t>(data.VarStart[v - 1] + data.VarWidth[v - 1] + 1);
  data.VarWidth[v] = width;
  data.VarType[v] = std::string(type);
  std::string stored(name.substr(0, static_cast<std::size_t>(width)));
  std::size_t left = (static_cast<std::size_t>(width) - stored.size()) / 2;
  stored.insert(0, left, ' ');
  stored.resize(static_cast<std::size_t>(width), ' ');
  data.VarName[v] = stored;
  data.VarStart[v + 1] = static_cast<std::int16_t>(data.VarStart[v] + width + 1);
}

// Appends a record from one text per variable: numbers right-aligned, texts left-aligned, as
// the field editors store them.
inline void AddRecord(DataSet& data, const std::vector<std::string>& fields) {
  std::int16_t r = ++data.RecordCount;
  std::string& record = data.RecordTable[r];
  for (std::size_t i = 0; i < fields.size(); ++i) {
    auto v = static_cast<std::int16_t>(i + 1);
    auto width = static_cast<std::size_t>(data.VarWidth[v]);
    std::string text = fields[i].substr(0, width);
    if (data.VarType[v] == "Numeric") {
      text.insert(0, width - text.size(), ' ');
    } else {
      text.resize(width, ' ');
    }
    record.replace(static_cast<std::size_t>(data.VarStart[v] - 1), width, text);
  }
}

}  // namespace tabulor::testing
