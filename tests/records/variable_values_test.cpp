#include "records/variable_values.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/data_set_fixture.hpp"

namespace tabulor {
namespace {

using testing::OneVariableData;

TEST(ValuesOf, ReadsTheStretchOfFirstAndCountInRowOrder) {
  // Fields 9, 8, blank, 6, "x": a field that holds no number reads as 0.
  const DataSet data = OneVariableData({"9", "8", "", "6", "x"}, "String", 3);
  struct Case {
    std::int16_t first, count;
    std::vector<double> values;
  } cases[] = {
      {1, 5, {9, 8, 0, 6, 0}},
      {2, 3, {8, 0, 6}},  // rows 2, 3 and 4
      {4, 1, {6}},
      {3, 0, {}},  // an empty stretch
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "first " << c.first << ", count " << c.count);
    EXPECT_EQ(ValuesOf(data, 1, c.first, c.count), c.values);
  }
  EXPECT_EQ(ValuesOf(data, 1), ValuesOf(data, 1, 1, data.RecordCount));
}

TEST(ValuesOf, TakesTheStretchAsOrderedNumbersOfDoes) {
  const DataSet data = OneVariableData({"5", "3", "9", "1", "7", "2"});
  for (std::int16_t first = 1; first <= data.RecordCount; ++first) {
    for (std::int16_t count = 0; first + count - 1 <= data.RecordCount; ++count) {
      SCOPED_TRACE(::testing::Message() << "first " << first << ", count " << count);
      std::vector<double> values = ValuesOf(data, 1, first, count);
      EXPECT_EQ(values, NumbersOf(data, 1, first, count).values);
      std::sort(values.begin(), values.end());
      EXPECT_EQ(values, OrderedNumbersOf(data, 1, first, count).values);
    }
  }
}

// Fields of a Text variable of width 6 as they come from a file or the grid; by hand, the
// numbers are those whose whole text (blanks aside) is one number.
const std::vector<std::string> kMixedFields = {
    "12", "", "NA", " -4.5 ", "n/a", "12%", "1,5", "12ab", "1 2", "1e3", ".", "-", "7",
};
const std::vector<double> kMixedNumbers = {12, -4.5, 1000, 7};

TEST(NumbersOf, LeavesOutEveryFieldThatIsNotANumberInFull) {
  const DataSet data = OneVariableData(kMixedFields, "String", 6);
  const VariableNumbers all = NumbersOf(data, 1);
  EXPECT_EQ(all.values, kMixedNumbers);
  EXPECT_EQ(all.leftOut, 9);
  // Rows 3 to 5: "NA", " -4.5 ", "n/a".
  const VariableNumbers stretch = NumbersOf(data, 1, 3, 3);
  EXPECT_EQ(stretch.values, std::vector<double>{-4.5});
  EXPECT_EQ(stretch.leftOut, 2);
  const VariableNumbers ordered = OrderedNumbersOf(data, 1, 1, data.RecordCount);
  EXPECT_EQ(ordered.values, (std::vector<double>{-4.5, 7, 12, 1000}));
  EXPECT_EQ(ordered.leftOut, 9);
  // A typed blank in a Numeric variable is missing too.
  const VariableNumbers numeric = NumbersOf(OneVariableData({"3", "", "5"}), 1);
  EXPECT_EQ(numeric.values, (std::vector<double>{3, 5}));
  EXPECT_EQ(numeric.leftOut, 1);
}

TEST(CompletePairsOf, KeepsTheRecordsWhereBothAreNumbers) {
  DataSet data;
  testing::AddPairs(data, {"X", "String", 4}, {"Y", "Numeric", 4},
                    {{"1", "10"}, {"NA", "20"}, {"3", ""}, {"", "NA"}, {"5", "50"}, {"6", "6"}});
  const CompletePairs pairs = CompletePairsOf(data, 1, 2);
  EXPECT_EQ(pairs.x, (std::vector<double>{1, 5, 6}));
  EXPECT_EQ(pairs.y, (std::vector<double>{10, 50, 6}));
  EXPECT_EQ(pairs.xLeftOut, 2);  // "NA" and the blank
  EXPECT_EQ(pairs.yLeftOut, 2);  // the blank and "NA"
  const std::vector<std::optional<double>> x = FieldNumbersOf(data, 1);
  ASSERT_EQ(x.size(), 6u);
  EXPECT_FALSE(x[1]);
  EXPECT_EQ(x[2], 3.0);
  // A variable with itself: its own numbers, each missing field counted on both sides.
  const CompletePairs self = CompletePairsOf(data, 1, 1);
  EXPECT_EQ(self.x, (std::vector<double>{1, 3, 5, 6}));
  EXPECT_EQ(self.x, self.y);
}

}  // namespace
}  // namespace tabulor
