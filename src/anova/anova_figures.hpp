#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "anova/group_table.hpp"
#include "records/data_set.hpp"
#include "stats/anova_sums.hpp"
#include "tables/stat_tables.hpp"

namespace tabulor {

// Everything the analysis of variance shows, computed without a screen.
struct AnalysisOfVarianceFigures {
  // Why the analysis cannot run, as its notice says it after "Error -- "; empty when it ran.
  std::string refusal;
  // The refusal of an eleventh group, whose notice also clears the prompt row.
  bool tooManyGroups = false;

  std::string independent;  // the names as stored
  std::string dependent;
  std::int16_t n = 0;  // the records
  double grandMean = 0;
  AnovaFigures sums;
  std::string significance;                             // the F test's text; empty when F is blank
  double p = std::numeric_limits<double>::quiet_NaN();  // the exact P(F' >= F); NaN without F
  GroupTable groups;
  std::string note;  // why figures are blank; empty when none is
};

// Dependent v over the groups of independent g. The records are not moved: the groups are found
// on a copy ordered by g.
AnalysisOfVarianceFigures AnalysisOfVarianceFiguresOf(const DataSet& data, const StatTables& tables,
                                                      std::int16_t g, std::int16_t v);

}  // namespace tabulor
