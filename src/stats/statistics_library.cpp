#include "stats/statistics_library.hpp"

#include <cassert>
#include <cmath>

namespace tabulor {

SumAndSquaresResult SumAndSquares(std::span<const double> values) {
  SumAndSquaresResult result;
  for (double x : values) {
    result.sum += x;
    result.sumOfSquares += x * x;
  }
  return result;
}

double MeanOfRecords(double sum, std::size_t recordCount) {
  assert(recordCount > 0);
  return sum / static_cast<double>(recordCount);
}

double StdDevOfRange(std::span<const double> stretch, double mean) {
  double s = 0;
  for (double x : stretch) {
    double deviation = x - mean;
    s += deviation * deviation;
  }
  // One value has no spread; an empty stretch gives 0 too, never the -0 that 0 / -1 would leave.
  if (stretch.size() <= 1) return 0;
  return std::sqrt(s / static_cast<double>(stretch.size() - 1));
}

ProductSums SumsOfProducts(std::span<const double> x, std::span<const double> y, double meanX,
                           double meanY) {
  assert(x.size() == y.size());
  ProductSums sums;
  for (std::size_t i = 0; i < x.size(); ++i) {
    double xValue = x[i];
    double yValue = y[i];
    sums.crossProducts += (xValue - meanX) * (yValue - meanY);
    sums.squaredDifferences += (xValue - yValue) * (xValue - yValue);
    sums.squaresX += (xValue - meanX) * (xValue - meanX);
    sums.squaresY += (yValue - meanY) * (yValue - meanY);
  }
  return sums;
}

LowHigh LowestAndHighest(std::span<const double> values) {
  LowHigh result;
  // Starting from the first value rather than the fixed bounds alone keeps values beyond them
  // (1E11, -2E9) from leaving a bound in place.
  if (!values.empty()) result.lowest = result.highest = values.front();
  for (double x : values) {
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
