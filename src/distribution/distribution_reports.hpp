#pragma once

#include <cstdint>
#include <string_view>

#include "records/data_set.hpp"
#include "report/report_result.hpp"
#include "shell/session.hpp"
#include "tables/stat_tables.hpp"

namespace tabulor {

// The single distribution of v over all records.
void SingleDistribution(Session& session, const DataSet& data, std::int16_t v);
// Dependent v in the groups whose independent g reads xValue and yValue (blanks removed, upper
// case), with the pooled t test.
void PairedDistribution(Session& session, const DataSet& data, const StatTables& tables,
                        std::int16_t g, std::int16_t v, std::string_view xValue,
                        std::string_view yValue);

// The same reports for `tabulor report`, with no screen: the refusal, or what the report's
// Print sends, the note row 3 shows and the figures ("single", "paired"), each as parts asks.
ReportResult SingleDistributionReport(const DataSet& data, std::int16_t v, ReportParts parts = {});
ReportResult PairedDistributionReport(const DataSet& data, const StatTables& tables, std::int16_t g,
                                      std::int16_t v, std::string_view xValue,
                                      std::string_view yValue, ReportParts parts = {});

}  // namespace tabulor
