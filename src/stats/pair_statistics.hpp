#pragma once

#include <span>
#include <vector>

#include "stats/statistics_library.hpp"

namespace tabulor {

// The statistics of one pair of variables over all records, shared by the detail report and
// both lists.
struct PairStatistics {
  double MeanX = 0, MeanY = 0, SdX = 0, SdY = 0;
  // Sxy, Sxx and Syy about the means. D2 is the sum of squared differences of what the
  // coefficient compares: the values for Pearson, their ranks for Spearman.
  double Sxy = 0, D2 = 0, Sxx = 0, Syy = 0;
  double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
  double r = 0;
  // 1 - r^2, kept in its digits (UnexplainedFraction); 0 only when the points lie on a line,
  // and then r is exactly 1 or -1.
  double unexplained = 1;
  double Slope = 0, Intercept = 0;
  bool rShown = false;     // false when a variable holds one value in every record
  bool lineShown = false;  // false as well when the line comes out too large to hold
};

// x and y hold the values of the records in the same order, at least two each (callers refuse
// fewer). pearson selects Pearson's r; otherwise Spearman's: Pearson's r of the average ranks
// of the values (AverageRanks), which is the rank-difference formula where no value is tied.
// Either r goes into the same least-squares line of the
// values: Slope = r * SdY / SdX, Intercept = MeanY - Slope * MeanX.
PairStatistics StatisticsOfPair(std::span<const double> x, std::span<const double> y, bool pearson);

// What the statistics of a pair take from one of its variables alone, formed once when the
// variable is paired with many: its mean, standard deviation and extremes, and for Spearman's
// r its ranks. values is a view: the caller keeps the values alive.
struct PairColumn {
  std::span<const double> values;
  double mean = 0;
  double sd = 0;
  LowHigh range;
  std::vector<double> ranks;  // empty for Pearson's r
};
PairColumn ColumnOfPair(std::span<const double> values, bool pearson);
// The same statistics as above, bit for bit, from columns formed with the same pearson.
PairStatistics StatisticsOfPair(const PairColumn& x, const PairColumn& y, bool pearson);

}  // namespace tabulor
