#include "stats/histogram.hpp"

#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "records/variable_values.hpp"
#include "support/data_set_fixture.hpp"

namespace tabulor {
namespace {

using testing::OneVariableData;

std::vector<std::int16_t> Counts(const Histogram& h) {
  return {h.counts.begin() + 1, h.counts.end()};
}

std::vector<std::size_t> BarLengths(const Histogram& h) {
  std::vector<std::size_t> lengths;
  for (int i = 1; i <= kHistogramClasses; ++i)
    lengths.push_back(h.bars[i].size());
  return lengths;
}

TEST(BuildHistogram, ZeroToTen) {
  DataSet data = OneVariableData({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  // Mean 5; squared deviations 2 * (25 + 16 + 9 + 4 + 1) = 110, so sd sqrt(110 / 10).
  double sd = std::sqrt(11.0);
  Histogram h = BuildHistogram(ValuesOf(data, 1), 0, 10, 5, sd);
  // W = 1: class 1 is [0, 1] and takes 0 and 1; the value on a shared bound counts below.
  EXPECT_EQ(Counts(h), (std::vector<std::int16_t>{2, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(h.bars[1], "**");
  EXPECT_EQ(h.bars[10], "*");
  for (int i = 1; i <= kHistogramClasses; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(h.rawMidpoints[i], i - 0.5);
    ASSERT_TRUE(h.zMidpoints[i].has_value());
    EXPECT_DOUBLE_EQ(*h.zMidpoints[i], (i - 0.5 - 5) / sd);
  }
}

TEST(BuildHistogram, AllValuesEqual) {
  DataSet data = OneVariableData({"4.5", "4.5", "4.5"});
  Histogram h = BuildHistogram(ValuesOf(data, 1), 4.5, 0, 4.5, 0);
  EXPECT_EQ(Counts(h), (std::vector<std::int16_t>{3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  for (int i = 1; i <= kHistogramClasses; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(h.rawMidpoints[i], 4.5);
    // Standard deviation 0: no standard units, so no z midpoint rather than inf or nan.
    EXPECT_FALSE(h.zMidpoints[i].has_value());
  }
}

TEST(BuildHistogram, BarsScaleAboveTenStrictly) {
  struct Case {
    std::vector<int> perClass;  // how many values go to the middle of classes 1, 2, ...
    std::vector<std::size_t> bars;
  } cases[] = {
      // M = 20: a star for each k with count > 2k, so 9, 4, 2 and 0.
      {{20, 10, 5, 1}, {9, 4, 2, 0, 0, 0, 0, 0, 0, 0}},
      // M = 10 is not scaled: one star per value.
      {{10, 3}, {10, 3, 0, 0, 0, 0, 0, 0, 0, 0}},
      // M = 11: 11 > 1.1k for k up to 9; a lone value stays below 1.1.
      {{11, 1, 2}, {9, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "largest class " << c.perClass[0]);
    std::vector<std::string> values;
    for (std::size_t i = 0; i < c.perClass.size(); ++i) {
      values.insert(values.end(), static_cast<std::size_t>(c.perClass[i]),
                    std::to_string(i) + ".5");
    }
    DataSet data = OneVariableData(values);
    Histogram h = BuildHistogram(ValuesOf(data, 1), 0, 10, 1, 1);
    EXPECT_EQ(BarLengths(h), c.bars);
    for (int i = 1; i <= kHistogramClasses; ++i) {
      EXPECT_EQ(h.bars[i], std::string(c.bars[static_cast<std::size_t>(i - 1)], '*'));
    }
  }
}

TEST(BuildHistogram, EveryValueCountedWhereTheBoundsRound) {
  // Ranges where i * W + lowest rounds: with 0..1.8, 10 * 0.18 is 1.7999999999999998 and the
  // shared bound of classes 5 and 6 leaves 0.9 between 0.8999999999999999 and
  // 0.9000000000000001; with 0.1..1.7 the first lower bound comes out above 0.1 as well.
  struct Case {
    std::vector<std::string> values;
    double lowest, highest;
    std::vector<std::int16_t> counts;
  } cases[] = {
      {{"0", "0.9", "1.8"}, 0, 1.8, {1, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {{"0.1", "1.7"}, 0.1, 1.7, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lowest << ".." << c.highest);
    DataSet data = OneVariableData(c.values);
    Histogram h = BuildHistogram(ValuesOf(data, 1), c.lowest, c.highest - c.lowest, 0, 1);
    EXPECT_EQ(Counts(h), c.counts);
  }
}

// A value on the upper bound of a class counts in that class, the bound being lowest + i W in
// the decimals the values are written in. In binary some such bounds come out a hair low and
// the value moved a class up. Classes by hand: the value minus lowest over W.
TEST(BuildHistogram, ValueOnAnInnerBoundCountsInThatClass) {
  struct Case {
    std::vector<std::string> values;  // the first is the lowest, the second the highest
    std::vector<std::int16_t> counts;
  } cases[] = {
      // W = 0.07: 0.21 = 3 W, 0.42 = 6 W, 0.49 = 7 W (in binary they went to 4, 7 and 8).
      {{"0", ".7", ".21", ".42", ".49"}, {1, 0, 1, 0, 0, 1, 1, 0, 0, 1}},
      // W = 1.1: -37.4 is lowest + 3 W (binary: class 4); -34.1 = 6 W, -30.8 = 9 W.
      {{"-40.7", "-29.7", "-34.1", "-37.4", "-30.8"}, {1, 0, 1, 0, 0, 1, 0, 0, 1, 1}},
      // W = 2.3: -9.9 = 3 W, -5.3 = 5 W, -3.0 = 6 W (binary: 4, 6 and 7).
      {{"-16.8", "6.2", "-9.9", "-3.0", "-5.3"}, {1, 0, 1, 0, 1, 1, 0, 0, 0, 1}},
      // W = 0.063: 0.322 = 9 W (binary: class 10), 0.259 = 8 W, 0.070 = 5 W.
      {{"-0.245", "0.385", "0.070", "0.259", "0.322"}, {1, 0, 0, 0, 1, 0, 0, 1, 1, 1}},
      // W = 0.032: -0.424 = 1 W (binary: class 2), -0.360 = 3 W, -0.200 = 8 W.
      {{"-0.456", "-0.136", "-0.360", "-0.424", "-0.200"}, {2, 0, 1, 0, 0, 0, 0, 1, 0, 1}},
      // Written with an exponent: W = 0.4E-5, and 1.2E-5 = 3 W.
      {{"0", "4E-5", "1.2E-5"}, {1, 0, 1, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.values[0] << ".." << c.values[1]);
    DataSet data = OneVariableData(c.values);
    const std::vector<double> values = ValuesOf(data, 1);
    Histogram h = BuildHistogram(values, values[0], values[1] - values[0], 0, 1);
    EXPECT_EQ(Counts(h), c.counts);
  }
}

TEST(BuildHistogram, ReadsOnlyItsStretch) {
  DataSet data = OneVariableData({"100", "1", "2", "100"});
  Histogram h = BuildHistogram(ValuesOf(data, 1, 2, 2), 1, 1, 1.5, 1);
  EXPECT_EQ(std::accumulate(h.counts.begin(), h.counts.end(), 0), 2);
  EXPECT_EQ(h.counts[1], 1);
  EXPECT_EQ(h.counts[10], 1);
}

TEST(BuildPairedHistogram, MergesTheBarsClassByClass) {
  struct Case {
    std::vector<std::string> xValues, yValues;
    std::string class1, class10;
  } cases[] = {
      // Three stars over five: three "#", two "y".
      {{"1", "1", "1"}, {"2", "2", "2", "2", "2"}, "###yy     ", "          "},
      // Two stars over one, and a y star alone in class 10.
      {{"1", "1"}, {"0", "10"}, "#x        ", "y         "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.xValues.size() << " x, " << c.yValues.size() << " y");
    std::vector<std::string> values = c.xValues;
    values.insert(values.end(), c.yValues.begin(), c.yValues.end());
    DataSet data = OneVariableData(values);
    auto nx = static_cast<std::int16_t>(c.xValues.size());
    auto ny = static_cast<std::int16_t>(c.yValues.size());
    double yLowest = std::stod(c.yValues.front());
    double yRange = std::stod(c.yValues.back()) - yLowest;
    const std::vector<double> xValues = ValuesOf(data, 1, 1, nx);
    const std::vector<double> yValues = ValuesOf(data, 1, static_cast<std::int16_t>(nx + 1), ny);
    HistogramStretch x{xValues, 1, 0, 1, 0};
    HistogramStretch y{yValues, yLowest, yRange, yLowest, 1};
    PairedHistogram p = BuildPairedHistogram(x, y);
    EXPECT_EQ(p.mergedLines[1], c.class1);
    EXPECT_EQ(p.mergedLines[10], c.class10);
    for (int i = 2; i <= 9; ++i)
      EXPECT_EQ(p.mergedLines[i], std::string(10, ' '));
    EXPECT_EQ(p.x.counts[1], nx);
    EXPECT_EQ(p.y.counts[1] + p.y.counts[10], ny);
  }
}

}  // namespace
}  // namespace tabulor
