/*
 * Checks how correlation lists are built and ordered: one variable against the others, or each
 * numeric pair once. The ordering is tested first on hand-made entries, because the expected
 * positions in the list tests rest on it. Those tests then build small data sets in memory and
 * compare the 1-based list columns, which belong together by index. The last test overfills the
 * list and computes the left-out pairs again with StatisticsOfPair, so the selection is judged by
 * figures obtained outside the list.
 */
#include "correlation/correlation_list_building.hpp"

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "correlation_fixtures.hpp"
#include "records/variable_values.hpp"
#include "stats/pair_statistics.hpp"
#include "support/data_set_fixture.hpp"

namespace tabulor {
namespace {

using testing::AddRecord;
using testing::AddVariable;

TEST(OrderByStrength, StrongestFirstStableAndUndefinedLast) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, bool>> entries;  // r, shown
    std::vector<int> order;                        // the entries' original positions
  };
  const Case cases[] = {
      {"-0.9 before 0.5", {{0.5, true}, {-0.9, true}}, {1, 0}},
      // Equal strength keeps the earlier entry first, whatever the sign.
      {"ties keep their order",
       {{0.5, true}, {-0.9, true}, {0.9, true}, {-0.5, true}},
       {1, 2, 0, 3}},
      // An entry without r sorts after r = 0.
      {"no r last", {{0, false}, {0.0, true}, {-0.1, true}, {0, false}}, {2, 1, 0, 3}},
      {"empty list", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CorrelationEntry> entries;
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
      CorrelationEntry e;
      // The original position travels in y, so the order after sorting can be read back even where
      // entries have equal r.
      e.y = static_cast<std::int16_t>(i);
      e.r = c.entries[i].first;
      e.rShown = c.entries[i].second;
      entries.push_back(e);
    }
    // Sorts in place by |r|. In the "no r last" case -0.1 (position 2) comes first, then the real
    // 0 (position 1), then the two entries without r in their old order: 2 1 0 3.
    OrderByStrength(entries);
    std::vector<int> order;
    for (const CorrelationEntry& e : entries)
      order.push_back(e.y);
    EXPECT_EQ(order, c.order);
  }
}

TEST(OneToAllFiguresOf, EveryOtherNumericVariableStrongestFirst) {
  DataSet data = testing::OneToAllData();
  const CorrelationListFigures figures = OneToAllFiguresOf(data, 1, true);
  const CorrelationList& list = figures.list;
  // Four other variables exist, but NAME is text and gets no entry. FLAT has no r and still takes
  // one, with zeros for r and the line.
  ASSERT_EQ(list.CorrCount, 3);
  EXPECT_EQ(list.PairCount, 3);
  EXPECT_EQ(list.ListTop, 0);
  struct Expected {
    std::int16_t y;
    bool shown;
    double r, slope, intercept;
  } expected[] = {{5, true, -1, -1, 4}, {4, true, 0.5, 0.5, 1}, {2, false, 0, 0, 0}};
  for (int j = 1; j <= 3; ++j) {
    SCOPED_TRACE(j);
    const Expected& e = expected[j - 1];
    EXPECT_EQ(list.CorrX[j], 1);
    EXPECT_EQ(list.CorrY[j], e.y);
    EXPECT_EQ(list.CorrRShown[j], e.shown);
    EXPECT_EQ(list.CorrLineShown[j], e.shown);
    EXPECT_DOUBLE_EQ(list.CorrR[j], e.r);
    EXPECT_DOUBLE_EQ(list.CorrSlope[j], e.slope);
    EXPECT_DOUBLE_EQ(list.CorrIntercept[j], e.intercept);
  }
}

