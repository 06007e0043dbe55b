#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tabulor {

// One group of a one-way analysis of variance, as its group table entry holds it.
struct GroupFigures {
  std::int16_t size = 0;
  double sum = 0;
  double mean = 0;
  double deviations = 0;  // sum of (value - mean)^2
  double standardDeviation = 0;
  double standardError = 0;
};

// The figures of one group's values (at least one), summed in the order given.
GroupFigures GroupStatistics(std::span<const double> values);

// The sums of squares, degrees of freedom, mean squares and F ratio of a one-way analysis of
// variance. A figure whose divisor is zero has no value: MSB with one group, MSW with every
// group of one record, F then or when there is no variation within the groups. Values written
// with large exponents can overflow a sum of squares; it then has no value either, nor what is
// divided from it.
struct AnovaFigures {
  double SSB = 0;
  double SSW = 0;
  std::int16_t dfB = 0;
  std::int16_t dfW = 0;
  std::optional<double> MSB;
  std::optional<double> MSW;
  std::optional<double> F;
  bool sumsOverflow = false;  // SSB or SSW is not finite
};

// The sums over the groups in the order given (the group table's, largest mean first).
AnovaFigures AnovaSumsOfSquares(std::span<const GroupFigures> groups, double grandMean);

}  // namespace tabulor
