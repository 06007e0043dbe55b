/*
 * Counts pairs of category numbers into a square table, then derives the chi-square figures from
 * that table alone. The marginal totals must be complete before the expected counts are formed
 * from them, and the chi-square sum reads those expected counts last. Neither function keeps state
 * between calls.
 */
#include "stats/contingency_table.hpp"

#include <cassert>
#include <cstddef>

namespace tabulor {

CountTable CountCategoryPairs(std::span<const std::int16_t> xCategory,
                              std::span<const std::int16_t> yCategory) {
  assert(xCategory.size() == yCategory.size());
  CountTable observed{};
  for (std::size_t i = 0; i < xCategory.size(); ++i) {
    const std::int16_t b = xCategory[i];
    const std::int16_t a = yCategory[i];
    // Checked before the casts below, where a negative category would turn into a huge index.
    if (a < 1 || a > kMaxCategories || b < 1 || b > kMaxCategories) continue;
    ++observed[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
  }
  return observed;
}

// Both counts must lie in 0 to kMaxCategories, as they bound the table indices below. Counts 10,
// 20 / 20, 10 have totals 30 and 60, so each cell expects 15 and adds 25 / 15, about 6.67 in all.
ContingencyFigures ChiSquareOfCounts(const CountTable& observed, std::int16_t xCount,
                                     std::int16_t yCount) {
  ContingencyFigures f;
  f.df = static_cast<std::int16_t>((xCount - 1) * (yCount - 1));

  for (std::size_t a = 1; a <= kMaxCategories; ++a) {
    for (std::size_t b = 1; b <= kMaxCategories; ++b) {
      f.rowTotal[a] = static_cast<std::int16_t>(f.rowTotal[a] + observed[a][b]);
      f.columnTotal[b] = static_cast<std::int16_t>(f.columnTotal[b] + observed[a][b]);
    }
    f.grandTotal = static_cast<std::int16_t>(f.grandTotal + f.rowTotal[a]);
  }

  // The product is exact; the division is single precision, widened afterwards.
  for (std::size_t a = 1; a <= kMaxCategories; ++a) {
    for (std::size_t b = 1; b <= kMaxCategories; ++b) {
      long product = static_cast<long>(f.rowTotal[a]) * f.columnTotal[b];
      // With no records, expected stays 0 instead of becoming NaN from 0 / 0.
      if (f.grandTotal == 0) continue;
      f.expected[a][b] =
          static_cast<double>(static_cast<float>(product) / static_cast<float>(f.grandTotal));
    }
  }

  for (std::size_t a = 1; a <= static_cast<std::size_t>(yCount); ++a) {
    for (std::size_t b = 1; b <= static_cast<std::size_t>(xCount); ++b) {
      double expected = f.expected[a][b];
      // An empty row or column has nothing to expect and adds nothing.
      if (expected <= 0) continue;
      double d = observed[a][b] - expected;
      f.chiSquare += d * d / expected;
    }
  }
  return f;
}

}  // namespace tabulor
