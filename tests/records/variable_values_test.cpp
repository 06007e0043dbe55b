#include "records/variable_values.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/record_ordering.hpp"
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

TEST(ValuesOf, TakesTheStretchAsOrderedValuesOfDoes) {
  const DataSet data = OneVariableData({"5", "3", "9", "1", "7", "2"});
  for (std::int16_t first = 1; first <= data.RecordCount; ++first) {
    for (std::int16_t count = 0; first + count - 1 <= data.RecordCount; ++count) {
      SCOPED_TRACE(::testing::Message() << "first " << first << ", count " << count);
      std::vector<double> values = ValuesOf(data, 1, first, count);
      std::sort(values.begin(), values.end());
      EXPECT_EQ(values, OrderedValuesOf(data, 1, first, count));
    }
  }
}

}  // namespace
}  // namespace tabulor
