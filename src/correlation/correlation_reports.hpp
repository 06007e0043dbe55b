#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "correlation/correlation_state.hpp"
#include "records/data_set.hpp"
#include "report/report_result.hpp"
#include "shell/session.hpp"
#include "tables/stat_tables.hpp"

namespace tabulor {

// The reports of the Correlation/Regression analysis, each with its menu. method "Pearson"
// selects Pearson's r, any other text Spearman's.
void CorrelationDetail(Session& session, const DataSet& data, const StatTables& tables,
                       CorrelationState& state, std::int16_t x, std::int16_t y,
                       std::string_view method);
void CorrelationOneToAll(Session& session, const DataSet& data, CorrelationState& state,
                         std::int16_t x, std::string_view method);
void CorrelationAllToAll(Session& session, const DataSet& data, CorrelationState& state,
                         std::string_view method);

// The same reports without a screen: what Print sends, the notes row 3 shows at Print, and the
// figures ("correlation", "one_to_all", "all_to_all"), each as parts asks, or the refusal. The
// detail report prints
// one page per X in predictions, in order, each with its prediction as Predict shows it; none
// prints the page without a prediction. A prediction is a number as the field of Predict takes
// it; without a regression line any prediction is refused.
ReportResult CorrelationDetailReport(const DataSet& data, const StatTables& tables, std::int16_t x,
                                     std::int16_t y, std::string_view method,
                                     const std::vector<std::string>& predictions,
                                     ReportParts parts = {});
ReportResult CorrelationOneToAllReport(const DataSet& data, std::int16_t x, std::string_view method,
                                       ReportParts parts = {});
ReportResult CorrelationAllToAllReport(const DataSet& data, std::string_view method,
                                       ReportParts parts = {});

}  // namespace tabulor
