#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dataset/data_set.hpp"
#include "support/data_set_fixture.hpp"

namespace tabulor::testing {

// A data set of one variable X with one record per value text.
inline DataSet OneVariableData(const std::vector<std::string>& values,
                               std::string_view type = "Numeric", std::int16_t width = 8) {
  DataSet data;
  AddVariable(data, "X", type, width);
  for (const std::string& value : values)
    AddRecord(data, {value});
  return data;
}

}  // namespace tabulor::testing
