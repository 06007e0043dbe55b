#include "stats/pooled_t.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace tabulor {

PooledTFigures PooledT(double meanX, double meanY, double sX, double sY, std::int16_t nx,
                       std::int16_t ny) {
  assert(nx >= 1 && ny >= 1);
  PooledTFigures result;
  double d = meanX - meanY;
  // Not a 16-bit product: when x and y name the same group of more than 181 records it would
  // overflow (200 * 200), and the quotient would be nonsense.
  int product = nx * ny;
  auto q = static_cast<double>(static_cast<float>(nx + ny) / static_cast<float>(product));
  auto df = static_cast<std::int16_t>(nx + ny - 2);
  // One record in each group leaves no degrees of freedom: no pooled variance, no t.
  if (df == 0) return result;
  result.df = df;
  double pooled = (sX + sY) * q / df;
  // Every value equal within both groups: the spread is 0 and t is undefined.
  if (pooled <= 0) return result;
  result.t = d / std::sqrt(pooled);
  return result;
}

PooledTInputs PooledTInputsOf(const VariableSummary& x, const VariableSummary& y) {
  if (!x.scaled && !y.scaled) return {x.mean, y.mean, x.squaredDeviations, y.squaredDeviations};
  const int scale = std::max(x.scale, y.scale);
  auto squares = [scale](const VariableSummary& s) {
    return s.scaled ? std::ldexp(s.scaledSquaredDeviations, 2 * (s.scale - scale))
                    : std::ldexp(s.squaredDeviations, -2 * scale);
  };
  return {std::ldexp(x.mean, -scale), std::ldexp(y.mean, -scale), squares(x), squares(y)};
}

}  // namespace tabulor
