#pragma once

#include <cstdint>
#include <vector>

#include "records/data_set.hpp"

namespace tabulor {

// A stretch of rows is given as its first row and its count of rows, rows first to
// first + count - 1, as the sorts, FindValueRun and OrderedValuesOf (record_ordering.hpp) give
// and take it. A count of 0 is an empty stretch.

// The numbers of variable v in the stretch, read from the record texts once, in row order. A
// field that holds no number reads as 0.
std::vector<double> ValuesOf(const DataSet& data, std::int16_t v, std::int16_t first,
                             std::int16_t count);
// The same over rows 1 to RecordCount.
std::vector<double> ValuesOf(const DataSet& data, std::int16_t v);

}  // namespace tabulor
