#pragma once

#include <cstdint>

#include "crosstab/crosstab_state.hpp"
#include "records/data_set.hpp"
#include "shell/session.hpp"
#include "tables/stat_tables.hpp"

namespace tabulor {

// The Crosstab analysis of x (columns) against y (rows), with its menu; the records keep their
// order on every way out.
void CrossTabulation(Session& session, DataSet& data, const StatTables& tables,
                     CrosstabState& state, std::int16_t x, std::int16_t y);
// The whole table of the last cross tabulation on the printer.
void PrintCrosstab(Session& session, const DataSet& data, const CrosstabState& state,
                   std::int16_t x, std::int16_t y, std::int16_t df, double chiSquare);

}  // namespace tabulor
