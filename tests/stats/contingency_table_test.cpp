/*
 * Tests the counting of category pairs and the chi-square arithmetic apart from each other: one
 * test fills a count table by hand and passes it to ChiSquareOfCounts, the other has
 * CountCategoryPairs build a table from two category lists. Both index tables as [Y][X] with
 * categories starting at 1, so that index 0 belongs to no category.
 */
#include "stats/contingency_table.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace tabulor {
namespace {

TEST(ChiSquareOfCounts, TotalsExpectedCountsAndChiSquare) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::int16_t>> observed;  // [Y][X]
    std::vector<std::vector<double>> expected;
    std::int16_t df;
    double chiSquare;
  };
  const Case cases[] = {
      // Rows 60 and 60, columns 30, 40 and 50 of 120: expected 15, 20, 25 in both rows;
      // chi-square 2 * (25/15 + 0/20 + 25/25) = 16/3 with (3 - 1) * (2 - 1) d.f.
      {"two by three", {{10, 20, 30}, {20, 20, 20}}, {{15, 20, 25}, {15, 20, 25}}, 2, 16.0 / 3},
      // 1 * 2 / 3 is divided in single precision; chi-square
      // (1/9)/(2/3) + (1/9)/(1/3) + (1/9)/(4/3) + (1/9)/(2/3) = 0.75 to float accuracy.
      {"single precision division",
       {{1, 0}, {1, 1}},
       {{2.0F / 3.0F, 1.0F / 3.0F}, {4.0F / 3.0F, 2.0F / 3.0F}},
       1,
       0.75},
      {"one category", {{1, 1}}, {{1, 1}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto yCount = static_cast<std::int16_t>(c.observed.size());
    const auto xCount = static_cast<std::int16_t>(c.observed[0].size());
    // Zeroed first, because the loops below fill just the cells of real categories, shifting the
    // 0-based case data up by one.
    CountTable observed{};
    int grand = 0;
    for (std::int16_t a = 1; a <= yCount; ++a) {
      for (std::int16_t b = 1; b <= xCount; ++b) {
        observed[a][b] = c.observed[a - 1][b - 1];
        grand += observed[a][b];
      }
    }

    // The X count comes before the Y count, the reverse of the table's index order; the two by
    // three case has yCount 2 and xCount 3.
    const ContingencyFigures f = ChiSquareOfCounts(observed, xCount, yCount);

    EXPECT_EQ(f.df, c.df);
    EXPECT_NEAR(f.chiSquare, c.chiSquare, 1e-6);
    EXPECT_EQ(f.grandTotal, grand);
    for (std::int16_t a = 1; a <= yCount; ++a) {
      int rowTotal = 0;
      for (std::int16_t b = 1; b <= xCount; ++b) {
        // Compared exactly, unlike chi-square: a quotient formed in double would differ from 2.0F
        // / 3.0F and fail here.
        EXPECT_EQ(f.expected[a][b], c.expected[a - 1][b - 1]) << "Y " << a << ", X " << b;
        rowTotal += observed[a][b];
      }
      EXPECT_EQ(f.rowTotal[a], rowTotal) << "Y " << a;
    }
    for (std::int16_t b = 1; b <= xCount; ++b) {
      int columnTotal = 0;
      for (std::int16_t a = 1; a <= yCount; ++a)
        columnTotal += observed[a][b];
      EXPECT_EQ(f.columnTotal[b], columnTotal) << "X " << b;
    }
    // Nothing outside the categories.
    EXPECT_EQ(f.expected[yCount + 1][1], 0);
    EXPECT_EQ(f.rowTotal[yCount + 1], 0);
  }
}

TEST(CountCategoryPairs, OneCountPerRecordWithBothCategories) {
  // Records (X, Y): (1, 1), (2, 1), (1, 2), (0, 1) and (2, 0); a 0 is no category.
  const std::vector<std::int16_t> x = {1, 2, 1, 0, 2};
  const std::vector<std::int16_t> y = {1, 1, 2, 1, 0};
  const CountTable observed = CountCategoryPairs(x, y);
  CountTable expected{};
  expected[1][1] = 1;
  expected[1][2] = 1;
  expected[2][1] = 1;
  // The whole table is compared, so a count left in row 0 or column 0 by the last two records
  // would fail too.
  EXPECT_EQ(observed, expected);
}

}  // namespace
}  // namespace tabulor
