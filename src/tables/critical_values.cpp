#include "tables/critical_values.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace tabulor {

FTestResult FTestText(const StatTables& tables, double f, std::int16_t dfB, std::int16_t dfW) {
  FTestResult result;
  if (!tables.f1Loaded || !tables.f5Loaded) {
    result.text = kNoTableText;
    return result;
  }
  result.c = NearestDfIndex(tables.FTableNumDf, 13, dfB);
  result.r = NearestDfIndex(tables.FTableDenDf, 33, dfW);
  if (result.c == 0 || result.r == 0) {
    result.text = kDfNotTabledText;
    return result;
  }
  result.F5 = tables.F5Table[result.c][result.r];
  result.F1 = tables.F1Table[result.c][result.r];
  if (!std::isfinite(f)) {
    result.text = kNotFiniteText;
  } else if (f < result.F5) {
    result.text = "p > .05";
  } else if (f > result.F1) {
    result.text = "p < .01";
  } else {
    result.text = ".01 < p < .05";
  }
  return result;
}

std::string ChiSquareText(const StatTables& tables, std::int16_t df, double chiSquare) {
  if (!tables.chiSqrLoaded) {
    return std::string(kNoTableText);
  }
  if (df < 1) {
    return std::string(kDfNotTabledText);
  }
  if (!std::isfinite(chiSquare)) {
    return std::string(kNotFiniteText);
  }
  const int d = std::min<int>(df, 30);
  const auto& table = tables.ChiSqrTable;
  // Critical values grow with the d.f., so above the last row only "below its .10 point" still
  // holds; any higher bracket read from that row would claim a significance the data lack
  // (d.f. 81 and chi-square 83 would read "p < .001" where p is about .4).
  if (df > 30 && chiSquare >= table[1][30]) {
    return std::string(kDfBeyondTableText);
  }
  if (table[1][d] > chiSquare) {
    return "p > .10";
  }
  if (table[5][d] <= chiSquare) {
    return "p < .001";
  }
  for (int k = 1; k <= 4; ++k) {
    if (table[k][d] <= chiSquare && chiSquare < table[k + 1][d]) {
      return tables.ChiSqrLabel[k] + " > p > " + tables.ChiSqrLabel[k + 1];
    }
  }
  // A loaded table rises along every row, so one of the ranges above holds the value.
  assert(false);
  return std::string(kNoTableText);
}

}  // namespace tabulor
