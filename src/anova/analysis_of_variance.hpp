#pragma once

#include <cstdint>

#include "anova/group_table.hpp"
#include "records/data_set.hpp"
#include "report/report_result.hpp"
#include "shell/session.hpp"
#include "tables/stat_tables.hpp"

namespace tabulor {

// Dependent v over the groups of independent g, with its menu; the records keep their order.
void AnalysisOfVariance(Session& session, const DataSet& data, const StatTables& tables,
                        AnovaState& anova, std::int16_t g, std::int16_t v);

// What Print sends from the summary, or with groupDetail from the group detail, with the notes
// and the figures ("anova"), each as parts asks; or the refusal.
ReportResult AnalysisOfVarianceReport(const DataSet& data, const StatTables& tables, std::int16_t g,
                                      std::int16_t v, bool groupDetail, ReportParts parts = {});

}  // namespace tabulor
