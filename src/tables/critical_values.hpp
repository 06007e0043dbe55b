#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/stat_tables.hpp"

namespace tabulor {

// The p texts of a test the tables cannot judge. Short enough for every fixed place a report
// prints a p text in (17 characters for the chi-square text).
inline constexpr std::string_view kNoTableText = "p: no table";
inline constexpr std::string_view kDfNotTabledText = "p: d.f. too small";
inline constexpr std::string_view kNotFiniteText = "p: not finite";
inline constexpr std::string_view kDfBeyondTableText = "p: d.f. too large";

// The entry of an ascending d.f. list (dfs[1..count]) that serves df: above the last entry the
// last one; otherwise the nearer of the last pair that brackets df, halfway going to the higher.
// Below the first entry no entry applies and the result is 0; a choice left from an earlier
// test would judge this one by a table row that does not belong to it.
template <std::size_t N>
std::int16_t NearestDfIndex(const std::array<std::int16_t, N>& dfs, int count, std::int16_t df) {
  assert(count >= 2 && static_cast<std::size_t>(count) < N);
  if (dfs[count] < df) {
    return static_cast<std::int16_t>(count);
  }
  std::int16_t index = 0;
  for (int i = 1; i <= count - 1; ++i) {
    if (dfs[i] <= df && dfs[i + 1] >= df) {
      index = static_cast<std::int16_t>(df - dfs[i] < dfs[i + 1] - df ? i : i + 1);
    }
  }
  return index;
}

struct FTestResult {
  std::int16_t c = 0;  // column of the numerator d.f.; 0 when none applies
  std::int16_t r = 0;  // row of the denominator d.f.; 0 when none applies
  double F5 = 0;       // critical values at (c, r); 0 when there is no such cell
  double F1 = 0;
  std::string text;  // "p > .05", ".01 < p < .05", "p < .01", or why there is no judgement
};

// Judges F with dfB and dfW degrees of freedom against the 5% and 1% tables.
FTestResult FTestText(const StatTables& tables, double f, std::int16_t dfB, std::int16_t dfW);

// The probability text of a chi-square with df degrees of freedom: "p > .10", "p < .001" or
// "label > p > label" (17 characters); the row of d.f. 30 serves every larger d.f.
std::string ChiSquareText(const StatTables& tables, std::int16_t df, double chiSquare);

}  // namespace tabulor
