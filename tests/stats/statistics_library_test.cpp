/*
 * Checks the basic sums, spreads, extremes and interval bounds against figures worked by hand.
 * Most tests store texts in a small data set, have ValuesOf turn a variable's fields into numbers,
 * and pass those to the function under test. Means are supplied by the caller, so the spread and
 * product functions can be tested about a chosen centre.
 */
#include "stats/statistics_library.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "records/field_access.hpp"
#include "records/variable_values.hpp"
#include "support/data_set_fixture.hpp"

namespace tabulor {
namespace {

using testing::OneVariableData;

// The worked example of the library: 2, 4, 4, 4, 5, 5, 7, 9.
const std::vector<std::string> kExample = {"2", "4", "4", "4", "5", "5", "7", "9"};

TEST(StatisticsLibrary, WorkedExample) {
  DataSet data = OneVariableData(kExample);
  SumAndSquaresResult sums = SumAndSquares(ValuesOf(data, 1));
  EXPECT_DOUBLE_EQ(sums.sum, 40);            // 2+4+4+4+5+5+7+9
  EXPECT_DOUBLE_EQ(sums.sumOfSquares, 232);  // 4+16+16+16+25+25+49+81
  EXPECT_DOUBLE_EQ(MeanOfRecords(sums.sum, data.RecordCount), 5);
  // Squared deviations 9+1+1+1+0+0+4+16 = 32 over n - 1 = 7.
  EXPECT_DOUBLE_EQ(StdDevOfRange(ValuesOf(data, 1, 1, 8), 5), std::sqrt(32.0 / 7.0));
}

TEST(StatisticsLibrary, StdDevOfRangeUsesOnlyTheStretch) {
  // ValuesOf takes a first row, counted from 1, and a number of rows rather than a last row: 7, 2
  // covers rows 7 and 8.
  DataSet data = OneVariableData(kExample);
  // Rows 2..4 hold 4, 4, 4: no spread about 4.
  EXPECT_EQ(StdDevOfRange(ValuesOf(data, 1, 2, 3), 4), 0);
  // Rows 7..8 hold 7, 9 about their mean 8: sqrt((1 + 1) / 1).
  EXPECT_DOUBLE_EQ(StdDevOfRange(ValuesOf(data, 1, 7, 2), 8), std::sqrt(2.0));
}

TEST(StatisticsLibrary, StdDevOfRangeWithoutSpreadIsZero) {
  DataSet data = OneVariableData(kExample);
  struct Case {
    std::int16_t first, last;
  } cases[] = {{8, 8}, {5, 4}};  // one row; no rows at all
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rows " << c.first << ".." << c.last);
    // The count is last - first + 1, so 5..4 gives no rows. The mean 123 is deliberately far from
    // the single value 9: dividing its squared deviation by n - 1 = 0 would give infinity instead
    // of 0.
    double sd = StdDevOfRange(
        ValuesOf(data, 1, c.first, static_cast<std::int16_t>(c.last - c.first + 1)), 123);
    EXPECT_EQ(sd, 0);
    // EXPECT_EQ treats -0.0 and 0 as equal, so the sign needs a check of its own.
    EXPECT_FALSE(std::signbit(sd));  // never shown as "-0"
  }
}

TEST(StatisticsLibrary, SumsOfProducts) {
  DataSet data;
  testing::AddPairs(data, {"X", "Numeric", 4}, {"Y", "Numeric", 4},
                    {{"1", "2"}, {"2", "4"}, {"3", "7"}});
  // meanX 2, meanY 13/3; deviations x: -1, 0, 1; y: -7/3, -1/3, 8/3.
  ProductSums s = SumsOfProducts(ValuesOf(data, 1), ValuesOf(data, 2), 2, 13.0 / 3.0);
  EXPECT_DOUBLE_EQ(s.crossProducts, 5);        // 7/3 + 0 + 8/3
  // Taken from the raw pairs, not from deviations about the means: 1 - 2, 2 - 4 and 3 - 7.
  EXPECT_DOUBLE_EQ(s.squaredDifferences, 21);  // 1 + 4 + 16
  EXPECT_DOUBLE_EQ(s.squaresX, 2);
  EXPECT_DOUBLE_EQ(s.squaresY, 114.0 / 9.0);  // (49 + 1 + 64) / 9

  // A variable paired with itself has no differences, and its cross products reduce to its own sum
  // of squares, 2.
  ProductSums same = SumsOfProducts(ValuesOf(data, 1), ValuesOf(data, 1), 2, 2);
  EXPECT_EQ(same.squaredDifferences, 0);
  EXPECT_DOUBLE_EQ(same.crossProducts, 2);
  EXPECT_DOUBLE_EQ(same.squaresX, 2);
  EXPECT_DOUBLE_EQ(same.squaresY, 2);
}

TEST(StatisticsLibrary, LowestAndHighest) {
  struct Case {
    std::vector<std::string> values;
    double lowest, highest;
  } cases[] = {
      {kExample, 2, 9},
      {{"-4.5"}, -4.5, -4.5},            // one row is both extremes
      {{}, 9999999999.0, -999999999.0},  // no rows leave the starting values
      {{"3", "-7", "12", "0"}, -7, 12},
      // Beyond the starting values: all at least 1E10, or all at most -1E9.
      {{"1E11", "2E11"}, 1e11, 2e11},
      {{"-2E9", "-3E9"}, -3e9, -2e9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.values.size() << " values");
    // Any present value has to displace the starting values: a lowest that began at 9999999999 and
    // only ever moved down would miss 1E11.
    LowHigh result = LowestAndHighest(ValuesOf(OneVariableData(c.values), 1));
    EXPECT_EQ(result.lowest, c.lowest);
    EXPECT_EQ(result.highest, c.highest);
  }
}

TEST(StatisticsLibrary, FieldWithoutNumberCountsAsZero) {
  DataSet data = OneVariableData({"abc", "4", "-"}, "String");
  SumAndSquaresResult sums = SumAndSquares(ValuesOf(data, 1));
  EXPECT_EQ(sums.sum, 4);
  EXPECT_EQ(sums.sumOfSquares, 16);
  // The unreadable fields take part as zeros rather than being skipped, which would make 4 the
  // lowest.
  EXPECT_EQ(LowestAndHighest(ValuesOf(data, 1)).lowest, 0);
}

TEST(StatisticsLibrary, ReadsTheRecordTextsAfresh) {
  DataSet data = OneVariableData({"1", "2"});
  EXPECT_EQ(SumAndSquares(ValuesOf(data, 1)).sum, 3);
  // The new text has leading blanks and must still read as 10. The next ValuesOf call then gives 1
  // + 10 = 11, where numbers kept from the first call would give 3 again.
  WriteField(data, 1, 2, "      10");
  EXPECT_EQ(SumAndSquares(ValuesOf(data, 1)).sum, 11);
}

TEST(StatisticsLibrary, MeanDividesByTheWholeRecordCount) {
  DataSet data = OneVariableData(kExample);
  EXPECT_DOUBLE_EQ(MeanOfRecords(4, data.RecordCount),
                   0.5);  // 4 / RecordCount 8, whatever the sum covers
}

TEST(StatisticsLibrary, IntervalBounds) {
  // The centre is the last argument, and the first two multiply to the half width 3.
  Bounds b = IntervalBounds(2, 1.5, 10);  // 10 -/+ 2 * 1.5
  EXPECT_EQ(b.lower, 7);
  EXPECT_EQ(b.upper, 13);
}

}  // namespace
}  // namespace tabulor
