#include "distribution/pooled_t_test.hpp"

#include <cassert>
#include <cmath>
#include <limits>

#include "tables/t_probability.hpp"

namespace tabulor {

PooledTTestResult PooledTTest(StatTables& tables, double meanX, double meanY, double sX, double sY,
                              std::int16_t nx, std::int16_t ny) {
  assert(nx >= 1 && ny >= 1);
  PooledTTestResult result;
  double d = meanX - meanY;
  // With at most 200 records nx * ny is at most 100 * 100, well inside 16 bits.
  int product = nx * ny;
  assert(product <= std::numeric_limits<std::int16_t>::max());
  auto q = static_cast<double>(static_cast<float>(nx + ny) /
                               static_cast<float>(static_cast<std::int16_t>(product)));
  auto df = static_cast<std::int16_t>(nx + ny - 2);
  // One record in each group leaves no degrees of freedom: no pooled variance, no t.
  if (df == 0) return result;
  result.df = df;
  double pooled = (sX + sY) * q / df;
  // Every value equal within both groups: the spread is 0 and t is undefined.
  if (pooled <= 0) return result;
  result.t = d / std::sqrt(pooled);
  TProbabilityTexts texts = LookUpTProbability(tables, df, *result.t);
  result.oneTailText = texts.oneTail;
  result.twoTailText = texts.twoTail;
  return result;
}

}  // namespace tabulor
