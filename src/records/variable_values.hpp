#pragma once

#include <cstdint>
#include <vector>

#include "records/data_set.hpp"

namespace tabulor {

// The numbers of variable v in rows first to last, read from the record texts once, in row
// order. A field that holds no number reads as 0.
std::vector<double> ValuesOf(const DataSet& data, std::int16_t v, std::int16_t first,
                             std::int16_t last);
// The same over rows 1 to RecordCount.
std::vector<double> ValuesOf(const DataSet& data, std::int16_t v);

}  // namespace tabulor
