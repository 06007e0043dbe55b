#pragma once

#include <cstdint>
#include <optional>

#include "anova/group_table.hpp"

namespace tabulor {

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

AnovaFigures AnovaSumsOfSquares(const GroupTable& groups, double grandMean);

}  // namespace tabulor
