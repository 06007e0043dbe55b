#include "tables/t_probability.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tabulor {
namespace {

// A t table with the row d.f. of the shipped file, whose row i holds i + j/10 at level j, so
// every row rises and a value tells its row; labels "  oj   " and "  wj   ".
StatTables MadeUpTTable() {
  StatTables tables;
  const std::int16_t dfs[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,  17,
                              18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 40, 60, 120, 999};
  for (int i = 1; i <= 34; ++i) {
    tables.TTableDf[i] = dfs[i - 1];
    for (int j = 1; j <= 7; ++j) {
      tables.TTable[j][i] = i + j / 10.0;
    }
  }
  for (int j = 1; j <= 7; ++j) {
    tables.TOneTailLabel[j] = "  o" + std::to_string(j) + "   ";
    tables.TTwoTailLabel[j] = "  w" + std::to_string(j) + "   ";
  }
  tables.tLoaded = true;
  return tables;
}

// Rows of d.f. 1..30 are rows 1..30; 40, 60, 120 and 999 are rows 31 to 34.
TEST(LookUpTProbability, ChoosesTheRowOfTheNearestDf) {
  struct Case {
    std::int16_t df;
    std::int16_t row;
  };
  const Case cases[] = {
      {1, 1},     {10, 10},    {30, 30},  // equal d.f.
      {34, 30},   {35, 31},    {45, 31},  // nearer the smaller; halfway takes the larger
      {50, 32},   {55, 32},    {90, 33},  //
      {120, 33},  {999, 34},              // the last row's d.f. takes the last row
      {1000, 34}, {32767, 34},            // above the last row: still the last (infinite) row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("d.f. " + std::to_string(c.df));
    StatTables tables = MadeUpTTable();
    // The level 1 value of the row, plus a little: the first bracket of that row.
    const TProbabilityTexts texts = LookUpTProbability(tables, c.df, c.row + 0.15);
    EXPECT_EQ(TTableRow(tables, c.df), c.row);
    EXPECT_EQ(texts.oneTail, "  o1    > p >   o2   ");
  }
  // Below the first row no row serves.
  const StatTables tables = MadeUpTTable();
  EXPECT_EQ(TTableRow(tables, 0), 0);
  EXPECT_EQ(TTableRow(tables, -3), 0);
}

TEST(LookUpTProbability, BracketsTheStatisticWithinItsRow) {
  StatTables tables = MadeUpTTable();
  const auto& row10 = tables.TTable;  // row 10 holds 10.1 ... 10.7
  struct Case {
    const char* why;
    double t;
    const char* oneTail;
    const char* twoTail;
  };
  const Case cases[] = {
      {"below level 1", 10.05, "p > 0.4", "p > 0.8"},
      {"zero", 0.0, "p > 0.4", "p > 0.8"},
      {"equal to level 1", row10[1][10], "  o1    > p >   o2   ", "  w1    > p >   w2   "},
      {"between levels 1 and 2", 10.15, "  o1    > p >   o2   ", "  w1    > p >   w2   "},
      {"equal to level 3", row10[3][10], "  o3    > p >   o4   ", "  w3    > p >   w4   "},
      {"negative, between 4 and 5", -10.45, "  o4    > p >   o5   ", "  w4    > p >   w5   "},
      {"between levels 6 and 7", 10.65, "  o6    > p >   o7   ", "  w6    > p >   w7   "},
      {"equal to level 7", row10[7][10], "p < 0.005", "p < 0.01 "},
      {"above level 7", 25.0, "p < 0.005", "p < 0.01 "},
      {"negative, above level 7", -25.0, "p < 0.005", "p < 0.01 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TProbabilityTexts texts = LookUpTProbability(tables, 10, c.t);
    EXPECT_EQ(texts.oneTail, c.oneTail);
    EXPECT_EQ(texts.twoTail, c.twoTail);
  }
}

// A lookup that cannot be judged says why in both texts.
TEST(LookUpTProbability, SaysSoWhenNoRowOrNoTableApplies) {
  struct Case {
    const char* why;
    bool loaded;
    std::int16_t df;
    double t;
    const char* text;
  };
  const double infinity = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"d.f. 0", true, 0, 2.0, "p: d.f. too small"},
      {"negative d.f.", true, -3, 2.0, "p: d.f. too small"},
      {"t not a number", true, 10, std::nan(""), "p: not finite"},
      {"infinite t", true, 10, infinity, "p: not finite"},
      {"no t table", false, 10, 2.0, "p: no table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    StatTables tables = MadeUpTTable();
    tables.tLoaded = c.loaded;
    const TProbabilityTexts texts = LookUpTProbability(tables, c.df, c.t);
    EXPECT_EQ(texts.oneTail, c.text);
    EXPECT_EQ(texts.twoTail, c.text);
    EXPECT_LE(texts.oneTail.size(), 21u);
  }
}

}  // namespace
}  // namespace tabulor
