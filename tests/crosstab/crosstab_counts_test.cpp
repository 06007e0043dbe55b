#include "crosstab/crosstab_counts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/data_set_fixture.hpp"

namespace tabulor {
namespace {

std::string Label(const std::string& text) {
  return text + std::string(10 - text.size(), ' ');
}

TEST(CountCrosstab, CountsTotalsExpectedAndChiSquare) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> records;  // X, Y
    std::vector<std::string> xLabels, yLabels;                 // sorted categories
    std::vector<std::vector<int>> observed;                    // [Y][X]
    std::vector<std::vector<double>> expected;
    std::int16_t df;
    double chiSquare;
  };
  const Case cases[] = {
      // a, b, a, b against 1, 1, 2, 2: every count 1, every expected 2*2/4 = 1, chi-square 0.
      {"independent",
       {{"a", "1"}, {"b", "1"}, {"a", "2"}, {"b", "2"}},
       {"a", "b"},
       {"1", "2"},
       {{1, 1}, {1, 1}},
       {{1, 1}, {1, 1}},
       1,
       0},
      // Rows n (total 2) and y (2), columns F (1) and M (3): expected 2*1/4 = 0.5 and 2*3/4 =
      // 1.5; chi-square 2 * 0.25/0.5 + 2 * 0.25/1.5 = 4/3.
      {"by hand",
       {{"M", "y"}, {"M", "y"}, {"M", "n"}, {"F", "n"}},
       {"F", "M"},
       {"n", "y"},
       {{1, 1}, {0, 2}},
       {{0.5, 1.5}, {0.5, 1.5}},
       1,
       4.0 / 3},
      // Expected counts divide in single precision: 1*2/3 becomes the float 2/3. Chi-square
      // (1/9)/(2/3) + (1/9)/(1/3) + (1/9)/(4/3) + (1/9)/(2/3) = 0.75 (to float accuracy).
      {"single precision division",
       {{"a", "1"}, {"a", "2"}, {"b", "2"}},
       {"a", "b"},
       {"1", "2"},
       {{1, 0}, {1, 1}},
       {{2.0F / 3.0F, 1.0F / 3.0F}, {4.0F / 3.0F, 2.0F / 3.0F}},
       1,
       0.75},
      // Categories that differ only in their last column are two; the same counts as the case
      // above with X and Y exchanged, so the same expected counts transposed and chi-square.
      {"last column",
       {{"aaa", "1"}, {"aab", "1"}, {"aab", "2"}},
       {"aaa", "aab"},
       {"1", "2"},
       {{1, 1}, {0, 1}},
       {{2.0F / 3.0F, 4.0F / 3.0F}, {1.0F / 3.0F, 2.0F / 3.0F}},
       1,
       0.75},
      // One category of Y: no d.f.
      {"one category", {{"a", "1"}, {"b", "1"}}, {"a", "b"}, {"1"}, {{1, 1}}, {{1, 1}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataSet data;
    testing::AddPairs(data, {"X", "String", 3}, {"Y", "String", 3}, c.records);
    CrosstabFigures s;
    s.CrossObserved[9][9] = 5;  // left from an earlier table
    s.CrossXCount = static_cast<std::int16_t>(c.xLabels.size());
    s.CrossYCount = static_cast<std::int16_t>(c.yLabels.size());
    for (int i = 1; i <= 10; ++i) {
      s.CrossXLabel[i] = Label(i <= s.CrossXCount ? c.xLabels[i - 1] : "");
      s.CrossYLabel[i] = Label(i <= s.CrossYCount ? c.yLabels[i - 1] : "");
    }

    CountCrosstab(s, data, 1, 2);

    EXPECT_EQ(s.CrossDf, c.df);
    EXPECT_NEAR(s.ChiSquare, c.chiSquare, 1e-6);
    int grand = 0;
    for (std::int16_t a = 1; a <= s.CrossYCount; ++a) {
      int rowTotal = 0;
      for (std::int16_t b = 1; b <= s.CrossXCount; ++b) {
        SCOPED_TRACE("Y " + std::to_string(a) + ", X " + std::to_string(b));
        EXPECT_EQ(s.CrossObserved[a][b], c.observed[a - 1][b - 1]);
        EXPECT_EQ(s.CrossExpected[a][b], c.expected[a - 1][b - 1]);
        rowTotal += c.observed[a - 1][b - 1];
      }
      EXPECT_EQ(s.CrossRowTotal[a], rowTotal);
      grand += rowTotal;
    }
    for (std::int16_t b = 1; b <= s.CrossXCount; ++b) {
      int columnTotal = 0;
      for (std::int16_t a = 1; a <= s.CrossYCount; ++a)
        columnTotal += c.observed[a - 1][b - 1];
      EXPECT_EQ(s.CrossColumnTotal[b], columnTotal);
    }
    EXPECT_EQ(s.CrossGrandTotal, grand);
    EXPECT_EQ(s.CrossObserved[9][9], 0);
    EXPECT_EQ(s.CrossExpected[9][9], 0);
  }
}

}  // namespace
}  // namespace tabulor