TEST(AllToAllFiguresOf, EachPairOnceLowerVariableAsX) {
  // Equal values everywhere give r = 1 for every pair, so the order is the building order.
  DataSet data;
  AddVariable(data, "A", "Numeric", 2);
  // The text variable sits between the numeric ones, so the expected pairs show that CorrX and
  // CorrY hold positions in the data set, not a count of numeric variables.
  AddVariable(data, "S", "String", 2);
  AddVariable(data, "B", "Numeric", 2);
  AddVariable(data, "C", "Numeric", 2);
  AddRecord(data, {"1", "x", "1", "1"});
  AddRecord(data, {"2", "y", "2", "2"});
  const CorrelationListFigures figures = AllToAllFiguresOf(data, true);
  const CorrelationList& list = figures.list;
  std::vector<std::pair<int, int>> pairs;
  for (int j = 1; j <= list.CorrCount; ++j)
    pairs.emplace_back(list.CorrX[j], list.CorrY[j]);
  const std::vector<std::pair<int, int>> expected = {{1, 3}, {1, 4}, {3, 4}};
  EXPECT_EQ(pairs, expected);
}

// 37 numeric variables of width 1: the first 20 identical (190 pairs with r = 1), the other 17
// scattered digits; 666 pairs in all, more than the list's 200 entries.
DataSet ThirtySevenVariables() {
  DataSet data;
  for (int v = 1; v <= 37; ++v)
    AddVariable(data, std::string(1, static_cast<char>('0' + v)), "Numeric", 1);
  unsigned seed = 12345;
  for (int r = 1; r <= 6; ++r) {
    std::vector<std::string> fields;
    for (int v = 1; v <= 37; ++v) {
      // Unsigned arithmetic wraps around, so the fixed seed gives the same digits on each run. The
      // digit comes from the higher bits because the low bits of such a generator repeat after
      // short periods.
      seed = seed * 1103515245u + 12345u;
      int digit = v <= 20 ? r : static_cast<int>((seed >> 16) % 10);
      fields.push_back(std::to_string(digit));
    }
    AddRecord(data, fields);
  }
  return data;
}

TEST(AllToAllFiguresOf, KeepsTheStrongestWhenThePairsDoNotFit) {
  DataSet data = ThirtySevenVariables();
  const CorrelationListFigures figures = AllToAllFiguresOf(data, true);
  const CorrelationList& list = figures.list;
  EXPECT_EQ(list.PairCount, 666);  // 37 * 36 / 2
  // The identical variables fill 20 * 19 / 2 = 190 places, which leaves 10 for the strongest of
  // the other 476 pairs.
  ASSERT_EQ(list.CorrCount, 200);
  // The 190 pairs among the identical variables come first, in building order.
  EXPECT_EQ(list.CorrX[1], 1);
  EXPECT_EQ(list.CorrY[1], 2);
  EXPECT_EQ(list.CorrX[190], 19);
  EXPECT_EQ(list.CorrY[190], 20);
  for (int j = 1; j <= 190; ++j)
    EXPECT_NEAR(list.CorrR[j], 1, 1e-12) << j;
  // No pair left out is stronger than the last one kept.
  std::set<std::pair<int, int>> kept;
  for (int j = 1; j <= 200; ++j) {
    kept.insert({list.CorrX[j], list.CorrY[j]});
    if (j > 1) {
      EXPECT_GE(std::fabs(list.CorrR[j - 1]), std::fabs(list.CorrR[j])) << j;
    }
  }
  // The loop above has shown that strength never rises along the list, so entry 200 is the weakest
  // kept.
  const double weakestKept = std::fabs(list.CorrR[200]);
  for (std::int16_t v = 1; v <= 37; ++v) {
    for (std::int16_t w = static_cast<std::int16_t>(v + 1); w <= 37; ++w) {
      // The lookup works because v < w here matches the list's rule that the lower variable is X.
      if (kept.count({v, w})) continue;
      PairStatistics pair = StatisticsOfPair(ValuesOf(data, v), ValuesOf(data, w), true);
      // A pair without r ranks below those that have one, so leaving it out needs no comparison.
      if (pair.rShown) {
        EXPECT_LE(std::fabs(pair.r), weakestKept) << v << "," << w;
      }
    }
  }
}

}  // namespace
}  // namespace tabulor
