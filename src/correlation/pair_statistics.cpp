#include "correlation/pair_statistics.hpp"

#include <cassert>
#include <cmath>

#include "distribution/statistics_library.hpp"

namespace tabulor {

bool IsPearson(std::string_view method) {
  return method == "Pearson";
}

PairStatistics StatisticsOfPair(const DataSet& data, std::int16_t x, std::int16_t y, bool pearson) {
  assert(data.RecordCount >= 2);
  PairStatistics s;
  const std::int16_t n = data.RecordCount;

  s.MeanX = MeanOfRecords(data, SumAndSquares(data, x).sum);
  s.MeanY = MeanOfRecords(data, SumAndSquares(data, y).sum);
  s.SdX = StdDevOfRange(data, x, 1, n, s.MeanX);
  s.SdY = StdDevOfRange(data, y, 1, n, s.MeanY);

  ProductSums sums = SumsOfProducts(data, x, y, s.MeanX, s.MeanY);
  s.Sxy = sums.crossProducts;
  s.D2 = sums.squaredDifferences;
  s.Sxx = sums.squaresX;
  s.Syy = sums.squaresY;

  LowHigh xRange = LowestAndHighest(data, x);
  LowHigh yRange = LowestAndHighest(data, y);
  s.MinX = xRange.lowest;
  s.MaxX = xRange.highest;
  s.MinY = yRange.lowest;
  s.MaxY = yRange.highest;

  // A variable with one value has no correlation with anything, under either formula (as ranks
  // they would all be tied). Tested on the values themselves: the squared deviations of equal
  // values about their rounded mean need not come out exactly 0.
  if (s.MinX == s.MaxX || s.MinY == s.MaxY) return s;
  // Values written with large exponents overflow the sums; an overflowed product would give 0.
  if (!std::isfinite(s.Sxx * s.Syy) || !std::isfinite(s.Sxy) || !std::isfinite(s.D2)) return s;

  if (pearson) {
    s.r = s.Sxy / std::sqrt(s.Sxx * s.Syy);
  } else {
    // The values are taken as ranks as they stand; the count term is formed in single precision.
    float nf = static_cast<float>(n);
    float countTerm = nf * (nf * nf - 1.0f);
    s.r = 1 - 6 * s.D2 / static_cast<double>(countTerm);
  }
  s.rShown = std::isfinite(s.r);
  if (!s.rShown) return s;

  s.Slope = s.r * s.SdY / s.SdX;
  s.Intercept = s.MeanY - s.Slope * s.MeanX;
  s.lineShown = std::isfinite(s.Slope) && std::isfinite(s.Intercept);
  return s;
}

}  // namespace tabulor
