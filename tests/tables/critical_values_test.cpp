#include "tables/critical_values.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tabulor {
namespace {

const double kInfinity = std::numeric_limits<double>::infinity();

// Numerator d.f. with 2 and 4 side by side, as in the halfway example of the F column choice.
constexpr std::array<std::int16_t, 14> kNumeratorDf = {0,  1,  2,  4,  6,  8,  10,
                                                       12, 15, 20, 24, 30, 40, 60};
// The denominator d.f. of the shipped F tables.
constexpr std::array<std::int16_t, 34> kDenominatorDf = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 40, 60, 120};

TEST(NearestDfIndex, TakesTheNearerOfTheBracketingEntries) {
  struct Case {
    std::int16_t df;
    std::int16_t index;
  };
  const Case cases[] = {
      {3, 3},    // halfway between 2 and 4: the higher, column 3
      {2, 2},    // equal to an entry
      {1, 1},    // equal to the first
      {5, 4},    // halfway between 4 and 6
      {13, 7},   // nearer 12
      {14, 8},   // nearer 15
      {60, 13},  // equal to the last
      {61, 13},  // above the last
      {0, 0},    // below the first: no entry applies
      {-1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("d.f. " + std::to_string(c.df));
    EXPECT_EQ(NearestDfIndex(kNumeratorDf, 13, c.df), c.index);
  }
  EXPECT_EQ(NearestDfIndex(kDenominatorDf, 33, 200), 33);  // beyond 120
  EXPECT_EQ(NearestDfIndex(kDenominatorDf, 33, 90), 33);   // halfway between 60 and 120
  EXPECT_EQ(NearestDfIndex(kDenominatorDf, 33, 49), 31);   // nearer 40
}

// F tables whose 5% value in cell (c, r) is c + r/100 and whose 1% value is 1 more.
StatTables MadeUpFTables() {
  StatTables tables;
  tables.FTableNumDf = kNumeratorDf;
  tables.FTableDenDf = kDenominatorDf;
  for (int c = 1; c <= 13; ++c) {
    for (int r = 1; r <= 33; ++r) {
      tables.F5Table[c][r] = c + r / 100.0;
      tables.F1Table[c][r] = tables.F5Table[c][r] + 1.0;
    }
  }
  tables.f1Loaded = tables.f5Loaded = true;
  return tables;
}

TEST(FTestText, JudgesFAgainstTheCellOfBothDf) {
  const StatTables tables = MadeUpFTables();
  // dfB 3 takes column 3 (d.f. 4), dfW 200 row 33: F5 = 3.33, F1 = 4.33.
  const double f5 = tables.F5Table[3][33];
  const double f1 = tables.F1Table[3][33];
  struct Case {
    double f;
    const char* text;
  };
  const Case cases[] = {
      {f5 - 0.01, "p > .05"},          {f5, ".01 < p < .05"},  {3.8, ".01 < p < .05"},
      {f1, ".01 < p < .05"},           {f1 + 0.01, "p < .01"}, {kInfinity, "p: not finite"},
      {std::nan(""), "p: not finite"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    const FTestResult result = FTestText(tables, c.f, 3, 200);
    EXPECT_EQ(result.c, 3);
    EXPECT_EQ(result.r, 33);
    EXPECT_DOUBLE_EQ(result.F5, 3.33);
    EXPECT_DOUBLE_EQ(result.F1, 4.33);
    EXPECT_EQ(result.text, c.text);
  }
}

TEST(FTestText, SaysSoWhenNoCellOrNoTableApplies) {
  struct Case {
    const char* why;
    bool f1Loaded;
    bool f5Loaded;
    std::int16_t dfB;
    std::int16_t dfW;
    const char* text;
  };
  const Case cases[] = {
      {"one group: dfB 0", true, true, 0, 10, "p: d.f. too small"},
      {"groups of one record: dfW 0", true, true, 2, 0, "p: d.f. too small"},
      {"no 1% table", false, true, 2, 10, "p: no table"},
      {"no 5% table", true, false, 2, 10, "p: no table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    StatTables tables = MadeUpFTables();
    tables.f1Loaded = c.f1Loaded;
    tables.f5Loaded = c.f5Loaded;
    const FTestResult result = FTestText(tables, 100.0, c.dfB, c.dfW);
    EXPECT_EQ(result.text, c.text);
    EXPECT_EQ(result.F5, 0.0);
    EXPECT_EQ(result.F1, 0.0);
  }
}

// A chi-square table whose row d holds d + j/10 at level j.
StatTables MadeUpChiSquareTable() {
  StatTables tables;
  for (int d = 1; d <= 30; ++d) {
    for (int j = 1; j <= 5; ++j) {
      tables.ChiSqrTable[j][d] = d + j / 10.0;
    }
  }
  tables.ChiSqrLabel = {"", ".100 ", ".050 ", ".025 ", ".010 ", ".001 "};
  tables.chiSqrLoaded = true;
  return tables;
}

TEST(ChiSquareText, BracketsTheStatisticInTheRowOfItsDf) {
  const StatTables tables = MadeUpChiSquareTable();
  const auto& row5 = tables.ChiSqrTable;  // row 5 holds 5.1 ... 5.5
  struct Case {
    const char* why;
    std::int16_t df;
    double chiSquare;
    const char* text;
  };
  const Case cases[] = {
      {"below level 1", 5, 5.05, "p > .10"},
      {"equal to level 1", 5, row5[1][5], ".100  > p > .050 "},
      {"between levels 2 and 3", 5, 5.25, ".050  > p > .025 "},
      {"equal to level 4", 5, row5[4][5], ".010  > p > .001 "},
      {"equal to level 5", 5, row5[5][5], "p < .001"},
      {"above level 5", 5, 9.0, "p < .001"},
      {"d.f. 30", 30, 30.15, ".100  > p > .050 "},
      // Above d.f. 30 the last row still shows that a value below its .10 point is not
      // significant; a bracket above that would overstate it.
      {"d.f. 40 below the .10 point of d.f. 30", 40, 5.05, "p > .10"},
      {"d.f. 40 at or above it", 40, 30.15, "p: d.f. too large"},
      {"d.f. 81, the largest a crosstab gives", 81, 83.19, "p: d.f. too large"},
      {"d.f. 29 for comparison", 29, 30.15, "p < .001"},
      {"d.f. 0 of a single category", 0, 3.0, "p: d.f. too small"},
      {"negative d.f.", -1, 3.0, "p: d.f. too small"},
      {"chi-square not a number", 5, std::nan(""), "p: not finite"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string text = ChiSquareText(tables, c.df, c.chiSquare);
    EXPECT_EQ(text, c.text);
    EXPECT_LE(text.size(), 17u);
  }
}

TEST(ChiSquareText, SaysSoWithoutATable) {
  StatTables tables = MadeUpChiSquareTable();
  tables.chiSqrLoaded = false;
  EXPECT_EQ(ChiSquareText(tables, 5, 5.25), "p: no table");
}

}  // namespace
}  // namespace tabulor
