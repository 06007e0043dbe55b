#pragma once

#include <cstdint>
#include <string_view>

#include "records/data_set.hpp"
#include "shell/session.hpp"
#include "tables/stat_tables.hpp"

namespace tabulor {

// The single distribution of v over all records; the records are not moved.
void SingleDistribution(Session& session, const DataSet& data, std::int16_t v);
// Dependent v in the groups whose independent g reads xValue and yValue (blanks removed, upper
// case), with the pooled t test; the records are back in their order on return.
void PairedDistribution(Session& session, DataSet& data, StatTables& tables, std::int16_t v,
                        std::int16_t g, std::string_view xValue, std::string_view yValue);

}  // namespace tabulor
