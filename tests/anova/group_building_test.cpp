#include "anova/group_building.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dataset/group_runs.hpp"
#include "records/record_ordering.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"
#include "support/key_script.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

using testing::AddRecord;
using testing::AddVariable;
using testing::HeadlessProgram;
using testing::Records;

// A grouping variable G (String, width 3) and a dependent V (Numeric, width 4).
void MakeData(HeadlessProgram& hp, const std::vector<std::pair<std::string, std::string>>& rows) {
  testing::AddPairs(hp.data(), {"G", "String", 3}, {"V", "Numeric", 4}, rows);
}

TEST(BuildAnovaGroups, WorkedExampleOrdersGroupsByMeanLargestFirst) {
  // The worked example: A, A, B, C, C, C with values 1 to 6.
  HeadlessProgram hp;
  MakeData(hp, {{"A", "1"}, {"A", "2"}, {"B", "3"}, {"C", "4"}, {"C", "5"}, {"C", "6"}});
  hp.session().ErrorFlag = false;
  BuildAnovaGroups(hp.session(), hp.data(), hp.program.anova.groups, 1, 2);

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
  const GroupTable& t = hp.program.anova.groups;
  ASSERT_EQ(t.NumberOfGroups, 3);
  for (std::int16_t i = 1; i <= 3; ++i) {
    const Case& c = expected[i - 1];
    SCOPED_TRACE("group " + std::to_string(i));
    EXPECT_EQ(t.GroupLabel[i], c.label);
    EXPECT_EQ(t.GroupFirstRow[i], c.first);
    EXPECT_EQ(t.GroupLastRow[i], c.last);
    EXPECT_EQ(t.GroupSize[i], c.size);
    EXPECT_DOUBLE_EQ(t.GroupSum[i], c.sum);
    EXPECT_DOUBLE_EQ(t.GroupMean[i], c.mean);
    EXPECT_NEAR(t.GroupDeviations[i], c.deviations, 1e-12);
    EXPECT_NEAR(t.GroupStdDev[i], c.stdDev, 1e-9);
    // The square root is taken in single precision: about 1e-7 relative.
    EXPECT_NEAR(t.GroupStdErr[i], c.stdErr, 1e-7);
  }
  EXPECT_EQ(t.GroupStdErr[1], 1.0 / static_cast<double>(std::sqrt(3.0F)));
  EXPECT_FALSE(hp.session().ErrorFlag);
}

TEST(BuildAnovaGroups, EqualMeansKeepTheirOrderAndStaleEntriesAreCleared) {
  HeadlessProgram hp;
  // X and Y have the same mean 2; Z the largest.
  MakeData(hp, {{"X", "1"}, {"X", "3"}, {"Y", "2"}, {"Z", "9"}});
  hp.program.anova.groups.NumberOfGroups = 10;
  hp.program.anova.groups.GroupLabel[5] = "old";
  BuildAnovaGroups(hp.session(), hp.data(), hp.program.anova.groups, 1, 2);
  const GroupTable& t = hp.program.anova.groups;
  ASSERT_EQ(t.NumberOfGroups, 3);
  EXPECT_EQ(t.GroupLabel[1], "Z  ");
  EXPECT_EQ(t.GroupLabel[2], "X  ");
  EXPECT_EQ(t.GroupLabel[3], "Y  ");
  EXPECT_EQ(t.GroupLabel[5], "");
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& value : c.values)
      rows.push_back({value, "1"});
    MakeData(hp, rows);
    BuildAnovaGroups(hp.session(), hp.data(), hp.program.anova.groups, 1, 2);
    EXPECT_EQ(hp.program.anova.groups.NumberOfGroups, c.groups);
  }
}

