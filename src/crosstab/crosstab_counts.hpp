#pragma once

#include <cstdint>

#include "crosstab/crosstab_figures.hpp"
#include "records/data_set.hpp"

namespace tabulor {

// Counts the records of every pair of categories already in figures.CrossXLabel and
// CrossYLabel, and fills the totals, the expected counts, the d.f. and the chi-square. A record
// belongs to the category of its field text (padded to kGroupLabelWidth), or for a Numeric
// variable to the category of its number.
void CountCrosstab(CrosstabFigures& figures, const DataSet& data, std::int16_t x, std::int16_t y);

}  // namespace tabulor
