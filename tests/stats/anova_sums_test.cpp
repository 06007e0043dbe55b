#include "stats/anova_sums.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

namespace tabulor {
namespace {

// Every value of the groups, group after group, as the records sorted by group hold them.
std::vector<double> AllValues(const std::vector<std::vector<double>>& groups) {
  std::vector<double> all;
  for (const auto& values : groups)
    all.insert(all.end(), values.begin(), values.end());
  return all;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Equal within 1e-12 relative to the expected value (or 1e-12 absolute below 1); infinities equal.
void ExpectClose(double actual, double expected) {
  if (std::isinf(expected)) {
    EXPECT_EQ(actual, expected);
  } else {
    EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::fabs(expected)));
  }
}

TEST(AnovaSumsOfSquares, FiguresAndTheFiguresThatHaveNoValue) {
  struct Case {
    const char* what;
    std::vector<std::vector<double>> groups;
    double SSB, SSW;
    std::int16_t dfB, dfW;
    std::optional<double> MSB, MSW, F;
  };
  const Case cases[] = {
      // The worked example: A (1, 2), B (3), C (4, 5, 6), grand mean 3.5;
      // SSB = 2*4 + 1*0.25 + 3*2.25 = 15, SSW = 0.5 + 0 + 2 = 2.5, MSW = 2.5/3, F = 7.5/(2.5/3).
      {"worked example", {{1, 2}, {3}, {4, 5, 6}}, 15, 2.5, 2, 3, 7.5, 2.5 / 3, 9},
      // One record per group: dfW = 0, so there is no MSW and no F.
      {"every group of one record", {{1}, {4}}, 4.5, 0, 1, 0, 4.5, std::nullopt, std::nullopt},
      // Constant groups: MSW = 0, the ratio has no finite value.
      {"no variation within", {{2, 2}, {5, 5}}, 9, 0, 1, 2, 9, 0, std::nullopt},
      // Means of 0.1, 0.1, 0.1 are not exactly 0.1; that rounding dust is no variation either.
      {"rounding dust within",
       {{0.1, 0.1, 0.1}, {0.7, 0.7, 0.7}},
       0.54,
       0,
       1,
       4,
       0.54,
       0,
       std::nullopt},
      // One group: no between d.f. and no MSB.
      {"one group", {{1, 3}}, 0, 2, 0, 1, std::nullopt, 2, std::nullopt},
      // A (1e200, 3e200) deviates by 1e200 from its mean, whose square is beyond double range;
      // neither sum gives a mean square or F.
      {"overflowed sums gave mean squares",
       {{1e200, 3e200}, {1, 2}},
       kInf,
       kInf,
       1,
       2,
       std::nullopt,
       std::nullopt,
       std::nullopt},
      // Values near 1E-200 square to nothing; on the scaled values F keeps its value. The
      // groups are 4, 5 / 3, 4 / 1, 2 (times 1E-200), grand mean 19/6: SSB = 28/3, SSW = 1.5,
      // F = (28/6) / (1.5/3) = 28/3 (hand). The sums themselves round to 0 in double.
      {"values near 1E-200",
       {{4e-200, 5e-200}, {3e-200, 4e-200}, {1e-200, 2e-200}},
       0,
       0,
       2,
       3,
       0,
       0,
       28.0 / 3},
      // Only the scale overflows: means 1.5e154 square beyond double range, while
      // SSW = 4 * (0.5e154)^2 = 1e308 and SSB = 0 do not; that is variation, and F = 0 / 5e307.
      {"overflowed scale hid the variation within",
       {{1e154, 2e154}, {1e154, 2e154}},
       0,
       1e308,
       1,
       2,
       0,
       5e307,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnovaFigures f = AnovaSumsOfSquares(c.groups, AllValues(c.groups));
    ExpectClose(f.SSB, c.SSB);
    ExpectClose(f.SSW, c.SSW);
    EXPECT_EQ(f.sumsOverflow, std::isinf(c.SSB) || std::isinf(c.SSW));
    EXPECT_EQ(f.dfB, c.dfB);
    EXPECT_EQ(f.dfW, c.dfW);
    for (auto [name, actual, expected] :
         {std::tuple{"MSB", f.MSB, c.MSB}, {"MSW", f.MSW, c.MSW}, {"F", f.F, c.F}}) {
      SCOPED_TRACE(name);
      ASSERT_EQ(actual.has_value(), expected.has_value());
      if (expected) {
        ExpectClose(*actual, *expected);
      }
    }
  }
}

// Sums of values near 1E-200 (times 28/3 and 1.5 of 1E-400 in the worked example of the
// values near 1E-200 above) are below the smallest double, though F keeps its value; near
// 1E-150 they are about 1E-300 and hold their digits.
TEST(AnovaSumsOfSquares, SumsTooSmallForADoubleAreMarked) {
  struct Case {
    double unit;
    bool underflow;
  };
  for (const Case& c : {Case{1e-200, true}, Case{1e-150, false}, Case{1, false}}) {
    SCOPED_TRACE(c.unit);
    const std::vector<std::vector<double>> groups = {
        {4 * c.unit, 5 * c.unit}, {3 * c.unit, 4 * c.unit}, {1 * c.unit, 2 * c.unit}};
    const AnovaFigures f = AnovaSumsOfSquares(groups, AllValues(groups));
    EXPECT_EQ(f.sumsUnderflow, c.underflow);
    ASSERT_TRUE(f.F.has_value());
    ExpectClose(*f.F, 28.0 / 3);
    if (!c.underflow) ExpectClose(f.SSB / (c.unit * c.unit), 28.0 / 3);
  }
}

// 4E-200 and 5E-200 deviate by 0.5E-200 from their mean: sd = 0.5E-200 * sqrt(2) (hand). The
// squares, 2.5E-401, vanish as written, which made the standard deviation 0.
TEST(GroupStatistics, TinyValuesKeepTheirStandardDeviation) {
  const GroupFigures g = GroupStatistics(std::vector<double>{4e-200, 5e-200});
  EXPECT_NEAR(g.standardDeviation / (0.5e-200 * std::sqrt(2.0)), 1, 1e-15);
  EXPECT_GT(g.standardError, 0);
}

// The between-groups sum from means corrected for the rounding of their sums.
TEST(CorrectedAnovaSums, KeepTheDigitsTheWrittenFormulaLoses) {
  struct Case {
    const char* what;
    std::vector<std::vector<double>> groups;
    double writtenSSB;
    double correctedSSB;
  };
  const Case cases[] = {
      // The worked example: both give 15.
      {"worked example", {{1, 2}, {3}, {4, 5, 6}}, 15, 15},
      // 1E150 + 1 and 1E150 + 2 lose the 1 and the 2. By hand: the group means are D/2 + 0.5
      // and D/2 + 1 for the double D of 1E150, the grand mean D/2 + 0.75, so SSB = 2 * 0.25^2 *
      // 2 = 0.25 whatever D is.
      {"1E150 beside 1 and 2", {{1e150, 2}, {1e150, 1}}, 0, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnovaFigures written = AnovaSumsOfSquares(c.groups, AllValues(c.groups));
    AnovaFigures corrected = CorrectedAnovaSums(c.groups, AllValues(c.groups));
    ExpectClose(written.SSB, c.writtenSSB);
    ExpectClose(corrected.SSB, c.correctedSSB);
    ASSERT_TRUE(corrected.MSB.has_value());
    ExpectClose(*corrected.MSB, c.correctedSSB / corrected.dfB);
    EXPECT_EQ(corrected.SSW, written.SSW);
  }
}

}  // namespace
}  // namespace tabulor
