#pragma once

#include <cstdint>

#include "dataset/data_set.hpp"

namespace tabulor {

// Accumulations over the values of one variable, read afresh from the record texts each time.

struct SumAndSquaresResult {
  double sum = 0;
  double sumOfSquares = 0;
};
SumAndSquaresResult SumAndSquares(const DataSet& data, std::int16_t v);
// sum / RecordCount. Callers refuse an empty data set before they get here.
double MeanOfRecords(const DataSet& data, double sum);
// Sample standard deviation of rows first..last about mean; 0 for a single row.
double StdDevOfRange(const DataSet& data, std::int16_t v, std::int16_t first, std::int16_t last,
                     double mean);

struct ProductSums {
  double crossProducts = 0;       // (x - meanX)(y - meanY)
  double squaredDifferences = 0;  // (x - y)^2
  double squaresX = 0;            // (x - meanX)^2
  double squaresY = 0;            // (y - meanY)^2
};
ProductSums SumsOfProducts(const DataSet& data, std::int16_t x, std::int16_t y, double meanX,
                           double meanY);

struct LowHigh {
  double lowest = 9999999999.0;
  double highest = -999999999.0;
};
LowHigh LowestAndHighest(const DataSet& data, std::int16_t v);

struct Bounds {
  double lower = 0;
  double upper = 0;
};
Bounds IntervalBounds(double factor, double error, double centre);

}  // namespace tabulor
