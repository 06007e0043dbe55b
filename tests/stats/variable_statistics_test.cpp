#include "stats/variable_statistics.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "records/variable_values.hpp"
#include "support/data_set_fixture.hpp"

namespace tabulor {
namespace {

using testing::OneVariableData;

using testing::Records;

// The statistics of X over rows f..f+n-1 in the order of its sort key, as the reports take them.
VariableSummary StatisticsOfRows(const DataSet& data, std::int16_t f, std::int16_t n) {
  return VariableStatistics(OrderedNumbersOf(data, 1, f, n).values);
}

TEST(VariableStatistics, Examples) {
  struct Case {
    std::vector<std::string> values;
    double sum, mean, median, mode, variance, lowest, highest;
    std::vector<double> sorted;
  } cases[] = {
      // The worked example: S = 117 - 23^2 / 7 = 290 / 7, variance S / 6.
      {{"3", "1", "9", "3", "2", "3", "2"},
       23,
       23.0 / 7,
       3,
       3,
       290.0 / 42,
       1,
       9,
       {1, 2, 2, 3, 3, 3, 9}},
      // Counts tie at 2: mode (1 + 2) / 2; S = 4 * 0.25.
      {{"1", "1", "2", "2"}, 6, 1.5, 1.5, 1.5, 1.0 / 3, 1, 2, {1, 1, 2, 2}},
      // No value repeats: mode 0.
      {{"5", "6", "7"}, 18, 6, 6, 0, 1, 5, 7, {5, 6, 7}},
      // Variance with divisor n - 1 = 1.
      {{"4", "4"}, 8, 4, 4, 4, 0, 4, 4, {4, 4}},
      // One value: no spread, no mode.
      {{"7.5"}, 7.5, 7.5, 7.5, 0, 0, 7.5, 7.5, {7.5}},
      // Negatives sort first; median (-3 + 2) / 2; S = 138 - 4 * 1.5^2 = 129.
      {{"-3", "2", "-10", "5"}, -6, -1.5, -0.5, 0, 43, -10, 5, {-10, -3, 2, 5}},
      // A value that just became the best is not also a tie: (2 + 3) / 2, not (2 + 2 + 3) / 3.
      {{"3", "2", "1", "3", "2"}, 11, 2.2, 2, 2.5, 0.7, 1, 3, {1, 2, 2, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.values.size() << " values, first " << c.values[0]);
    DataSet data = OneVariableData(c.values);
    const std::vector<std::string> records = Records(data);
    auto n = static_cast<std::int16_t>(c.values.size());
    VariableSummary s = StatisticsOfRows(data, 1, n);
    EXPECT_DOUBLE_EQ(s.sum, c.sum);
    EXPECT_DOUBLE_EQ(s.mean, c.mean);
    EXPECT_DOUBLE_EQ(s.median, c.median);
    EXPECT_DOUBLE_EQ(s.mode, c.mode);
    EXPECT_NEAR(s.variance, c.variance, 1e-12);
    EXPECT_NEAR(s.squaredDeviations, c.variance * std::max(n - 1, 1), 1e-12);
    EXPECT_DOUBLE_EQ(s.standardDeviation, std::sqrt(s.variance));
    EXPECT_DOUBLE_EQ(s.lowest, c.lowest);
    EXPECT_DOUBLE_EQ(s.highest, c.highest);
    EXPECT_DOUBLE_EQ(s.range, c.highest - c.lowest);
    EXPECT_EQ(OrderedNumbersOf(data, 1, 1, n).values, c.sorted);
    EXPECT_EQ(Records(data), records);  // ordered as a copy: no record moves
  }
}

TEST(VariableStatistics, StandardErrorTakesTheRootOfNInSinglePrecision) {
  DataSet data = OneVariableData({"2", "4", "4", "4", "5", "5", "7", "9"});
  VariableSummary s = StatisticsOfRows(data, 1, 8);
  double sd = std::sqrt(32.0 / 7.0);  // the library's worked example
  EXPECT_DOUBLE_EQ(s.standardError, sd / static_cast<double>(std::sqrt(8.0F)));
  // The float root differs from the double one by about 2e-8 relative, far beyond 4 ulps.
  EXPECT_NE(s.standardError, sd / std::sqrt(8.0));
}

TEST(VariableStatistics, OrdersOnlyTheStretchAndMovesNoRecord) {
  DataSet data = OneVariableData({"9", "8", "7", "6", "5"});
  VariableSummary s = StatisticsOfRows(data, 2, 3);  // rows 2..4: 8, 7, 6
  EXPECT_EQ(s.median, 7);
  EXPECT_EQ(s.lowest, 6);
  EXPECT_EQ(s.highest, 8);
  EXPECT_EQ(OrderedNumbersOf(data, 1, 2, 3).values, (std::vector<double>{6, 7, 8}));
  EXPECT_EQ(ValuesOf(data, 1), (std::vector<double>{9, 8, 7, 6, 5}));
  for (std::int16_t r = 1; r <= 5; ++r)
    EXPECT_EQ(data.RowOrder[r], r);
}

TEST(VariableStatistics, OnlyTheFirst150DistinctValuesCompeteForTheMode) {
  struct Case {
    int distinct;  // values 1..distinct, the last of them twice
    double mode;
  } cases[] = {{150, 150}, {151, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.distinct << " distinct values");
    std::vector<std::string> values;
    for (int i = c.distinct; i >= 1; --i)
      values.push_back(std::to_string(i));
    values.push_back(std::to_string(c.distinct));
    DataSet data = OneVariableData(values, "Numeric", 3);
    VariableSummary s = StatisticsOfRows(data, 1, data.RecordCount);
    EXPECT_EQ(s.mode, c.mode);
  }
}

TEST(VariableStatistics, StringVariableIsOrderedByItsNumbers) {
  // Text order would put "10 " before "100" before "9  " and give the range 9 - 10 = -1; the
  // numbers in their order are 9, 10, 100 (by hand: median 10, range 91).
  DataSet data = OneVariableData({"9", "100", "10"}, "String", 3);
  VariableSummary s = StatisticsOfRows(data, 1, 3);
  EXPECT_EQ(OrderedNumbersOf(data, 1, 1, 3).values, (std::vector<double>{9, 10, 100}));
  EXPECT_EQ(s.lowest, 9);
  EXPECT_EQ(s.highest, 100);
  EXPECT_EQ(s.range, 91);
  EXPECT_EQ(s.median, 10);
}

// Values whose squares leave double range. The expected figures are those of 1, 2, 3 (or the
// like) by hand, times the power of ten; a figure whose exact value lies beyond double range is
// flagged, never shown as a wrong number.
TEST(VariableStatistics, ExtremeMagnitudesGiveTheExactFiguresOrAFlag) {
  struct Case {
    const char* what;
    std::vector<double> ordered;
    double mean, median, standardDeviation, sum, range;
    bool sumOut, varianceOut, rangeOut;
  } cases[] = {
      // 1, 2, 3: mean 2, sd 1, variance 1 (here 1E400), sum 6, range 2.
      {"1E200 to 3E200",
       {1e200, 2e200, 3e200},
       2e200,
       2e200,
       1e200,
       6e200,
       2e200,
       false,
       true,
       false},
      // The same times 1E-200: the variance 1E-400 is below the smallest double.
      {"1E-200 to 3E-200",
       {1e-200, 2e-200, 3e-200},
       2e-200,
       2e-200,
       1e-200,
       6e-200,
       2e-200,
       false,
       true,
       false},
      // 1 and 1.5: mean and median 1.25, sd sqrt(0.125); the sum 2.5E308 overflows.
      {"near the largest number",
       {1e308, 1.5e308},
       1.25e308,
       1.25e308,
       std::sqrt(0.125) * 1e308,
       0,
       0.5e308,
       true,
       true,
       false},
      // -1 and 1: mean 0, sd sqrt(2); the range 2E308 overflows.
      {"both signs near the largest number",
       {-1e308, 1e308},
       0,
       0,
       std::sqrt(2.0) * 1e308,
       0,
       0,
       false,
       true,
       true},
  };
  auto close = [](double actual, double expected) {
    return std::fabs(actual - expected) <= 4e-16 * std::fabs(expected);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VariableSummary s = VariableStatistics(c.ordered);
    EXPECT_PRED2(close, s.mean, c.mean);
    EXPECT_PRED2(close, s.median, c.median);
    EXPECT_PRED2(close, s.standardDeviation, c.standardDeviation);
    EXPECT_PRED2(
        close, s.standardError,
        c.standardDeviation / static_cast<double>(std::sqrt(static_cast<float>(c.ordered.size()))));
    EXPECT_EQ(s.sumOutOfRange, c.sumOut);
    EXPECT_EQ(s.varianceOutOfRange, c.varianceOut);
    EXPECT_EQ(s.rangeOutOfRange, c.rangeOut);
    if (!c.sumOut) {
      EXPECT_PRED2(close, s.sum, c.sum);
    }
    if (!c.rangeOut) {
      EXPECT_PRED2(close, s.range, c.range);
    }
  }
}

// Scaling by a power of two is exact: values that need the scaled sums give the figures of the
// same values unscaled, times that power, to the last bit.
TEST(VariableStatistics, ScaledSumsAgreeWithUnscaledToTheBit) {
  const std::vector<std::vector<double>> stretches = {
      {2, 4, 4, 4, 5, 5, 7, 9}, {-3, -0.1, 0.7, 12.25}, {1.1, 1.1, 1.25}, {-10, 5}};
  for (const std::vector<double>& plain : stretches) {
    for (int power : {700, -700}) {
      SCOPED_TRACE(::testing::Message() << plain.size() << " values times 2^" << power);
      std::vector<double> scaled(plain.size());
      for (std::size_t i = 0; i < plain.size(); ++i)
        scaled[i] = std::ldexp(plain[i], power);
      VariableSummary p = VariableStatistics(plain);
      VariableSummary s = VariableStatistics(scaled);
      ASSERT_FALSE(p.scaled);
      ASSERT_TRUE(s.scaled);
      EXPECT_EQ(s.sum, std::ldexp(p.sum, power));
      EXPECT_EQ(s.mean, std::ldexp(p.mean, power));
      EXPECT_EQ(s.median, std::ldexp(p.median, power));
      EXPECT_EQ(s.mode, std::ldexp(p.mode, power));
      EXPECT_EQ(s.standardDeviation, std::ldexp(p.standardDeviation, power));
      EXPECT_EQ(s.standardError, std::ldexp(p.standardError, power));
      EXPECT_EQ(s.range, std::ldexp(p.range, power));
      EXPECT_EQ(s.scaledSquaredDeviations, std::ldexp(p.squaredDeviations, -2 * p.scale));
    }
  }
}

}  // namespace
}  // namespace tabulor
