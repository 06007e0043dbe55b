#include "correlation/scatter_plot.hpp"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "records/variable_values.hpp"
#include "support/data_set_fixture.hpp"

namespace tabulor {
namespace {

// The texts of x and y.
using Point = std::pair<std::string, std::string>;

// (band, cell) -> count; every cell not named must stay empty.
using Counts = std::map<std::pair<int, int>, int>;

struct Case {
  const char* name;
  std::vector<Point> points;
  double minX, maxX, minY, maxY;
  Counts expected;
};

DataSet PointData(const std::vector<Point>& points) {
  DataSet data;
  testing::AddPairs(data, {"X", "Numeric", 8}, {"Y", "Numeric", 8}, points);
  return data;
}

Counts AllCells(int band, int count) {
  Counts cells;
  for (int c = 1; c <= 17; ++c)
    cells[{band, c}] = count;
  return cells;
}

Counts Merge(Counts a, const Counts& b) {
  for (const auto& [cell, count] : b)
    a[cell] += count;
  return a;
}

// Expected cells worked out by hand from the rule: cell c (1..17) holds minX + (c-1)*XStep up to
// minX + c*XStep, band b likewise in Y, both ends included.
TEST(BuildScatterPlot, CountsEveryCellByTheRule) {
  const Case cases[] = {
      // XStep 1, YStep 1. (1, 1) lies on the corner of four cells; (0, 0) only in band 1 cell 1.
      {"shared boundaries",
       {{"0", "0"}, {"1", "1"}, {"17", "6"}},
       0,
       17,
       0,
       6,
       {{{1, 1}, 2}, {{1, 2}, 1}, {{2, 1}, 1}, {{2, 2}, 1}, {{6, 17}, 1}}},
      // XStep 0: every cell is [5, 5], so each point fills its whole band; y = 3 lies on the
      // boundary of bands 3 ([2, 3]) and 4 ([3, 4]).
      {"all x equal",
       {{"5", "0"}, {"5", "3"}, {"5", "6"}},
       5,
       5,
       0,
       6,
       Merge(Merge(AllCells(1, 1), AllCells(3, 1)), Merge(AllCells(4, 1), AllCells(6, 1)))},
      // 3 + 16 * (31/17) + 31/17 rounds to 33.999999999999993 and 0 + 5/6 + 1/6 to
      // 0.99999999999999989: the largest point still marks cell 17 of band 6.
      {"largest x and y beyond the rounded last bounds",
       {{"3", "0"}, {"34", "1"}},
       3,
       34,
       0,
       1,
       {{{1, 1}, 1}, {{6, 17}, 1}}},
      // XStep 0.2 from 0.3: 0.9 is the boundary of cells 3 and 4; YStep 2.1 from 1.4: 7.7 is the
      // boundary of bands 3 and 4. Computed literally, each boundary opens a gap of one unit in
      // the last place between the two cells, and (0.9, 7.7) falls into it and would be counted
      // nowhere; it is counted in the lower cell and band, whose top reaches the next low.
      {"boundary between cells rounded apart",
       {{"0.3", "1.4"}, {"0.9", "7.7"}, {"3.7", "14"}},
       0.3,
       3.7,
       1.4,
       14,
       {{{1, 1}, 1}, {{3, 3}, 1}, {{6, 17}, 1}}},
      // Six points in one cell: the mark saturates at "#".
      {"crowded cell",
       {{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"34", "12"}},
       0,
       34,
       0,
       12,
       {{{1, 1}, 6}, {{6, 17}, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataSet data = PointData(c.points);
    ScatterPlot plot;
    BuildScatterPlot(plot, ValuesOf(data, 1), ValuesOf(data, 2), c.minX, c.maxX, c.minY, c.maxY);
    for (int b = 1; b <= 6; ++b) {
      ASSERT_EQ(plot.PlotLines[b].size(), 18u);
      EXPECT_EQ(plot.PlotLines[b][17], ' ');
      for (int cell = 1; cell <= 17; ++cell) {
        SCOPED_TRACE(::testing::Message() << "band " << b << " cell " << cell);
        auto found = c.expected.find({b, cell});
        int expected = found == c.expected.end() ? 0 : found->second;
        EXPECT_EQ(plot.PlotCounts[b][cell], expected);
        EXPECT_EQ(plot.PlotLines[b][cell - 1], PlotMark(static_cast<std::int16_t>(expected)));
      }
    }
  }
}

TEST(BuildScatterPlot, BoundaryCasesReallyRoundAsClaimed) {
  // The cases above only test the reach of the last cell and the closing of gaps if the
  // literal arithmetic really falls short there.
  double xStep = (34.0 - 3.0) / 17;
  EXPECT_LT(16 * xStep + 3.0 + xStep, 34.0);
  double yStep = (1.0 - 0.0) / 6;
  EXPECT_LT(5 * yStep + 0.0 + yStep, 1.0);
  double gapStep = (3.7 - 0.3) / 17;
  EXPECT_LT(2 * gapStep + 0.3 + gapStep, 0.9);
  EXPECT_GT(3 * gapStep + 0.3, 0.9);
  double gapBand = (14 - 1.4) / 6;
  EXPECT_LT(2 * gapBand + 1.4 + gapBand, 7.7);
  EXPECT_GT(3 * gapBand + 1.4, 7.7);
}

TEST(BuildScatterPlot, RebuildsEverythingOnEachCall) {
  DataSet data = PointData({{"0", "0"}, {"17", "6"}});
  ScatterPlot plot;
  plot.PlotCounts[3][9] = 7;
  plot.PlotLines[3] = "left over";
  BuildScatterPlot(plot, ValuesOf(data, 1), ValuesOf(data, 2), 0, 17, 0, 6);
  EXPECT_EQ(plot.PlotCounts[3][9], 0);
  EXPECT_EQ(plot.PlotLines[3], std::string(18, ' '));
  EXPECT_EQ(plot.PlotLines[1], "." + std::string(17, ' '));
  EXPECT_EQ(plot.PlotLines[6], std::string(16, ' ') + ". ");
}

TEST(PlotMark, MarksCounts) {
  // The mark table: 0 blank, 1 ".", 2 ":", 3 "+", 4 "*", 5 or more "#".
  const std::pair<std::int16_t, char> cases[] = {{0, ' '}, {1, '.'}, {2, ':'},  {3, '+'},
                                                 {4, '*'}, {5, '#'}, {200, '#'}};
  for (const auto& [count, mark] : cases) {
    SCOPED_TRACE(count);
    EXPECT_EQ(PlotMark(count), mark);
  }
}

}  // namespace
}  // namespace tabulor
