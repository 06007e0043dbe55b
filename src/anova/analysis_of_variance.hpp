#pragma once

#include <cstdint>

#include "anova/group_table.hpp"
#include "records/data_set.hpp"
#include "shell/session.hpp"
#include "tables/stat_tables.hpp"

namespace tabulor {

// Dependent v over the groups of independent g; the records are back in their order on return.
void AnalysisOfVariance(Session& session, DataSet& data, const StatTables& tables,
                        AnovaState& anova, std::int16_t g, std::int16_t v);

}  // namespace tabulor
