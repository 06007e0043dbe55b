#pragma once

#include <cstdint>
#include <string_view>

#include "correlation/correlation_state.hpp"
#include "records/data_set.hpp"
#include "shell/session.hpp"
#include "tables/stat_tables.hpp"

namespace tabulor {

// The reports of the Correlation/Regression analysis, each with its menu. method "Pearson"
// selects Pearson's r, any other text Spearman's.
void CorrelationDetail(Session& session, const DataSet& data, StatTables& tables,
                       CorrelationState& state, std::int16_t x, std::int16_t y,
                       std::string_view method);
void CorrelationOneToAll(Session& session, const DataSet& data, CorrelationState& state,
                         std::int16_t x, std::string_view method);
void CorrelationAllToAll(Session& session, const DataSet& data, CorrelationState& state,
                         std::string_view method);

}  // namespace tabulor
