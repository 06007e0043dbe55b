#include "distribution/pooled_t_probability.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace tabulor {
namespace {

// One row of the t table, d.f. 4, from the standard table of critical values (one-tailed
// levels .4 .25 .1 .05 .025 .01 .005).
StatTables DfFourTable() {
  StatTables tables;
  tables.tLoaded = true;
  tables.TTableDf[1] = 4;
  const double row[] = {0.271, 0.741, 1.533, 2.132, 2.776, 3.747, 4.604};
  const char* one[] = {"0.400  ", "0.250  ", "0.100  ", "0.050  ", "0.025  ", "0.010  ", "0.005  "};
  const char* two[] = {"0.800  ", "0.500  ", "0.200  ", "0.100  ", "0.050  ", "0.020  ", "0.010  "};
  for (int k = 1; k <= 7; ++k) {
    tables.TTable[k][1] = row[k - 1];
    tables.TOneTailLabel[k] = one[k - 1];
    tables.TTwoTailLabel[k] = two[k - 1];
  }
  return tables;
}

TEST(PooledTTest, Examples) {
  struct Case {
    double meanX, meanY, sX, sY;
    std::int16_t nx, ny;
    double t;
    std::string oneTail, twoTail;
  } cases[] = {
      // 1, 2, 3 against 4, 5, 6: t = -3 / sqrt(4 * (6 / 9) / 4), q = 6 / 9 in single precision.
      {2, 5, 2, 2, 3, 3, -3 / std::sqrt(4 * static_cast<double>(6.0F / 9.0F) / 4),
       "0.025   > p > 0.010  ", "0.050   > p > 0.020  "},
      // 10, 12, 14, 16 against 11, 13: d 1, V = 22 * (6 / 8) / 4.
      {13, 12, 20, 2, 4, 2, 1 / std::sqrt(22 * 0.75 / 4), "0.400   > p > 0.250  ",
       "0.800   > p > 0.500  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.meanX << " against " << c.meanY);
    StatTables tables = DfFourTable();
    PooledTTestResult r = PooledTTest(tables, c.meanX, c.meanY, c.sX, c.sY, c.nx, c.ny);
    ASSERT_TRUE(r.t.has_value());
    EXPECT_DOUBLE_EQ(*r.t, c.t);
    ASSERT_TRUE(r.df.has_value());
    EXPECT_EQ(*r.df, 4);
    EXPECT_EQ(r.oneTailText, c.oneTail);
    EXPECT_EQ(r.twoTailText, c.twoTail);
  }
}

TEST(PooledTTest, SinglePrecisionQuotient) {
  // -3.6742345594 with the float q (6 / 9 rounded to 0.6666666865); the double q would give
  // -3.6742346142. Both show as 3.674.
  StatTables tables = DfFourTable();
  PooledTTestResult r = PooledTTest(tables, 2, 5, 2, 2, 3, 3);
  ASSERT_TRUE(r.t.has_value());
  EXPECT_NEAR(*r.t, -3.6742, 1e-4);
  EXPECT_NE(*r.t, -3 / std::sqrt(4 * (6.0 / 9.0) / 4));
}

TEST(PooledTTest, SameGroupOfTwoHundredRecordsTwice) {
  // x and y name the same 200 records: nx * ny = 40000 does not fit 16 bits. With S 398 for
  // each group (standard deviation 1), q = 400 / 40000 and V = 796 * 0.01 / 398 = 0.02, so
  // t = 1 / sqrt(0.02) = sqrt(50); q in single precision is off by about 2e-9 relative.
  StatTables tables = DfFourTable();
  PooledTTestResult r = PooledTTest(tables, 5, 4, 398, 398, 200, 200);
  ASSERT_TRUE(r.t.has_value());
  EXPECT_NEAR(*r.t, std::sqrt(50.0), 1e-6);
  EXPECT_EQ(r.df, 398);
}

TEST(PooledTTest, NoFigureWithoutSpreadOrDegreesOfFreedom) {
  struct Case {
    const char* what;
    double sX, sY;
    std::int16_t nx, ny;
    bool hasDf;
  } cases[] = {
      {"one record in each group", 0, 0, 1, 1, false},
      {"all values equal within both groups", 0, 0, 3, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StatTables tables = DfFourTable();
    PooledTTestResult r = PooledTTest(tables, 4, 5, c.sX, c.sY, c.nx, c.ny);
    EXPECT_FALSE(r.t.has_value());
    EXPECT_EQ(r.df.has_value(), c.hasDf);
    EXPECT_EQ(r.oneTailText, "");
    EXPECT_EQ(r.twoTailText, "");
    EXPECT_FALSE(r.oneTailP.has_value());
    EXPECT_FALSE(r.twoTailP.has_value());
  }
}

TEST(PooledTTest, ExactProbabilitiesBesideTheTexts) {
  // 1, 2, 3 against 4, 5, 6 with 4 d.f. By hand, Student's t with 4 d.f. has
  // P(|T| > t) = 1 - (3w - w^3) / 2 with w = t / sqrt(4 + t^2): t^2 is about 13.5, w about
  // 0.87831, so p is about 0.02131, inside the texts' bracket 0.050 > p > 0.020.
  StatTables tables = DfFourTable();
  PooledTTestResult r = PooledTTest(tables, 2, 5, 2, 2, 3, 3);
  ASSERT_TRUE(r.t && r.twoTailP && r.oneTailP);
  const double w = std::fabs(*r.t) / std::sqrt(4 + *r.t * *r.t);
  EXPECT_NEAR(*r.twoTailP, 1 - (3 * w - w * w * w) / 2, 1e-12);
  EXPECT_NEAR(*r.twoTailP, 0.02131, 1e-5);
  EXPECT_DOUBLE_EQ(*r.oneTailP, *r.twoTailP / 2);
  EXPECT_EQ(r.twoTailText, "0.050   > p > 0.020  ");
}

}  // namespace
}  // namespace tabulor
