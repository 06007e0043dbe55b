#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "records/data_set.hpp"
#include "records/group_runs.hpp"
#include "stats/contingency_table.hpp"
#include "tables/stat_tables.hpp"

namespace tabulor {

static_assert(kMaxCategories == kMaxGroups, "a crosstab category is a group of its variable");

// One cross tabulation, computed without a screen. Counts are [Y category a][X category b],
// categories numbered from 1.
struct CrosstabFigures {
  // Why it cannot run, as its notice says it after "Error -- "; empty when it ran.
  std::string refusal;

  std::string xName;  // the names as stored
  std::string yName;
  std::array<std::string, kMaxGroups + 1> CrossXLabel;  // padded to kGroupLabelWidth
  std::array<std::string, kMaxGroups + 1> CrossYLabel;
  std::int16_t CrossXCount = 0;
  std::int16_t CrossYCount = 0;
  CountTable CrossObserved{};
  ExpectedTable CrossExpected{};
  std::array<std::int16_t, kMaxGroups + 1> CrossRowTotal{};
  std::array<std::int16_t, kMaxGroups + 1> CrossColumnTotal{};
  std::int16_t CrossGrandTotal = 0;
  std::int16_t CrossDf = 0;
  double ChiSquare = 0;
  std::string CrossPText;                               // whole, as the printout has it
  double p = std::numeric_limits<double>::quiet_NaN();  // exact P(X >= ChiSquare); NaN without d.f.
};

// X (columns) against Y (rows). The records are not moved: the categories are found on a copy,
// ordered by X and then by Y.
CrosstabFigures CrosstabFiguresOf(const DataSet& data, const StatTables& tables, std::int16_t x,
                                  std::int16_t y);

}  // namespace tabulor
