#include "stats/pair_statistics.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tabulor {
namespace {

// The rank-difference formula on the values as they stand, the count term in single precision:
// what the coefficient was before the values were ranked.
double FormulaOnValues(const std::vector<double>& x, const std::vector<double>& y) {
  double d2 = 0;
  for (std::size_t i = 0; i < x.size(); ++i)
    d2 += (x[i] - y[i]) * (x[i] - y[i]);
  auto n = static_cast<float>(x.size());
  return 1 - 6 * d2 / static_cast<double>(n * (n * n - 1.0f));
}

TEST(StatisticsOfPair, SpearmanWithoutTiesIsTheRankDifferenceFormulaBitForBit) {
  struct Case {
    const char* what;
    std::vector<double> x, y;
    double r;  // worked by hand
  };
  const Case cases[] = {
      // D2 = 1 + 1 + 1 + 1 = 4: r = 1 - 6 * 4 / (5 * 24) = 0.8.
      {"ranks", {1, 2, 3, 4, 5}, {2, 1, 4, 3, 5}, 0.8},
      // D2 = 16 + 4 + 0 + 4 + 16 = 40 = 5 * 24 / 3: r = -1.
      {"reversed", {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, -1},
      // D2 = 1 + 1 + 4 + 0 + 4 + 0 = 10: r = 1 - 60 / 210 = 5 / 7.
      {"six ranks", {1, 2, 3, 4, 5, 6}, {2, 1, 5, 4, 3, 6}, 5.0 / 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PairStatistics ranked = StatisticsOfPair(c.x, c.y, false);
    ASSERT_TRUE(ranked.rShown);
    EXPECT_EQ(ranked.r, FormulaOnValues(c.x, c.y));
    EXPECT_NEAR(ranked.r, c.r, 1e-15);
    // The line is that of Pearson's statistics with Spearman's r in place of Pearson's.
    PairStatistics pearson = StatisticsOfPair(c.x, c.y, true);
    EXPECT_EQ(ranked.Slope, ranked.r * pearson.SdY / pearson.SdX);
    EXPECT_EQ(ranked.Intercept, pearson.MeanY - ranked.Slope * pearson.MeanX);
  }
}

// The sample CLASS (examples/CLASS), HEIGHT and WEIGHT of its 24 records.
const std::vector<double> kHeight = {163.5, 175.6, 183.3, 175.3, 181.1, 180.4, 176.2, 160.2,
                                     165.0, 162.6, 169.2, 183.7, 160.9, 162.8, 157.0, 168.2,
                                     187.6, 168.3, 171.1, 148.1, 170.0, 165.5, 186.4, 157.4};
const std::vector<double> kWeight = {64.7, 76.2, 86.7, 73.7, 77.2, 72.9, 68.7, 57.1,
                                     68.8, 62.0, 74.2, 73.8, 66.6, 62.1, 52.7, 73.4,
                                     91.3, 71.4, 74.3, 50.3, 70.8, 51.9, 80.2, 52.0};

TEST(StatisticsOfPair, SpearmanRanksRawValuesFirst) {
  struct Case {
    const char* what;
    std::vector<double> x, y;
    double r;
  };
  const Case cases[] = {
      // Ranks 1 2 3 against 3 1 2: D2 = 4 + 1 + 1 = 6, r = 1 - 36 / 24.
      {"three values", {15, 25, 35}, {30, 10, 20}, -0.5},
      // With ties Spearman's r is Pearson's r of the average ranks, which the rank-difference
      // formula is not (it gives 0.65, -0.6, 0.975 and 0.6 here). Expected values from R:
      // Rscript -e 'print(cor(c(3.1,7,7,9.5), c(10,40,20,30), method="spearman"), digits=17)'
      {"tied values", {3.1, 7, 7, 9.5}, {10, 40, 20, 30}, 0.63245553203367588},
      // Rscript -e 'cor(c(1,1,2,2), c(2,2,1,1), method="spearman")' gives -1.
      {"opposite ties", {1, 1, 2, 2}, {2, 2, 1, 1}, -1},
      // Rscript -e 'print(cor(1:5, c(1,2.5,2.5,4,5), method="spearman"), digits=17)': sqrt(0.95).
      {"tied ranks averaged", {1, 2, 3, 4, 5}, {1, 2.5, 2.5, 4, 5}, 0.97467943448089644},
      // Rscript -e 'cor(c(1,2,2,2,3), c(3,2,2,2,1), method="spearman")' gives -1 (to 2E-16).
      {"three tied in the middle", {1, 2, 2, 2, 3}, {3, 2, 2, 2, 1}, -1},
      // Rscript -e 'print(cor(c(1,2,2,3,4,4,4), c(2,1,3,3,5,4,4), method="spearman"),
      // digits=17)'
      {"ties on both sides", {1, 2, 2, 3, 4, 4, 4}, {2, 1, 3, 3, 5, 4, 4}, 0.88607602323629575},
      {"negative values reversed", {-5, -1, 0, 2}, {8, 6, 4, 2}, -1},
      // No ties: 1 - 6 * 280 / (24 * 575) = 1 - 1680 / 13800 from an independent script (sorting
      // each column); R's cor(HEIGHT, WEIGHT, method="spearman") gives 0.87826086956521721.
      {"CLASS HEIGHT and WEIGHT", kHeight, kWeight, 1 - 1680.0 / 13800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PairStatistics s = StatisticsOfPair(c.x, c.y, false);
    ASSERT_TRUE(s.rShown);
    EXPECT_NEAR(s.r, c.r, 1e-15);
    EXPECT_GE(s.r, -1);
    EXPECT_LE(s.r, 1);
  }
}

TEST(StatisticsOfPair, ExtremeMagnitudesGiveTheExactFigures) {
  struct Case {
    const char* what;
    std::vector<double> x, y;
    bool pearson;
    double r, slope, intercept, meanX, sdX;  // exact values, derived below
    bool lineShown;
  };
  const double root73 = std::sqrt(7.0 / 3);
  const Case cases[] = {
      // Deviations of 1E-100 and -1E-100: Sxy = 1E-200, Sxx = Syy = 2E-200, whose product
      // vanishes below the smallest double as written. r = 1 / 2, slope 0.5, intercept
      // 2E-100 - 0.5 * 2E-100.
      {"tiny",
       {1e-100, 2e-100, 3e-100},
       {1e-100, 3e-100, 2e-100},
       true,
       0.5,
       0.5,
       1e-100,
       2e-100,
       1e-100,
       true},
      // x / 1E200 has mean 7/3 and deviations -4/3 -1/3 5/3 against y's -1 0 1: Sxx = 14/3,
      // Syy = 2, Sxy = 3, r = 3 / sqrt(28/3) = sqrt(27/28); SdX = sqrt(7/3) E200, SdY = 1;
      // slope r / SdX = 9/14 E-200, intercept 2 - 9/14 * 7/3 = 0.5. The squares overflow as
      // written.
      {"huge",
       {1e200, 2e200, 4e200},
       {1, 2, 3},
       true,
       std::sqrt(27.0 / 28),
       9.0 / 14 * 1e-200,
       0.5,
       7.0 / 3 * 1e200,
       root73 * 1e200,
       true},
      // Ranks 1 2 3 against 1 3 2 give r = 0.5 whatever the magnitudes; the line is that of the
      // values: slope 0.5 / (sqrt(7/3) E200), intercept 2 - 0.5 * sqrt(7/3).
      {"huge, Spearman",
       {1e200, 2e200, 4e200},
       {1, 3, 2},
       false,
       0.5,
       0.5 / root73 * 1e-200,
       2 - 0.5 * root73,
       7.0 / 3 * 1e200,
       root73 * 1e200,
       true},
      // r = 0.5, but the slope 0.5 * 1E300 / 1E-300 is beyond the largest double.
      {"no line beyond the range",
       {1e-300, 2e-300, 3e-300},
       {1e300, 3e300, 2e300},
       true,
       0.5,
       0,
       0,
       2e-300,
       1e-300,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PairStatistics s = StatisticsOfPair(c.x, c.y, c.pearson);
    ASSERT_TRUE(s.rShown);
    EXPECT_NEAR(s.r, c.r, 1e-15);
    EXPECT_NEAR(s.MeanX / c.meanX, 1, 1e-15);
    EXPECT_NEAR(s.SdX / c.sdX, 1, 1e-15);
    EXPECT_EQ(s.lineShown, c.lineShown);
    if (c.lineShown) {
      EXPECT_NEAR(s.Slope / c.slope, 1, 1e-15);
      EXPECT_NEAR(s.Intercept / c.intercept, 1, 1e-15);
    }
  }
}

// The exact values of the binary data come from rational arithmetic on the doubles, 1 - r^2 =
// (Sxx Syy - Sxy^2) / (Sxx Syy):
// python3 -c "from fractions import Fraction as F; xs=[F(v) for v in X]; ys=[F(v) for v in Y];
//   n=len(xs); mx=sum(xs)/n; my=sum(ys)/n; sxy=sum((a-mx)*(b-my) for a,b in zip(xs,ys));
//   sxx=sum((a-mx)**2 for a in xs); syy=sum((b-my)**2 for b in ys);
//   print(float((sxx*syy-sxy*sxy)/(sxx*syy)))"
TEST(StatisticsOfPair, OneMinusRSquaredKeepsItsDigitsNearAPerfectFit) {
  struct Case {
    const char* what;
    std::vector<double> x, y;
    bool pearson;
    double unexplained;
    double r;  // checked only where the fit is perfect
  };
  const Case cases[] = {
      // 1 - r * r gives 6.66E-16 here, 11 % too large, and a t ratio of 54794157 for 57735028.
      {"four points, the last a hair off",
       {1, 2, 3, 4},
       {1, 2, 3, 4.0000001},
       true,
       5.999999673651769e-16,
       0},
      // 1 - r * r gives 0 here: r rounds to 1 although the points are not on a line.
      {"five points, the last a hair off",
       {1, 2, 3, 4, 5},
       {1, 2, 3, 4, 5.0000001},
       true,
       3.9999998624345077e-16,
       0},
      // The same digits on values whose squares overflow.
      {"huge values", {1e200, 2e200, 4e200}, {1, 2, 3.0000001}, true, 0.03571427500000133, 0},
      // Anscombe's set I, an ordinary fit: R's 1 - cor(x, y)^2 gives 0.333457540491225.
      {"ordinary",
       {10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5},
       {8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68},
       true,
       0.33345754049122506,
       0},
      // Points on a line (by hand): nothing is unexplained, and r is exactly 1 or -1.
      {"on a line", {1, 2, 3}, {2, 4, 6}, true, 0, 1},
      {"on a falling line", {1, 2, 3, 4}, {7, 5, 3, 1}, true, 0, -1},
      // 0.3, 0.6 and 0.9 are three times 0.1, 0.2 and 0.3; in binary the residuals are rounding
      // dust (1 - r^2 = 1.8E-32 for the doubles), which is no residual.
      {"on a line in decimals", {0.1, 0.2, 0.3}, {0.3, 0.6, 0.9}, true, 0, 1},
      // The ranks 1 2 2 2 3 against 3 2 2 2 1 lie on a falling line.
      {"tied ranks on a line", {1, 2, 2, 2, 3}, {3, 2, 2, 2, 1}, false, 0, -1},
      // Ranks 1 2 3 against 1 3 2: r = 0.5 (by hand), 1 - r^2 = 0.75.
      {"ranks off the line", {1e200, 2e200, 4e200}, {1, 3, 2}, false, 0.75, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PairStatistics s = StatisticsOfPair(c.x, c.y, c.pearson);
    ASSERT_TRUE(s.rShown);
    if (c.unexplained == 0) {
      EXPECT_EQ(s.unexplained, 0);
      EXPECT_EQ(s.r, c.r);
    } else {
      // A few units in the last place: the residuals are formed with one rounding each.
      EXPECT_NEAR(s.unexplained / c.unexplained, 1, 1e-14);
    }
  }
}

TEST(StatisticsOfPair, OrdinaryDataTakesTheFormulasAsWritten) {
  // Anscombe's set I (Anscombe 1973): r = Sxy / sqrt(Sxx * Syy) on the sums as they are formed
  // from the values (not, say, from values divided by their largest), so that no figure of
  // ordinary data moves by a unit in the last place.
  const std::vector<double> x = {10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5};
  const std::vector<double> y = {8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68};
  PairStatistics s = StatisticsOfPair(x, y, true);
  double meanY = 0;
  for (double v : y)
    meanY += v;
  meanY /= 11;
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sxy += (x[i] - 9) * (y[i] - meanY);
    sxx += (x[i] - 9) * (x[i] - 9);
    syy += (y[i] - meanY) * (y[i] - meanY);
  }
  EXPECT_EQ(s.r, sxy / std::sqrt(sxx * syy));
  EXPECT_NEAR(s.r, 0.816, 0.0005);
}

}  // namespace
}  // namespace tabulor
