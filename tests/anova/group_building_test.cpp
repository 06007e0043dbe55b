#include "anova/group_building.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "records/record_ordering.hpp"
#include "support/data_set_fixture.hpp"

namespace tabulor {
namespace {

using testing::AddRecord;
using testing::AddVariable;

// A grouping variable G (String, width 3) and a dependent V (Numeric, width 4).
DataSet MakeData(const std::vector<std::pair<std::string, std::string>>& rows) {
  DataSet data;
  testing::AddPairs(data, {"G", "String", 3}, {"V", "Numeric", 4}, rows);
  return data;
}

TEST(BuildAnovaGroups, WorkedExampleOrdersGroupsByMeanLargestFirst) {
  // The worked example: A, A, B, C, C, C with values 1 to 6.
  const DataSet data =
      MakeData({{"A", "1"}, {"A", "2"}, {"B", "3"}, {"C", "4"}, {"C", "5"}, {"C", "6"}});
  const GroupTable t = BuildAnovaGroups(data, 1, 2);

  struct Case {
    std::string label;
    std::int16_t first, last, size;
    double sum, mean, deviations, stdDev, stdErr;
  };
  // Deviations and standard deviations by hand: C (4,5,6) about 5 gives 1+0+1 = 2, sd
  // sqrt(2/2) = 1, se 1/sqrt(3); A (1,2) about 1.5 gives 0.5, sd sqrt(0.5), se sqrt(.5)/sqrt(2).
  const Case expected[] = {
      {"C  ", 4, 6, 3, 15, 5, 2, 1, 0.5773502692},
      {"B  ", 3, 3, 1, 3, 3, 0, 0, 0},
      {"A  ", 1, 2, 2, 3, 1.5, 0.5, 0.7071067812, 0.5},
  };
  ASSERT_EQ(t.NumberOfGroups, 3);
  EXPECT_FALSE(t.tooMany);
  for (std::int16_t i = 1; i <= 3; ++i) {
    const Case& c = expected[i - 1];
    const AnovaGroup& group = t.Group[i];
    SCOPED_TRACE("group " + std::to_string(i));
    EXPECT_EQ(group.GroupLabel, c.label);
    EXPECT_EQ(group.GroupFirstRow, c.first);
    EXPECT_EQ(group.GroupLastRow, c.last);
    EXPECT_EQ(group.GroupSize, c.size);
    EXPECT_DOUBLE_EQ(group.GroupSum, c.sum);
    EXPECT_DOUBLE_EQ(group.GroupMean, c.mean);
    EXPECT_NEAR(group.GroupDeviations, c.deviations, 1e-12);
    EXPECT_NEAR(group.GroupStdDev, c.stdDev, 1e-9);
    // The square root is taken in single precision: about 1e-7 relative.
    EXPECT_NEAR(group.GroupStdErr, c.stdErr, 1e-7);
  }
  EXPECT_EQ(t.Group[1].GroupStdErr, 1.0 / static_cast<double>(std::sqrt(3.0F)));
}

TEST(BuildAnovaGroups, EqualMeansKeepTheirOrderAndNoEntryBeyondTheGroups) {
  // X and Y have the same mean 2; Z the largest.
  const GroupTable t =
      BuildAnovaGroups(MakeData({{"X", "1"}, {"X", "3"}, {"Y", "2"}, {"Z", "9"}}), 1, 2);
  ASSERT_EQ(t.NumberOfGroups, 3);
  EXPECT_EQ(t.Group[1].GroupLabel, "Z  ");
  EXPECT_EQ(t.Group[2].GroupLabel, "X  ");
  EXPECT_EQ(t.Group[3].GroupLabel, "Y  ");
  for (std::int16_t i = 4; i <= kMaxGroups; ++i) {
    EXPECT_EQ(t.Group[i].GroupLabel, "") << i;
    EXPECT_EQ(t.Group[i].GroupSize, 0) << i;
  }
}

TEST(BuildAnovaGroups, DistinctTextsAreDistinctGroups) {
  struct Case {
    const char* what;
    std::vector<std::string> values;  // already in sorted order
    std::int16_t groups;
  };
  const Case cases[] = {
      {"letter case counts", {"A", "a"}, 2},
      {"one record is one group", {"Q"}, 1},
      {"equal texts are one group", {"K", "K", "K"}, 1},
      {"no records give no groups", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& value : c.values)
      rows.push_back({value, "1"});
    EXPECT_EQ(BuildAnovaGroups(MakeData(rows), 1, 2).NumberOfGroups, c.groups);
  }
}

// A Numeric grouping variable groups by number: "1", "1.0" and " 1" are one group, shown by the
// text of its first record, however the sort interleaves the texts. A String variable keeps its
// text rule.
TEST(BuildAnovaGroups, EqualNumbersAreOneGroup) {
  struct Case {
    const char* what;
    const char* type;
    std::vector<std::string> values;  // in record order; the sort by G reorders them
    std::vector<std::string> labels;  // the groups, as the sorted records give them
    std::vector<double> sums;         // of V = 1, 2, 3, ... in record order
  };
  const Case cases[] = {
      {"numbers", "Numeric", {"1", "1.0", "1", "1.0", "2"}, {"  1", "  2"}, {10, 5}},
      {"an exponent and a blank", "Numeric", {"1E1", "10", "", "0", "10."}, {"   ", "1E1"}, {7, 8}},
      {"texts", "String", {"1", "1.0", "1"}, {"1  ", "1.0"}, {4, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataSet data;
    AddVariable(data, "G", c.type, 3);
    AddVariable(data, "V", "Numeric", 4);
    int value = 0;
    for (const std::string& g : c.values)
      AddRecord(data, {g, std::to_string(++value)});
    SortRecordsByVariable(data, 1, 1, data.RecordCount);
    const GroupTable t = BuildAnovaGroups(data, 1, 2);
    ASSERT_EQ(t.NumberOfGroups, static_cast<std::int16_t>(c.labels.size()));
    // Largest mean first: compare as sets of (label, sum).
    std::vector<std::pair<std::string, double>> expected, actual;
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      expected.push_back({c.labels[i], c.sums[i]});
      actual.push_back({t.Group[i + 1].GroupLabel, t.Group[i + 1].GroupSum});
    }
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(actual, expected);
  }
}

// Ten distinct values work; an eleventh gives an empty table that says so.
TEST(BuildAnovaGroups, TenGroupsWorkAndAnEleventhIsTooMany) {
  for (const int distinct : {10, 11}) {
    SCOPED_TRACE(std::to_string(distinct) + " values");
    std::vector<std::pair<std::string, std::string>> rows;
    // Descending letters, so that the sort moves every record.
    for (int i = distinct - 1; i >= 0; --i)
      rows.push_back({std::string(1, static_cast<char>('A' + i)), "1"});
    DataSet data = MakeData(rows);
    SortRecordsByVariable(data, 1, 1, data.RecordCount);
    const GroupTable t = BuildAnovaGroups(data, 1, 2);
    EXPECT_EQ(t.tooMany, distinct > kMaxGroups);
    EXPECT_EQ(t.NumberOfGroups, distinct > kMaxGroups ? 0 : distinct);
  }
}

}  // namespace
}  // namespace tabulor
