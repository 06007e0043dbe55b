#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "distribution/stretch_figures.hpp"
#include "records/data_set.hpp"
#include "records/missing_values.hpp"
#include "stats/histogram.hpp"
#include "stats/variable_statistics.hpp"

namespace tabulor {

// The figures of the single distribution of a variable over all records.
struct SingleFigures {
  std::string refusal;       // why there is no report (the reason after "Error -- "); or empty
  std::string variableName;  // as stored, centred in its width
  std::int16_t n = 0;        // the numbers of the variable
  RecordsLeftOut leftOut;    // its fields that are blank or not a number, and rows outside
  VariableSummary summary;   // the value picture follows its highest, lowest and range
  StretchFigures statistics;
  std::optional<double> variance;      // empty beyond double range
  std::optional<double> sum;           // the same; 0 where it is rounding noise
  std::optional<Histogram> histogram;  // none where the range is beyond double range
};

// Reads the records without moving one; a field that is not a number is left out, and the
// numbers of a Text variable are ordered by value.
SingleFigures SingleDistributionFigures(const DataSet& data, std::int16_t v);

}  // namespace tabulor
