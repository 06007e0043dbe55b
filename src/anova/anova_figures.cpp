#include "anova/anova_figures.hpp"

#include <cmath>
#include <limits>

namespace tabulor {

namespace {

// Groups of equal values can leave a within sum of squares of rounding dust (a mean of 0.1,
// 0.1, 0.1 is not exactly 0.1), which would make F absurdly large. Variation that small is
// below what double precision resolves in values of that size, so it counts as none.
bool NoVariationWithin(const GroupTable& groups, double SSW) {
  double sumOfSquares = 0;  // the squares of all values about 0
  for (std::int16_t i = 1; i <= groups.NumberOfGroups; ++i) {
    sumOfSquares +=
        groups.GroupSize[i] * groups.GroupMean[i] * groups.GroupMean[i] + groups.GroupDeviations[i];
  }
  const double resolution = 64 * std::numeric_limits<double>::epsilon();
  // An overflowed scale would make any variation look like none.
  if (!std::isfinite(sumOfSquares)) return SSW == 0;
  return SSW <= resolution * resolution * sumOfSquares;
}

}  // namespace

AnovaFigures AnovaSumsOfSquares(const GroupTable& groups, double grandMean) {
  AnovaFigures f;
  for (std::int16_t i = 1; i <= groups.NumberOfGroups; ++i) {
    double d = groups.GroupMean[i] - grandMean;
    f.SSB += groups.GroupSize[i] * d * d;
    f.SSW += groups.GroupDeviations[i];
    f.dfW = static_cast<std::int16_t>(f.dfW + groups.GroupSize[i] - 1);
  }
  f.dfB = static_cast<std::int16_t>(groups.NumberOfGroups - 1);
  f.sumsOverflow = !std::isfinite(f.SSB) || !std::isfinite(f.SSW);
  if (f.dfB > 0 && std::isfinite(f.SSB)) f.MSB = f.SSB / static_cast<double>(f.dfB);
  if (f.dfW > 0 && std::isfinite(f.SSW)) f.MSW = f.SSW / static_cast<double>(f.dfW);
  // Without variation within the groups the ratio is unbounded (or 0/0): no F to judge.
  if (f.MSB && f.MSW && !NoVariationWithin(groups, f.SSW)) f.F = *f.MSB / *f.MSW;
  return f;
}

}  // namespace tabulor
