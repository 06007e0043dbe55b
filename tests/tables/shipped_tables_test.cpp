// The table files shipped in data/ against published critical values. Expected values are those
// of the standard t, F and chi-square tables printed in the appendices of statistics textbooks,
// to the digits those tables give; each tolerance is half a unit of that last digit plus half a
// unit of the file field's last digit.

#include <gtest/gtest.h>

#include <string>

#include "platform/memory_file_store.hpp"
#include "support/shipped_tables.hpp"
#include "tables/critical_values.hpp"
#include "tables/load_stat_tables.hpp"
#include "tables/t_probability.hpp"

namespace tabulor {
namespace {

class ShippedTables : public ::testing::Test {
 protected:
  void SetUp() override {
    MemoryFileStore files;
    testing::AddShippedTableFiles(files);
    LoadStatTables(tables, files, {""});
    ASSERT_EQ(tables.loadProblem, "");
  }
  StatTables tables;
};

TEST_F(ShippedTables, AreCrLfTextWithTheDocumentedDf) {
  for (const char* name : testing::kTableFileNames) {
    SCOPED_TRACE(name);
    const std::string bytes = testing::ShippedTableFile(name);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        EXPECT_EQ(bytes[i - 1], '\r') << "byte " << i;
      }
      if (bytes[i] == '\r') {
        EXPECT_EQ(bytes[i + 1], '\n') << "byte " << i;
      }
    }
  }
  // d.f. 1-30, 40, 60, 120, and 999 standing for infinity.
  const std::array<std::int16_t, 35> tDf = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,   10, 11,
                                            12, 13, 14, 15, 16, 17, 18, 19, 20, 21,  22, 23,
                                            24, 25, 26, 27, 28, 29, 30, 40, 60, 120, 999};
  EXPECT_EQ(tables.TTableDf, tDf);
  const std::array<std::int16_t, 14> numeratorDf = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 20};
  EXPECT_EQ(tables.FTableNumDf, numeratorDf);
  for (int i = 1; i <= 33; ++i) {
    EXPECT_EQ(tables.FTableDenDf[i], tDf[i]) << i;
  }
}

// Row of the t table for a d.f.: 1-30 themselves, then 40, 60, 120 and infinity.
int TRow(int df) {
  return df <= 30 ? df : df == 40 ? 31 : df == 60 ? 32 : df == 120 ? 33 : 34;
}

TEST_F(ShippedTables, HoldTheTextbookTValues) {
  struct Case {
    int level;  // 1..7: one-tailed .40 .25 .10 .05 .025 .01 .005
    int df;     // 999 for infinity
    double t;
  };
  const Case cases[] = {
      {1, 1, 0.325},   {2, 1, 1.000},   {3, 1, 3.078},   {4, 1, 6.314},
      {5, 1, 12.706},  {6, 1, 31.821},  {7, 1, 63.657},  {5, 10, 2.228},
      {4, 30, 1.697},  {6, 60, 2.390},  {7, 120, 2.617}, {1, 999, 0.253},
      {2, 999, 0.674}, {4, 999, 1.645}, {5, 999, 1.960}, {7, 999, 2.576},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " d.f. " + std::to_string(c.df));
    EXPECT_NEAR(tables.TTable[c.level][TRow(c.df)], c.t, 0.0005 + 0.0005);
  }
}

TEST_F(ShippedTables, HoldTheTextbookFValues) {
  struct Case {
    bool onePercent;
    int dfB;  // numerator d.f.: its column is its own number up to 10
    int dfW;
    double f;
    double tolerance;
  };
  const Case cases[] = {
      {false, 1, 1, 161.4, 0.05 + 0.005},   {false, 3, 10, 3.71, 0.005 + 0.0005},
      {false, 2, 2, 19.00, 0.005 + 0.0005}, {false, 10, 120, 1.91, 0.005 + 0.0005},
      {true, 1, 1, 4052, 0.5 + 0.05},       {true, 2, 3, 30.82, 0.005 + 0.0005},
      {true, 10, 10, 4.85, 0.005 + 0.0005}, {true, 1, 120, 6.85, 0.005 + 0.0005},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.onePercent ? "F.01(" : "F.05(") + std::to_string(c.dfB) + ", " +
                 std::to_string(c.dfW) + ")");
    const auto& table = c.onePercent ? tables.F1Table : tables.F5Table;
    EXPECT_NEAR(table[c.dfB][TRow(c.dfW)], c.f, c.tolerance);
  }
  // F.01(20, 120) = 2.03 and F.05(20, 30) = 1.93, in the column of 20 (13).
  EXPECT_NEAR(tables.F1Table[13][33], 2.03, 0.005 + 0.0005);
  EXPECT_NEAR(tables.F5Table[13][30], 1.93, 0.005 + 0.0005);
}

TEST_F(ShippedTables, HoldTheTextbookChiSquareValues) {
  struct Case {
    int level;  // 1..5: .10 .05 .025 .01 .001
    int df;
    double chiSquare;
    double tolerance;  // the file keeps 3 decimals below 10, 2 above
  };
  const Case cases[] = {
      {1, 1, 2.706, 0.0005 + 0.0005},  {2, 1, 3.841, 0.0005 + 0.0005},
      {3, 2, 7.378, 0.0005 + 0.0005},  {5, 1, 10.828, 0.0005 + 0.005},
      {4, 5, 15.086, 0.0005 + 0.005},  {2, 10, 18.307, 0.0005 + 0.005},
      {1, 30, 40.256, 0.0005 + 0.005}, {5, 30, 59.703, 0.0005 + 0.005},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " d.f. " + std::to_string(c.df));
    EXPECT_NEAR(tables.ChiSqrTable[c.level][c.df], c.chiSquare, c.tolerance);
  }
}

// How the labels read in the composed texts the reports print.
TEST_F(ShippedTables, ComposeReadableProbabilityTexts) {
  // t(.025, 10) = 2.228 < 2.5 < t(.01, 10) = 2.764
  const TProbabilityTexts texts = LookUpTProbability(tables, 10, 2.5);
  EXPECT_EQ(texts.oneTail, " 0.025  > p >  0.010 ");
  EXPECT_EQ(texts.twoTail, " 0.050  > p >  0.020 ");
  // t(.40, 10) = 0.260 above 0.2; t(.005, 10) = 3.169 below 4
  EXPECT_EQ(LookUpTProbability(tables, 10, 0.2).twoTail, "p > 0.8");
  EXPECT_EQ(LookUpTProbability(tables, 10, 4.0).oneTail, "p < 0.005");
  // chi-square(.05, 1) = 3.841 <= 4 < chi-square(.025, 1) = 5.024
  EXPECT_EQ(ChiSquareText(tables, 1, 4.0), ".050  > p > .025 ");
  // Groups (1, 2), (3) and (4, 5, 6) give F = 9 with 2 and 3 d.f.; F.05(2, 3) = 9.55.
  EXPECT_EQ(FTestText(tables, 9.0, 2, 3).text, "p > .05");
}

}  // namespace
}  // namespace tabulor
