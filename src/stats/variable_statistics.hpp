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

  // Values whose squares leave double range (largest magnitude above 2^500 or below 2^-450)
  // have their deviations summed on the values times 2^-scale, a power of two that brings the
  // largest magnitude into [0.5, 1): squaredDeviations = scaledSquaredDeviations * 2^(2 scale),
  // and the standard deviation is computed on that scale too. scale is the exponent of the
  // largest magnitude either way; scaled says whether the scaled sums were needed.
  int scale = 0;
  bool scaled = false;
  double scaledSquaredDeviations = 0;

  // Figures whose exact value lies beyond double range (too large, or too small to hold its
  // digits): their doubles are infinite or lost, and the reports show them blank.
  bool sumOutOfRange = false;
  bool varianceOutOfRange = false;
  bool rangeOutOfRange = false;
};

// Statistics of a stretch of at least one value (callers refuse empty stretches), given in
// ascending order, for a String variable too (OrderedNumbersOf). That order decides the median,
// the mode, the lowest and the highest value, and the sums run through the values in it. A
// spread no larger than rounding dust (IsRoundingDust) is none: squared deviations, variance,
// standard deviation and error are then 0.
VariableSummary VariableStatistics(std::span<const double> ordered);

}  // namespace tabulor
