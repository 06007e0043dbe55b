#include "stats/unexplained_variation.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>

#include "stats/rounding_dust.hpp"

namespace tabulor {

// Where the processor has a fused multiply-add, the residuals use it as one instruction rather
// than a call of the library's fma, which the lists make twice for every value of every pair;
// both round once, so every digit is the same.
__attribute__((target_clones("fma", "default"))) double UnexplainedFraction(
    std::span<const double> x, std::span<const double> y, double meanX, double meanY, double sxy,
    double sxx, double syy) {
  assert(x.size() == y.size() && !x.empty() && sxx > 0 && syy > 0);
  const std::size_t n = x.size();
  const double slope = sxy / sxx;
  auto residual = [&](std::size_t i) { return std::fma(-slope, x[i] - meanX, y[i] - meanY); };
  // The residuals of the exact line sum to 0. Taken about their own mean, an error in the means
  // shifts them all alike and drops out; an error in the slope changes their squares only by
  // its own square times Sxx.
  double sum = 0;
  double largest = 0;  // the magnitudes the residuals are rounded at
  for (std::size_t i = 0; i < n; ++i) {
    sum += residual(i);
    largest = std::max({largest, std::fabs(y[i]), std::fabs(slope * x[i])});
  }
  const double mean = sum / static_cast<double>(n);
  double squares = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double e = residual(i) - mean;
    squares += e * e;
  }
  if (IsRoundingDust(std::sqrt(squares / static_cast<double>(n)), n, largest)) return 0;
  return std::min(1.0, squares / syy);
}

}  // namespace tabulor
