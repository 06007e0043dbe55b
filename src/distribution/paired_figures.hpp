#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "distribution/pooled_t_probability.hpp"
#include "distribution/stretch_figures.hpp"
#include "records/data_set.hpp"
#include "records/missing_values.hpp"
#include "stats/histogram.hpp"
#include "stats/variable_statistics.hpp"
#include "tables/stat_tables.hpp"

namespace tabulor {

// One group of the paired report: the records whose independent variable reads its value.
struct PairedGroup {
  std::string value;         // as given: blanks removed, upper case
  std::int16_t n = 0;        // the numbers of the dependent variable in the group
  std::int16_t leftOut = 0;  // the group's dependent fields that are blank or not a number
  VariableSummary summary;   // the value picture follows its highest, lowest and range
  StretchFigures statistics;
};

// The figures of dependent v in the groups x and y of independent g.
struct PairedFigures {
  std::string refusal;        // why there is no report (the reason after "Error -- "); or empty
  std::string dependentName;  // as stored, centred in its width
  std::string independentName;
  RecordsLeftOut leftOut;  // the dependent fields left out in both groups, and rows outside
  PairedGroup x;
  PairedGroup y;
  std::optional<PairedHistogram> histogram;  // none where either range is beyond double range
  PooledTTestResult test;
};

// The groups are the first runs of xValue and yValue in the records ordered by g, as the sort
// would leave them; the records themselves are not moved. A record whose g field is blank is in
// neither group, unless xValue or yValue is empty, which names such records; a dependent field
// that is not a number is left out of its group.
PairedFigures PairedDistributionFigures(const DataSet& data, const StatTables& tables,
                                        std::int16_t g, std::int16_t v, std::string_view xValue,
                                        std::string_view yValue);

}  // namespace tabulor
