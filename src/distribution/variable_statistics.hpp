#pragma once

#include <cstdint>

#include "dataset/data_set.hpp"

namespace tabulor {

// The descriptive statistics of one variable over a stretch of rows.
struct VariableSummary {
  double sum = 0;
  double squaredDeviations = 0;  // sum of (value - mean)^2; the pooled t test needs it
  double mean = 0;
  double median = 0;
  double mode = 0;  // average of the values sharing the highest count; 0 when none repeats
  double variance = 0;
  double standardDeviation = 0;
  double standardError = 0;
  double highest = 0;
  double lowest = 0;
  double range = 0;
};

// Statistics of v over rows f..f+n-1, n >= 1 (callers refuse empty stretches). Leaves the
// stretch sorted ascending by v; the caller restores the record order.
VariableSummary VariableStatistics(DataSet& data, std::int16_t v, std::int16_t f, std::int16_t n);

}  // namespace tabulor
