#include "records/variable_values.hpp"

#include <algorithm>

#include "records/field_access.hpp"

namespace tabulor {

std::vector<double> ValuesOf(const DataSet& data, std::int16_t v, std::int16_t first,
                             std::int16_t count) {
  std::vector<double> values;
  values.reserve(static_cast<std::size_t>(std::max<int>(count, 0)));
  for (int r = first; r < first + count; ++r)
    values.push_back(FieldValue(data, v, static_cast<std::int16_t>(r)));
  return values;
}

std::vector<double> ValuesOf(const DataSet& data, std::int16_t v) {
  return ValuesOf(data, v, 1, data.RecordCount);
}

}  // namespace tabulor
