#pragma once

#include <cstdint>
#include <optional>

#include "stats/variable_statistics.hpp"

namespace tabulor {

struct PooledTFigures {
  std::optional<double> t;         // empty without d.f. or without pooled variance
  std::optional<std::int16_t> df;  // empty when each group has one record
};

// Student's t for the difference of two means with pooled variance; sX and sY are the groups'
// sums of squared deviations. nx and ny are at least 1.
PooledTFigures PooledT(double meanX, double meanY, double sX, double sY, std::int16_t nx,
                       std::int16_t ny);

// The means and squared deviations of two stretches as PooledT takes them: as they are, or, when
// either stretch needed its squares scaled, both on the scale of the larger magnitude (t does
// not change with the scale; the unscaled sums would overflow or vanish).
struct PooledTInputs {
  double meanX = 0;
  double meanY = 0;
  double sX = 0;
  double sY = 0;
};
PooledTInputs PooledTInputsOf(const VariableSummary& x, const VariableSummary& y);

}  // namespace tabulor
