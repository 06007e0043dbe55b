#pragma once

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

}  // namespace tabulor
