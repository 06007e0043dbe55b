#include "stats/rounding_dust.hpp"

#include <algorithm>
#include <cmath>

namespace tabulor {

double RoundingDustBound(std::size_t n, double largest) {
  // Scaled down first, so that the bound of the largest doubles does not overflow.
  return static_cast<double>(n) * std::ldexp(std::fabs(largest), -48);
}

bool IsRoundingDust(double spread, std::size_t n, double largest) {
  return std::isfinite(spread) && std::fabs(spread) <= RoundingDustBound(n, largest);
}

double LargestMagnitude(std::span<const double> values) {
  double largest = 0;
  for (double x : values)
    largest = std::max(largest, std::fabs(x));
  return largest;
}

}  // namespace tabulor
