#pragma once

#include <cstdint>

#include "crosstab/crosstab_state.hpp"
#include "records/data_set.hpp"
#include "report/report_result.hpp"
#include "shell/session.hpp"
#include "tables/stat_tables.hpp"
#include "text/printout.hpp"

namespace tabulor {

// The Crosstab analysis of x (columns) against y (rows), with its menu; the records keep their
// order.
void CrossTabulation(Session& session, const DataSet& data, const StatTables& tables,
                     CrosstabState& state, std::int16_t x, std::int16_t y);
// The crosstab's printout on the printer, with the Retry/Abort question when its first line
// finds the printer not ready.
void PrintCrosstab(Session& session, const Printout& printout);

// What the crosstab's Print sends (wide: the 132-column form whatever the number of X
// categories), with the figures ("crosstab"), each as parts asks; or the refusal.
ReportResult CrossTabulationReport(const DataSet& data, const StatTables& tables, std::int16_t x,
                                   std::int16_t y, bool wide, ReportParts parts = {});

}  // namespace tabulor
