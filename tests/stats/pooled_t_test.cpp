/*
 * Checks the pooled t statistic from raw values through to t and its degrees of freedom. Each
 * sample is summarised by VariableStatistics, PooledTInputsOf turns the two summaries into means
 * and sums of squares, and PooledT combines these with the sample sizes.
 */
#include "stats/pooled_t.hpp"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "stats/variable_statistics.hpp"

namespace tabulor {
namespace {

PooledTFigures TOf(const std::vector<double>& x, const std::vector<double>& y) {
  const PooledTInputs in = PooledTInputsOf(VariableStatistics(x), VariableStatistics(y));
  return PooledT(in.meanX, in.meanY, in.sX, in.sY, static_cast<std::int16_t>(x.size()),
                 static_cast<std::int16_t>(y.size()));
}

// x = 1, 2 against y = 5, 6 at any scale (hand): d = -4, S = 0.5 + 0.5, q = 4 / 4, V = 1 / 2,
// so t = -4 / sqrt(0.5) with 2 d.f.
TEST(PooledT, TheSameAtEveryMagnitude) {
  const double expected = -4 / std::sqrt(0.5);
  // At 1e200 the squared deviations, 0.5E+400, exceed the double range, and at 1e-200 they vanish;
  // t is a ratio in which the scale cancels.
  for (double scale : {1.0, 1e200, 1e-200, 1e300}) {
    SCOPED_TRACE(scale);
    PooledTFigures f = TOf({1 * scale, 2 * scale}, {5 * scale, 6 * scale});
    ASSERT_TRUE(f.t.has_value());
    EXPECT_NEAR(*f.t, expected, 1e-12);
    EXPECT_EQ(f.df, 2);
  }
}

TEST(PooledT, OrdinaryStretchesAreTakenAsTheyAre) {
  VariableSummary x = VariableStatistics(std::vector<double>{10, 12, 14, 16});
  VariableSummary y = VariableStatistics(std::vector<double>{11, 13});
  PooledTInputs in = PooledTInputsOf(x, y);
  // Exact equality: ordinary inputs must pass through without any rescaling.
  EXPECT_EQ(in.meanX, x.mean);
  EXPECT_EQ(in.meanY, y.mean);
  EXPECT_EQ(in.sX, x.squaredDeviations);
  EXPECT_EQ(in.sY, y.squaredDeviations);
}

}  // namespace
}  // namespace tabulor
