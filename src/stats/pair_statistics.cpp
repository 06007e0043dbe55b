#include "stats/pair_statistics.hpp"

#include <cassert>
#include <cmath>
#include <cstddef>

#include "stats/statistics_library.hpp"

namespace tabulor {

namespace {

// r, the slope and the intercept from the means, deviations, sums and extremes in s.
void CoefficientAndLine(PairStatistics& s, std::size_t n, bool pearson) {
  // A variable with one value has no correlation with anything, under either formula (as ranks
  // they would all be tied). Tested on the values themselves: the squared deviations of equal
  // values about their rounded mean need not come out exactly 0.
  if (s.MinX == s.MaxX || s.MinY == s.MaxY) return;
  // Values written with large exponents overflow the sums; an overflowed product would give 0.
  if (!std::isfinite(s.Sxx * s.Syy) || !std::isfinite(s.Sxy) || !std::isfinite(s.D2)) return;

  if (pearson) {
    s.r = s.Sxy / std::sqrt(s.Sxx * s.Syy);
  } else {
    // The values are taken as ranks as they stand; the count term is formed in single precision.
    float nf = static_cast<float>(n);
    float countTerm = nf * (nf * nf - 1.0f);
    s.r = 1 - 6 * s.D2 / static_cast<double>(countTerm);
  }
  s.rShown = std::isfinite(s.r);
  if (!s.rShown) return;

  s.Slope = s.r * s.SdY / s.SdX;
  s.Intercept = s.MeanY - s.Slope * s.MeanX;
  s.lineShown = std::isfinite(s.Slope) && std::isfinite(s.Intercept);
}

}  // namespace

PairStatistics StatisticsOfPair(std::span<const double> x, std::span<const double> y,
                                bool pearson) {
  assert(x.size() == y.size() && x.size() >= 2);
  PairStatistics s;
  const std::size_t n = x.size();

  s.MeanX = MeanOfRecords(SumAndSquares(x).sum, n);
  s.MeanY = MeanOfRecords(SumAndSquares(y).sum, n);
  s.SdX = StdDevOfRange(x, s.MeanX);
  s.SdY = StdDevOfRange(y, s.MeanY);

  ProductSums sums = SumsOfProducts(x, y, s.MeanX, s.MeanY);
  s.Sxy = sums.crossProducts;
  s.D2 = sums.squaredDifferences;
  s.Sxx = sums.squaresX;
  s.Syy = sums.squaresY;

  LowHigh xRange = LowestAndHighest(x);
  LowHigh yRange = LowestAndHighest(y);
  s.MinX = xRange.lowest;
  s.MaxX = xRange.highest;
  s.MinY = yRange.lowest;
  s.MaxY = yRange.highest;

  CoefficientAndLine(s, n, pearson);
  return s;
}

}  // namespace tabulor
