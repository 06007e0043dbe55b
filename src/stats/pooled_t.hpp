#pragma once

#include <cstdint>
#include <optional>

namespace tabulor {

struct PooledTFigures {
  std::optional<double> t;         // empty without d.f. or without pooled variance
  std::optional<std::int16_t> df;  // empty when each group has one record
};

// Student's t for the difference of two means with pooled variance; sX and sY are the groups'
// sums of squared deviations. nx and ny are at least 1.
PooledTFigures PooledT(double meanX, double meanY, double sX, double sY, std::int16_t nx,
                       std::int16_t ny);

}  // namespace tabulor
