#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tabulor {

// One group of a one-way analysis of variance, as its group table entry holds it.
struct GroupFigures {
  std::int16_t size = 0;
  double sum = 0;
  double mean = 0;
  double deviations = 0;  // sum of (value - mean)^2
  double standardDeviation = 0;
  double standardError = 0;
  double sumError = 0;  // what the rounding of each addition left out of sum
};

// The figures of one group's values (at least one), summed in the order given. A spread no
// larger than rounding dust (IsRoundingDust) is none: deviations, standard deviation and error 0.
GroupFigures GroupStatistics(std::span<const double> values);

// The sums of squares, degrees of freedom, mean squares and F ratio of a one-way analysis of
// variance. A figure whose divisor is zero has no value: MSB with one group, MSW with every
// group of one record, F then or when there is no variation within the groups (SSW = 0). Values
// written with large exponents can overflow a sum of squares; it then has no value either, nor what
// is divided from it.
struct AnovaFigures {
  double SSB = 0;
  double SSW = 0;
  std::int16_t dfB = 0;
  std::int16_t dfW = 0;
  std::optional<double> MSB;
  std::optional<double> MSW;
  std::optional<double> F;
  bool sumsOverflow = false;  // SSB or SSW is not finite
  // A sum or mean square that is not 0 is too small for a double: its double is 0 or lost
  // digits, while F, formed on the values scaled up, keeps its value.
  bool sumsUnderflow = false;
};

// The figures of groups of values, each group in the order of the group table (largest mean
// first, the order the sums run in), with all values in record order for the grand mean: the
// written formula, except for values so small (below 2^-450) that their squares vanish, whose
// sums are taken on the values times a power of two and scaled back, so that F keeps its value.
AnovaFigures AnovaSumsOfSquares(std::span<const std::vector<double>> groups,
                                std::span<const double> all);
// The same with the between-groups sum taken from group means and a grand mean corrected by the
// rounding errors of their sums: right also where the means differ by less than the rounding of
// values far larger than that difference (1E150 and 1 in one group), where the written formula
// keeps no digit. On other data the two agree to their last digits or nearly.
AnovaFigures CorrectedAnovaSums(std::span<const std::vector<double>> groups,
                                std::span<const double> all);

}  // namespace tabulor
