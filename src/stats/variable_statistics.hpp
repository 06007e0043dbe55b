#pragma once

#include <span>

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

// Statistics of a stretch of at least one value (callers refuse empty stretches), given in the
// order of the variable's sort key: ascending numbers for a Numeric variable, text order for a
// String one. That order decides the median, the mode, the lowest and the highest value, and
// the sums run through the values in it.
VariableSummary VariableStatistics(std::span<const double> ordered);

}  // namespace tabulor
