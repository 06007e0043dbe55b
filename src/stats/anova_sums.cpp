#include "stats/anova_sums.hpp"

#include <cassert>
#include <cmath>
#include <limits>

#include "stats/statistics_library.hpp"

namespace tabulor {

namespace {

// Groups of equal values can leave a within sum of squares of rounding dust (a mean of 0.1,
// 0.1, 0.1 is not exactly 0.1), which would make F absurdly large. Variation that small is
// below what double precision resolves in values of that size, so it counts as none.
bool NoVariationWithin(std::span<const GroupFigures> groups, double SSW) {
  double sumOfSquares = 0;  // the squares of all values about 0
  for (const GroupFigures& g : groups)
    sumOfSquares += g.size * g.mean * g.mean + g.deviations;
  const double resolution = 64 * std::numeric_limits<double>::epsilon();
  // An overflowed scale would make any variation look like none.
  if (!std::isfinite(sumOfSquares)) return SSW == 0;
  return SSW <= resolution * resolution * sumOfSquares;
}

}  // namespace

GroupFigures GroupStatistics(std::span<const double> values) {
  assert(!values.empty());
  GroupFigures g;
  for (double x : values) {
    ++g.size;
    g.sum += x;
  }
  g.mean = g.sum / g.size;
  g.standardDeviation = StdDevOfRange(values, g.mean);
  for (double x : values) {
    double d = x - g.mean;
    g.deviations += d * d;
  }
  g.standardError =
      g.standardDeviation / static_cast<double>(std::sqrt(static_cast<float>(g.size)));
  return g;
}

AnovaFigures AnovaSumsOfSquares(std::span<const GroupFigures> groups, double grandMean) {
  AnovaFigures f;
  for (const GroupFigures& g : groups) {
    double d = g.mean - grandMean;
    f.SSB += g.size * d * d;
    f.SSW += g.deviations;
    f.dfW = static_cast<std::int16_t>(f.dfW + g.size - 1);
  }
  f.dfB = static_cast<std::int16_t>(groups.size() - 1);
  f.sumsOverflow = !std::isfinite(f.SSB) || !std::isfinite(f.SSW);
  if (f.dfB > 0 && std::isfinite(f.SSB)) f.MSB = f.SSB / static_cast<double>(f.dfB);
  if (f.dfW > 0 && std::isfinite(f.SSW)) f.MSW = f.SSW / static_cast<double>(f.dfW);
  // Without variation within the groups the ratio is unbounded (or 0/0): no F to judge.
  if (f.MSB && f.MSW && !NoVariationWithin(groups, f.SSW)) f.F = *f.MSB / *f.MSW;
  return f;
}

}  // namespace tabulor
