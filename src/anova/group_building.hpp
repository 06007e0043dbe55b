#pragma once

#include <cstdint>
#include <span>

#include "anova/group_table.hpp"
#include "records/data_set.hpp"

namespace tabulor {

// The group table of dependent v over the groups of g, from records already ordered by g; on
// too many groups an empty table with tooMany set.
GroupTable BuildAnovaGroups(const DataSet& data, std::int16_t g, std::int16_t v);
// The same from the values of v already read, values[0] that of row 1.
GroupTable BuildAnovaGroups(const DataSet& data, std::int16_t g, std::span<const double> values);

}  // namespace tabulor
