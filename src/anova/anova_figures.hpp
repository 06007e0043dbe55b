#pragma once

#include <cstdint>
#include <optional>

#include "anova/group_table.hpp"

namespace tabulor {

// The sums of squares, degrees of freedom, mean squares and F ratio of a one-way analysis of
// variance. A figure whose divisor is zero has no value: MSB with one group, MSW with every
// group of one record, F then or when there is no variation within the groups.
struct AnovaFigures {
  double SSB = 0;
  double SSW = 0;
  std::int16_t dfB = 0;
  std::int16_t dfW = 0;
  std::optional<double> MSB;
  std::optional<double> MSW;
  std::optional<double> F;
};

AnovaFigures AnovaSumsOfSquares(const GroupTable& groups, double grandMean);

}  // namespace tabulor