// A Numeric grouping variable groups by number: "1", "1.0" and " 1" are one group, shown by the
// text of its first record, however the sort interleaves the texts. A String variable keeps its
// text rule.
TEST(GroupBuilding, EqualNumbersAreOneGroup) {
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
    HeadlessProgram hp;
    AddVariable(hp.data(), "G", c.type, 3);
    AddVariable(hp.data(), "V", "Numeric", 4);
    int value = 0;
    for (const std::string& g : c.values)
      AddRecord(hp.data(), {g, std::to_string(++value)});
    SortRecordsByVariable(hp.data(), 1, 1, hp.data().RecordCount);
    BuildAnovaGroups(hp.session(), hp.data(), hp.program.anova.groups, 1, 2);
    const GroupTable& t = hp.program.anova.groups;
    ASSERT_EQ(t.NumberOfGroups, static_cast<std::int16_t>(c.labels.size()));
    // Largest mean first: compare as sets of (label, sum).
    std::vector<std::pair<std::string, double>> expected, actual;
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      expected.push_back({c.labels[i], c.sums[i]});
      actual.push_back({t.GroupLabel[i + 1], t.GroupSum[i + 1]});
    }
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(actual, expected);

    GroupLabels labels = BuildGroupLabels(hp.session(), hp.data(), 1);
    ASSERT_EQ(labels.count, static_cast<std::int16_t>(c.labels.size()));
    for (std::size_t i = 0; i < c.labels.size(); ++i)
      EXPECT_EQ(labels.labels[i + 1], PaddedRight(c.labels[i], 10)) << i;
  }
}

TEST(BuildAnovaGroups, NoRecordsGiveNoGroups) {
  HeadlessProgram hp;
  MakeData(hp, {});
  BuildAnovaGroups(hp.session(), hp.data(), hp.program.anova.groups, 1, 2);
  EXPECT_EQ(hp.program.anova.groups.NumberOfGroups, 0);
}

// Ten distinct values work; an eleventh is refused with each routine's own message.
TEST(GroupBuilding, TenGroupsWorkAndAnEleventhIsRefused) {
  struct Case {
    const char* routine;
    int distinct;
    std::string message;  // the system's own text; "maxium" is its spelling in the ANOVA
  };
  const Case cases[] = {
      {"BuildAnovaGroups", 10, ""},
      {"BuildGroupLabels", 10, ""},
      {"BuildAnovaGroups", 11,
       "Error --  G  contains too many groups (maxium 10 allowed).  Press Return."},
      {"BuildGroupLabels", 11,
       "Error --  G  contains too many groups (maximum 10 allowed).  Press Return."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.routine) + " with " + std::to_string(c.distinct) + " values");
    HeadlessProgram hp;
    std::vector<std::pair<std::string, std::string>> rows;
    // Descending letters, so that the sort moves every record.
    for (int i = c.distinct - 1; i >= 0; --i)
      rows.push_back({std::string(1, char('A' + i)), "1"});
    MakeData(hp, rows);
    const std::vector<std::string> before = Records(hp.data());
    hp.session().ErrorFlag = true;  // a stale flag; a new group sets it to "No"
    hp.session().PrintAt(2, 1, "prompt on row 2");
    SortRecordsByVariable(hp.data(), 1, 1, hp.data().RecordCount);

    std::int16_t count = 0;
    // Row 3 as it stands while the message waits for its key.
    const std::string row3 = testing::RowWhileWaiting(hp, 3, [&] {
      if (std::string(c.routine) == "BuildAnovaGroups") {
        BuildAnovaGroups(hp.session(), hp.data(), hp.program.anova.groups, 1, 2);
        count = hp.program.anova.groups.NumberOfGroups;
      } else {
        count = BuildGroupLabels(hp.program.session, hp.program.data, 1).count;
      }
    });

    EXPECT_EQ(row3, c.message);
    if (c.message.empty()) {
      EXPECT_EQ(count, c.distinct);
      EXPECT_FALSE(hp.session().ErrorFlag);
      EXPECT_EQ(hp.Beeps(), 0);
      EXPECT_EQ(hp.Row(2), "prompt on row 2");
    } else {
      EXPECT_TRUE(hp.session().ErrorFlag);
      EXPECT_EQ(hp.Beeps(), 1);
      EXPECT_EQ(Records(hp.data()), before) << "records back in their earlier order";
      EXPECT_EQ(hp.Row(3), "");
      EXPECT_EQ(hp.Row(2), "");
    }
  }
}

TEST(BuildGroupLabels, LabelsInSortedOrderPaddedToTen) {
  HeadlessProgram hp;
  MakeData(hp, {{"M", "1"}, {"F", "2"}, {"M", "3"}});
  SortRecordsByVariable(hp.data(), 1, 1, hp.data().RecordCount);
  GroupLabels labels = BuildGroupLabels(hp.program.session, hp.program.data, 1);
  EXPECT_EQ(labels.count, 2);
  EXPECT_EQ(labels.labels[1], "F         ");
  EXPECT_EQ(labels.labels[2], "M         ");
  for (int i = 3; i <= 10; ++i)
    EXPECT_EQ(labels.labels[i], std::string(10, ' ')) << i;
}

}  // namespace
}  // namespace tabulor
