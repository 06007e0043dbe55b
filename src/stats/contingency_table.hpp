#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tabulor {

// Categories are numbered 1 to 10 in each direction; index 0 of every table stays empty.
inline constexpr std::int16_t kMaxCategories = 10;

using CountTable = std::array<std::array<std::int16_t, kMaxCategories + 1>, kMaxCategories + 1>;
using ExpectedTable = std::array<std::array<double, kMaxCategories + 1>, kMaxCategories + 1>;

// The observed counts, [Y category a][X category b], one for each record whose X and Y
// categories are both known (1 to 10); a record with category 0 on either side is not counted.
// xCategory and yCategory hold the records in the same order.
CountTable CountCategoryPairs(std::span<const std::int16_t> xCategory,
                              std::span<const std::int16_t> yCategory);

struct ContingencyFigures {
  std::array<std::int16_t, kMaxCategories + 1> rowTotal{};     // [Y category a]
  std::array<std::int16_t, kMaxCategories + 1> columnTotal{};  // [X category b]
  std::int16_t grandTotal = 0;
  ExpectedTable expected{};
  std::int16_t df = 0;
  double chiSquare = 0;
};

// Totals, the counts expected under independence and the chi-square of xCount by yCount
// categories, from the observed counts alone. The expected counts divide in single precision.
ContingencyFigures ChiSquareOfCounts(const CountTable& observed, std::int16_t xCount,
                                     std::int16_t yCount);

}  // namespace tabulor
