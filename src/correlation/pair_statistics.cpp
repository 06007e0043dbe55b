#include "correlation/pair_statistics.hpp"

#include <cassert>
#include <cmath>

#include "dataset/field_access.hpp"
#include "stats/statistics_library.hpp"

namespace tabulor {

namespace {

// r, the slope and the intercept from the means, deviations, sums and extremes in s.
void CoefficientAndLine(PairStatistics& s, std::int16_t n, bool pearson) {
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

// SumAndSquares and MeanOfRecords, StdDevOfRange over rows 1 to count, LowestAndHighest.
struct OneVariable {
  double mean = 0;
  double sd = 0;
  double lowest = 0;
  double highest = 0;
};

OneVariable StatisticsOfValues(const VariableValues& x) {
  OneVariable one;
  double sum = 0;
  for (std::int16_t r = 1; r <= x.count; ++r)
    sum += x.value[r];
  one.mean = sum / static_cast<double>(x.count);

  double s = 0;
  for (std::int16_t r = 1; r <= x.count; ++r) {
    double deviation = x.value[r] - one.mean;
    s += deviation * deviation;
  }
  one.sd = x.count - 1 <= 0 ? 0 : std::sqrt(s / static_cast<double>(x.count - 1));

  LowHigh range;
  if (x.count >= 1) range.lowest = range.highest = x.value[1];
  for (std::int16_t r = 1; r <= x.count; ++r) {
    if (x.value[r] < range.lowest) range.lowest = x.value[r];
    if (x.value[r] > range.highest) range.highest = x.value[r];
  }
  one.lowest = range.lowest;
  one.highest = range.highest;
  return one;
}

}  // namespace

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

  CoefficientAndLine(s, n, pearson);
  return s;
}

VariableValues ReadVariableValues(const DataSet& data, std::int16_t v) {
  VariableValues values;
  values.count = data.RecordCount;
  for (std::int16_t r = 1; r <= values.count; ++r)
    values.value[r] = FieldValue(data, v, r);
  return values;
}

PairStatistics StatisticsOfPair(const VariableValues& x, const VariableValues& y, bool pearson) {
  assert(x.count == y.count && x.count >= 2);
  PairStatistics s;
  const OneVariable ofX = StatisticsOfValues(x);
  const OneVariable ofY = StatisticsOfValues(y);
  s.MeanX = ofX.mean;
  s.MeanY = ofY.mean;
  s.SdX = ofX.sd;
  s.SdY = ofY.sd;
  s.MinX = ofX.lowest;
  s.MaxX = ofX.highest;
  s.MinY = ofY.lowest;
  s.MaxY = ofY.highest;

  for (std::int16_t r = 1; r <= x.count; ++r) {
    double xValue = x.value[r];
    double yValue = y.value[r];
    s.Sxy += (xValue - s.MeanX) * (yValue - s.MeanY);
    s.D2 += (xValue - yValue) * (xValue - yValue);
    s.Sxx += (xValue - s.MeanX) * (xValue - s.MeanX);
    s.Syy += (yValue - s.MeanY) * (yValue - s.MeanY);
  }

  CoefficientAndLine(s, x.count, pearson);
  return s;
}

}  // namespace tabulor
