#include "stats/rounding_dust.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "stats/anova_sums.hpp"
#include "stats/variable_statistics.hpp"

namespace tabulor {
namespace {

TEST(RoundingDustBound, IsNTimesTwoToTheMinus48OfTheLargestMagnitude) {
  struct Case {
    std::size_t n;
    double largest, bound;  // by hand: n * largest / 2^48
  };
  const Case cases[] = {
      {3, 0.1, 3 * 0.1 / 281474976710656.0},
      {200, -1e10, 200 * 1e10 / 281474976710656.0},
      {1, 0, 0},
      // Scaled before it is multiplied: no overflow at the largest double.
      {200, std::numeric_limits<double>::max(),
       200 * (std::numeric_limits<double>::max() / 281474976710656.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.n << " values up to " << c.largest);
    EXPECT_EQ(RoundingDustBound(c.n, c.largest), c.bound);
    EXPECT_TRUE(IsRoundingDust(c.bound, c.n, c.largest));
    EXPECT_FALSE(IsRoundingDust(std::nextafter(c.bound, 1.0) * 1.000001, c.n, c.largest));
  }
  EXPECT_FALSE(IsRoundingDust(std::numeric_limits<double>::infinity(), 3, 1));
}

std::vector<double> Repeated(double value, std::size_t count) {
  return std::vector<double>(count, value);
}

// The standard deviations from R's sd(), which takes the mean with a correction pass, so that
// equal values give exactly 0: Rscript -e 'print(sd(VALUES), digits=17)'.
TEST(VariableStatistics, ASpreadOfRoundingDustIsNone) {
  struct Case {
    const char* what;
    std::vector<double> values;  // in ascending order
    double standardDeviation;
  };
  std::vector<double> nearlyEqual = Repeated(9999999999, 199);
  nearlyEqual.insert(nearlyEqual.begin(), 9999999998);
  const Case cases[] = {
      // Their mean is 0.10000000000000002; the spread about it was 1.7E-17.
      {"three 0.1", Repeated(0.1, 3), 0},
      // The spread about the rounded mean was 2.048E+84.
      {"ten 1E100", Repeated(1e100, 10), 0},
      {"200 values 0.7", Repeated(0.7, 200), 0},
      {"scaled squares of tiny values", Repeated(1e-300, 3), 0},
      {"negative", Repeated(-2.5, 4), 0},
      // The smallest spreads that fields of 10 characters can hold are kept: sd(c(9999999998,
      // rep(9999999999, 199))) and sd(c(1, 1.00000001)).
      {"one of 200 ten-digit values one lower", nearlyEqual, 0.070710678123660026},
      {"1 and 1.00000001", {1, 1.00000001}, 7.071067768891266e-09},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VariableSummary s = VariableStatistics(c.values);
    if (c.standardDeviation == 0) {
      EXPECT_EQ(s.standardDeviation, 0);
      EXPECT_EQ(s.variance, 0);
      EXPECT_EQ(s.standardError, 0);
      EXPECT_EQ(s.squaredDeviations, 0);
      EXPECT_FALSE(s.varianceOutOfRange);
    } else {
      EXPECT_NEAR(s.standardDeviation / c.standardDeviation, 1, 1e-12);
    }
  }
}

TEST(GroupStatistics, ASpreadOfRoundingDustIsNone) {
  for (const std::vector<double>& values :
       {Repeated(0.1, 3), Repeated(1e100, 10), Repeated(0.7, 200)}) {
    SCOPED_TRACE(::testing::Message() << values.size() << " values " << values[0]);
    GroupFigures g = GroupStatistics(values);
    EXPECT_EQ(g.deviations, 0);
    EXPECT_EQ(g.standardDeviation, 0);
    EXPECT_EQ(g.standardError, 0);
  }
  // sd(c(1, 1.00000001)) in R is 7.071067768891266e-09: real spread stays.
  GroupFigures g = GroupStatistics(std::vector<double>{1, 1.00000001});
  EXPECT_NEAR(g.standardDeviation / 7.071067768891266e-09, 1, 1e-12);
}

}  // namespace
}  // namespace tabulor
