#include "records/variable_values.hpp"

#include "records/field_access.hpp"

namespace tabulor {

std::vector<double> ValuesOf(const DataSet& data, std::int16_t v, std::int16_t first,
                             std::int16_t last) {
  std::vector<double> values;
  if (last >= first) values.reserve(static_cast<std::size_t>(last - first) + 1);
  for (std::int16_t r = first; r <= last; ++r)
    values.push_back(FieldValue(data, v, r));
  return values;
}

std::vector<double> ValuesOf(const DataSet& data, std::int16_t v) {
  return ValuesOf(data, v, 1, data.RecordCount);
}

}  // namespace tabulor
