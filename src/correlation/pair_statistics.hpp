#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "dataset/data_set.hpp"

namespace tabulor {

// The method text "Pearson" selects Pearson's r; any other text the rank-difference formula.
bool IsPearson(std::string_view method);

// The statistics of one pair of variables over records 1 to RecordCount, shared by the detail
// report and both lists.
struct PairStatistics {
  double MeanX = 0, MeanY = 0, SdX = 0, SdY = 0;
  double Sxy = 0, D2 = 0, Sxx = 0, Syy = 0;
  double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
  double r = 0;
  double Slope = 0, Intercept = 0;
  bool rShown = false;     // false when a variable holds one value in every record
  bool lineShown = false;  // false as well when the line comes out too large to hold
};

// Needs at least two records; callers refuse fewer.
PairStatistics StatisticsOfPair(const DataSet& data, std::int16_t x, std::int16_t y, bool pearson);

// The values of one variable in records 1 to RecordCount, read once for a whole list of pairs.
struct VariableValues {
  std::array<double, kMaxRecords + 1> value{};
  std::int16_t count = 0;
};
VariableValues ReadVariableValues(const DataSet& data, std::int16_t v);

// The same figures from values read beforehand, bit for bit: every sum is formed in the same
// order and by the same operations as the statistics library forms it from the records.
PairStatistics StatisticsOfPair(const VariableValues& x, const VariableValues& y, bool pearson);

}  // namespace tabulor
