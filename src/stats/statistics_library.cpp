#include "stats/statistics_library.hpp"

#include <cassert>
#include <cmath>

#include "dataset/field_access.hpp"

namespace tabulor {

SumAndSquaresResult SumAndSquares(const DataSet& data, std::int16_t v) {
  SumAndSquaresResult result;
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    double x = FieldValue(data, v, r);
    result.sum += x;
    result.sumOfSquares += x * x;
  }
  return result;
}

double MeanOfRecords(const DataSet& data, double sum) {
  assert(data.RecordCount > 0);
  return sum / static_cast<double>(data.RecordCount);
}

double StdDevOfRange(const DataSet& data, std::int16_t v, std::int16_t first, std::int16_t last,
                     double mean) {
  double s = 0;
  for (std::int16_t r = first; r <= last; ++r) {
    double deviation = FieldValue(data, v, r) - mean;
    s += deviation * deviation;
  }
  // One row has no spread; an empty stretch (first > last) gives 0 too, never the -0 that
  // 0 / (last - first) would leave.
  if (last - first <= 0) return 0;
  return std::sqrt(s / static_cast<double>(last - first));
}

ProductSums SumsOfProducts(const DataSet& data, std::int16_t x, std::int16_t y, double meanX,
                           double meanY) {
  ProductSums sums;
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    double xValue = FieldValue(data, x, r);
    double yValue = FieldValue(data, y, r);
    sums.crossProducts += (xValue - meanX) * (yValue - meanY);
    sums.squaredDifferences += (xValue - yValue) * (xValue - yValue);
    sums.squaresX += (xValue - meanX) * (xValue - meanX);
    sums.squaresY += (yValue - meanY) * (yValue - meanY);
  }
  return sums;
}

LowHigh LowestAndHighest(const DataSet& data, std::int16_t v) {
  LowHigh result;
  // Starting from the first value rather than the fixed bounds alone keeps values beyond them
  // (1E11, -2E9) from leaving a bound in place.
  if (data.RecordCount >= 1) result.lowest = result.highest = FieldValue(data, v, 1);
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    double x = FieldValue(data, v, r);
    if (x < result.lowest) result.lowest = x;
    if (x > result.highest) result.highest = x;
  }
  return result;
}

Bounds IntervalBounds(double factor, double error, double centre) {
  double d = factor * error;
  return {centre - d, centre + d};
}

}  // namespace tabulor
