#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "crosstab/crosstab_state.hpp"
#include "records/data_set.hpp"

namespace tabulor {

struct CrosstabFigures {
  std::int16_t df = 0;
  double chiSquare = 0;
};

// Counts the records of every pair of categories already in state.CrossXLabel and CrossYLabel,
// fills the totals and the expected counts, and returns the d.f. and the chi-square. A record
// belongs to the category of its field text (padded to 10), or for a Numeric variable to the
// category of its number.
CrosstabFigures CountCrosstab(CrosstabState& state, const DataSet& data, std::int16_t x,
                              std::int16_t y);

}  // namespace tabulor
