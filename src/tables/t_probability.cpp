#include "tables/t_probability.hpp"

#include <cassert>
#include <cmath>

#include "tables/critical_values.hpp"

namespace tabulor {

namespace {

constexpr int kRows = 34;

TProbabilityTexts Both(std::string_view text) {
  return {std::string(text), std::string(text)};
}

}  // namespace

// A d.f. above the last row takes the last row, which holds the limit of t for many d.f. (the
// normal quantiles).
std::int16_t TTableRow(const StatTables& tables, std::int16_t df) {
  const auto& dfs = tables.TTableDf;
  for (int k = 1; k <= kRows; ++k) {
    if (dfs[k] == df) {
      return static_cast<std::int16_t>(k);
    }
    if (k < kRows && dfs[k] < df && df < dfs[k + 1]) {
      return static_cast<std::int16_t>(df - dfs[k] < dfs[k + 1] - df ? k : k + 1);
    }
  }
  if (df > dfs[kRows]) {
    return kRows;
  }
  return 0;
}

TProbabilityTexts LookUpTProbability(const StatTables& tables, std::int16_t df, double t) {
  if (!tables.tLoaded) {
    return Both(kNoTableText);
  }
  const std::int16_t r = TTableRow(tables, df);
  if (r == 0) {
    return Both(kDfNotTabledText);
  }
  if (!std::isfinite(t)) {
    return Both(kNotFiniteText);
  }

  const double a = std::fabs(t);
  const auto& table = tables.TTable;
  if (a < table[1][r]) {
    return {"p > 0.4", "p > 0.8"};
  }
  if (a >= table[7][r]) {
    return {"p < 0.005", "p < 0.01 "};
  }
  // A value equal to a critical value belongs to the bracket whose lower bound it is.
  for (int k = 1; k <= 6; ++k) {
    if (table[k][r] <= a && a < table[k + 1][r]) {
      return {tables.TOneTailLabel[k] + " > p > " + tables.TOneTailLabel[k + 1],
              tables.TTwoTailLabel[k] + " > p > " + tables.TTwoTailLabel[k + 1]};
    }
  }
  // A loaded table rises along every row, so one of the brackets above holds the value.
  assert(false);
  return Both(kNoTableText);
}

}  // namespace tabulor
