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

// The groups' figures from groups of values, as BuildAnovaGroups would fill the group table
// (order is irrelevant to the sums of squares).
std::vector<GroupFigures> Groups(const std::vector<std::vector<double>>& groups,
                                 double& grandMean) {
  std::vector<GroupFigures> t;
  double total = 0;
  int n = 0;
  for (const auto& values : groups) {
    GroupFigures& g = t.emplace_back();
    for (double x : values)
      g.sum += x;
    g.size = static_cast<std::int16_t>(values.size());
    g.mean = g.sum / g.size;
    for (double x : values)
      g.deviations += (x - g.mean) * (x - g.mean);
    total += g.sum;
    n += g.size;
  }
  grandMean = total / n;
  return t;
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
    double grandMean = 0;
    std::vector<GroupFigures> t = Groups(c.groups, grandMean);
    AnovaFigures f = AnovaSumsOfSquares(t, grandMean);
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

}  // namespace
}  // namespace tabulor
