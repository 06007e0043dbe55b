#pragma once

#include <cstddef>
#include <span>

namespace tabulor {

// Accumulations over the values of one variable, in the order the records hold them.

struct SumAndSquaresResult {
  double sum = 0;
  double sumOfSquares = 0;
};
SumAndSquaresResult SumAndSquares(std::span<const double> values);
// sum / recordCount: the divisor is the whole record count, whatever the sum covers. Callers
// refuse an empty data set before they get here.
double MeanOfRecords(double sum, std::size_t recordCount);
// Sample standard deviation of a stretch of values about mean; 0 for a single value.
double StdDevOfRange(std::span<const double> stretch, double mean);

struct ProductSums {
  double crossProducts = 0;       // (x - meanX)(y - meanY)
  double squaredDifferences = 0;  // (x - y)^2
  double squaresX = 0;            // (x - meanX)^2
  double squaresY = 0;            // (y - meanY)^2
};
// x and y hold the same number of values.
ProductSums SumsOfProducts(std::span<const double> x, std::span<const double> y, double meanX,
                           double meanY);

struct LowHigh {
  double lowest = 9999999999.0;
  double highest = -999999999.0;
};
LowHigh LowestAndHighest(std::span<const double> values);

struct Bounds {
  double lower = 0;
  double upper = 0;
};
Bounds IntervalBounds(double factor, double error, double centre);

}  // namespace tabulor
