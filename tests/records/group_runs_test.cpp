#include "records/group_runs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/record_ordering.hpp"
#include "support/data_set_fixture.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

// A grouping variable G of type and width 3, one record per value, in the order given.
DataSet GroupingData(const std::vector<std::string>& values, std::string_view type = "String") {
  DataSet data;
  testing::AddValues(data, {"G", type, 3}, values);
  return data;
}

// Descending letters A.. (count of them), sorted: the sort moves every record.
DataSet DistinctLetters(int count) {
  std::vector<std::string> values;
  for (int i = count - 1; i >= 0; --i)
    values.emplace_back(1, static_cast<char>('A' + i));
  DataSet data = GroupingData(values);
  SortRecordsByVariable(data, 1, 1, data.RecordCount);
  return data;
}

TEST(FindGroupRuns, RunsOfTheWorkedExample) {
  // A, A, B, C, C, C: three runs, rows 1-2, 3 and 4-6, each labelled by its first row's text.
  const GroupRuns runs = FindGroupRuns(GroupingData({"A", "A", "B", "C", "C", "C"}), 1);
  ASSERT_EQ(runs.count, 3);
  EXPECT_FALSE(runs.tooMany);
  const std::string labels[] = {"A  ", "B  ", "C  "};
  const std::int16_t first[] = {1, 3, 4};
  const std::int16_t last[] = {2, 3, 6};
  for (std::int16_t k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(runs.label[k], labels[k - 1]);
    EXPECT_EQ(runs.firstRow[k], first[k - 1]);
    EXPECT_EQ(runs.lastRow[k], last[k - 1]);
  }
}

TEST(FindGroupRuns, CountsAndTheLimit) {
  struct Case {
    const char* what;
    std::vector<std::string> values;  // in record order, taken as already sorted
    const char* type;
    std::int16_t count;
  };
  const Case cases[] = {
      {.what = "no records", .values = {}, .type = "String", .count = 0},
      {.what = "one record", .values = {"Q"}, .type = "String", .count = 1},
      {.what = "letter case counts", .values = {"A", "a"}, .type = "String", .count = 2},
      {.what = "equal texts", .values = {"K", "K", "K"}, .type = "String", .count = 1},
      // The texts differ, the numbers do not: one group, however the sort interleaved them.
      {.what = "one number written three ways",
       .values = {"1", "1.0", " 1", "1.0"},
       .type = "Numeric",
       .count = 1},
      {.what = "texts that read as one number",
       .values = {"1", "1.0"},
       .type = "String",
       .count = 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GroupRuns runs = FindGroupRuns(GroupingData(c.values, c.type), 1);
    EXPECT_EQ(runs.count, c.count);
    EXPECT_FALSE(runs.tooMany);
  }
}

TEST(FindGroupRuns, TenGroupsWorkAndAnEleventhIsTooMany) {
  const GroupRuns ten = FindGroupRuns(DistinctLetters(kMaxGroups), 1);
  EXPECT_EQ(ten.count, kMaxGroups);
  EXPECT_FALSE(ten.tooMany);
  EXPECT_EQ(ten.label[kMaxGroups], "J  ");
  EXPECT_EQ(ten.lastRow[kMaxGroups], kMaxGroups);

  const GroupRuns eleven = FindGroupRuns(DistinctLetters(kMaxGroups + 1), 1);
  EXPECT_TRUE(eleven.tooMany);
  EXPECT_EQ(eleven.count, kMaxGroups);
  EXPECT_EQ(eleven.label[kMaxGroups], "J  ");
}

TEST(SameGroupValue, NumbersByValueTextsByText) {
  struct Case {
    const char* type;
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"Numeric", "1", "1.0", true}, {"Numeric", "  1", "1E0", true}, {"Numeric", "1", "2", false},
      {"String", "1", "1.0", false}, {"String", "a", "A", false},     {"String", "a ", "a ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " '" + c.a + "' '" + c.b + "'");
    const DataSet data = GroupingData({}, c.type);
    EXPECT_EQ(SameGroupValue(data, 1, c.a, c.b), c.same);
  }
}

TEST(BuildGroupLabels, LabelsInSortedOrderPaddedToTen) {
  DataSet data = GroupingData({"M", "F", "M"});
  SortRecordsByVariable(data, 1, 1, data.RecordCount);
  const GroupLabels labels = BuildGroupLabels(data, 1);
  EXPECT_EQ(labels.count, 2);
  EXPECT_FALSE(labels.tooMany);
  EXPECT_EQ(labels.labels[1], "F         ");
  EXPECT_EQ(labels.labels[2], "M         ");
  for (int i = 3; i <= kMaxGroups; ++i)
    EXPECT_EQ(labels.labels[i], std::string(kGroupLabelWidth, ' ')) << i;
}

// A Numeric grouping variable groups by number, labelled by the text of the group's first
// record after the sort; a String variable keeps its text rule.
TEST(BuildGroupLabels, EqualNumbersAreOneLabel) {
  struct Case {
    const char* what;
    const char* type;
    std::vector<std::string> values;  // in record order; the sort by G reorders them
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"numbers", "Numeric", {"1", "1.0", "1", "1.0", "2"}, {"  1", "  2"}},
      {"an exponent and a blank", "Numeric", {"1E1", "10", "", "0", "10."}, {"   ", "1E1"}},
      {"texts", "String", {"1", "1.0", "1"}, {"1  ", "1.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataSet data = GroupingData(c.values, c.type);
    SortRecordsByVariable(data, 1, 1, data.RecordCount);
    const GroupLabels labels = BuildGroupLabels(data, 1);
    ASSERT_EQ(labels.count, static_cast<std::int16_t>(c.labels.size()));
    for (std::size_t i = 0; i < c.labels.size(); ++i)
      EXPECT_EQ(labels.labels[i + 1], PaddedRight(c.labels[i], kGroupLabelWidth)) << i;
  }
}

TEST(BuildGroupLabels, TenLabelsWorkAndAnEleventhIsTooMany) {
  const GroupLabels ten = BuildGroupLabels(DistinctLetters(kMaxGroups), 1);
  EXPECT_EQ(ten.count, kMaxGroups);
  EXPECT_FALSE(ten.tooMany);
  EXPECT_EQ(ten.labels[kMaxGroups], "J         ");

  // The labels found so far stay as stored, not padded, and there is no count.
  const GroupLabels eleven = BuildGroupLabels(DistinctLetters(kMaxGroups + 1), 1);
  EXPECT_TRUE(eleven.tooMany);
  EXPECT_EQ(eleven.count, 0);
  EXPECT_EQ(eleven.labels[1], "A  ");
}

TEST(TrimmedGroupLabel, DropsOnlyTheBlanksThatFillTheField) {
  struct Case {
    const char* type;
    const char* label;
    const char* trimmed;
  };
  const Case cases[] = {
      {"Numeric", "  1.5     ", "1.5"},
      {"String", " a b      ", " a b"},
      {"String", "          ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " '" + c.label + "'");
    EXPECT_EQ(TrimmedGroupLabel(GroupingData({}, c.type), 1, c.label), c.trimmed);
  }
}

}  // namespace
}  // namespace tabulor
