#include "correlation/correlation_detail.hpp"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "correlation_fixtures.hpp"
#include "stats/pair_statistics.hpp"

namespace tabulor {
namespace {

using testing::PairData;

struct Computed {
  explicit Computed(DataSet data_) : data(std::move(data_)) {}
  DataSet data;
  StatTables tables = testing::SmallTTable();
  CorrelationDetailFigures figures;
};

const CorrelationDetailResults& Compute(Computed& c, bool pearson) {
  c.figures = CorrelationDetailFiguresOf(c.data, c.tables, 1, 2, pearson);
  return c.figures.detail;
}

TEST(CorrelationDetail, PearsonOnAnscombesFirstSet) {
  Computed c{PairData(testing::kAnscombeX, testing::kAnscombeY)};
  const CorrelationDetailResults& d = Compute(c, true);
  // Published to three places (Anscombe 1973); tolerance half a unit in the last place.
  EXPECT_DOUBLE_EQ(d.MeanX, 9);
  EXPECT_NEAR(d.MeanY, 7.50, 0.005);
  EXPECT_NEAR(d.SdY * d.SdY, 4.127, 0.0005);
  EXPECT_NEAR(d.r, 0.816, 0.0005);
  EXPECT_NEAR(d.Slope, 0.500, 0.0005);
  EXPECT_NEAR(d.Intercept, 3.00, 0.005);
  EXPECT_NEAR(d.TRatio, 4.24, 0.005);
  EXPECT_EQ(d.Df, 9);
  // StdErr is SdY * sqrt(1 - r^2): sqrt(4.127) * sqrt(1 - 0.6665) = 1.1731.
  EXPECT_NEAR(d.StdErr, 1.1731, 0.0001);
  // 4.24 lies above 3.250, the .005 one-tailed value for 9 d.f.
  EXPECT_EQ(d.TwoTailText, "p < 0.01 ");
  EXPECT_EQ(d.OneTailText, "p < 0.005");
  EXPECT_TRUE(d.rShown && d.dfAboveZero && d.tShown && d.lineShown);
  EXPECT_EQ(d.note, "");
  // Extremes of the data: x 4..14, y 4.26..10.84.
  EXPECT_EQ(d.MinX, 4);
  EXPECT_EQ(d.MaxX, 14);
  EXPECT_EQ(d.MinY, 4.26);
  EXPECT_EQ(d.MaxY, 10.84);
}

TEST(CorrelationDetail, CoefficientAndTRatioByMethod) {
  struct Case {
    const char* name;
    std::vector<std::string> x, y;
    bool pearson;
    double r;
    double tRatio;
    const char* twoTail;
  };
  std::vector<std::string> ax = testing::kAnscombeX;
  std::vector<std::string> negY;
  negY.reserve(testing::kAnscombeY.size());
  for (const std::string& v : testing::kAnscombeY) {
    negY.push_back("-" + v);
  }
  const double root3 = static_cast<double>(std::sqrt(3.0f));  // sqrt(N - 2) in single precision
  const Case cases[] = {
      // Negated y: r and t change sign, the probability texts do not.
      {"negative correlation", ax, negY, true, -0.81642051634484, -4.241455288892834, "p < 0.01 "},
      // Ranks 2 1 4 3 5 against 1..5: D2 = 4, r = 1 - 6 * 4 / (5 * 24) = 0.8;
      // t = 0.8 * sqrt(3) / sqrt(1 - 0.64), between 1.638 (.20) and 2.353 (.10) for 3 d.f.
      {"Spearman on ranks",
       {"1", "2", "3", "4", "5"},
       {"2", "1", "4", "3", "5"},
       false,
       0.8,
       0.8 * root3 / 0.6,
       "  .20   > p >   .10  "},
      // CLASS (see the fixture): r = 1 - 1680 / 13800, t = r * sqrt(22) / sqrt(1 - r^2) = 8.615,
      // judged on the d.f. 9 row of the small table, the last it has. Before the values were
      // ranked this showed r = -105.93 and "p < 0.01" on it.
      {"Spearman on CLASS HEIGHT and WEIGHT", testing::kClassHeight, testing::kClassWeight, false,
       1 - 1680.0 / 13800,
       (1 - 1680.0 / 13800) * static_cast<double>(std::sqrt(22.0f)) /
           std::sqrt(1 - (1 - 1680.0 / 13800) * (1 - 1680.0 / 13800)),
       "p < 0.01 "},
      // Values that are no ranks are ranked first: 1 2 3 against 3 1 2, D2 = 4 + 1 + 1 = 6,
      // r = 1 - 6 * 6 / (3 * 8) = -0.5; t = -0.5 * 1 / sqrt(0.75) = -0.577, between 0.325 (.80)
      // and 1.000 (.50) for 1 d.f.
      {"Spearman on values that are no ranks",
       {"15", "25", "35"},
       {"30", "10", "20"},
       false,
       -0.5,
       -0.5 / std::sqrt(0.75),
       "  .80   > p >   .50  "},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    Computed c{PairData(tc.x, tc.y)};
    const CorrelationDetailResults& d = Compute(c, tc.pearson);
    EXPECT_NEAR(d.r, tc.r, 1e-12);
    // 1e-12 tells sqrt(3) in single precision (1.7320507764816284) from double precision.
    EXPECT_NEAR(d.TRatio, tc.tRatio, 1e-12);
    EXPECT_EQ(d.TwoTailText, tc.twoTail);
  }
}

TEST(CorrelationDetail, SpearmanOfAVariableWithItselfIsExactlyOne) {
  struct Case {
    const char* name;
    std::vector<std::string> y;
    double r;
  } cases[] = {
      {"same ranks", {"1", "2", "3", "4", "5"}, 1},       // D2 = 0
      {"reversed ranks", {"5", "4", "3", "2", "1"}, -1},  // D2 = 40 = 5 * 24 / 3
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    Computed c{PairData({"1", "2", "3", "4", "5"}, tc.y)};
    const CorrelationDetailResults& d = Compute(c, false);
    EXPECT_EQ(d.r, tc.r);
    // |r| = 1 leaves nothing for the t ratio to divide by; the probability of a perfect fit is 0.
    EXPECT_FALSE(d.tShown);
    EXPECT_EQ(d.TwoTailText, "p = 0 (|r| = 1)");
    EXPECT_EQ(d.note, "r is exactly 1 or -1: the t ratio is infinite.");
    EXPECT_EQ(d.StdErr, 0);
  }
}

TEST(CorrelationDetail, DegenerateDataLeavesFiguresBlankWithAReason) {
  struct Case {
    const char* name;
    std::vector<std::string> x, y;
    bool rShown, dfAboveZero, tShown, lineShown;
    const char* twoTail;
    const char* note;
  };
  const Case cases[] = {
      // 0.1 three times has the mean 0.10000000000000002, so Sxx is not exactly 0.
      {"x holds one value",
       {"0.1", "0.1", "0.1"},
       {"1", "2", "3"},
       false,
       true,
       false,
       false,
       "",
       "X has the same value in every record: no r."},
      {"y holds one value",
       {"1", "2", "3"},
       {"5", "5", "5"},
       false,
       true,
       false,
       false,
       "",
       "Y has the same value in every record: no r."},
      {"two records",
       {"1", "2"},
       {"3", "5"},
       true,
       false,
       false,
       true,
       "",
       "Two records leave no degrees of freedom: no t test."},
      {"perfect fit",
       {"1", "2", "3"},
       {"2", "4", "6"},
       true,
       true,
       false,
       true,
       "p = 0 (|r| = 1)",
       "r is exactly 1 or -1: the t ratio is infinite."},
      // r = 0.5 and t = 0.577 (between 0.325 and 1.000 for 1 d.f.), but the slope
      // 0.5 * 1E300 / 1E-300 is beyond the largest number.
      {"line beyond the range of numbers",
       {"1E-300", "2E-300", "3E-300"},
       {"1E300", "3E300", "2E300"},
       true,
       true,
       true,
       false,
       "  .80   > p >   .50  ",
       "The regression line is too steep to show."},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    Computed c{PairData(tc.x, tc.y)};
    // A full report first, so that anything left over from it would show.
    c.figures = CorrelationDetailFiguresOf(PairData(testing::kAnscombeX, testing::kAnscombeY),
                                           c.tables, 1, 2, true);
    const CorrelationDetailResults& d = Compute(c, true);
    EXPECT_EQ(d.rShown, tc.rShown);
    EXPECT_EQ(d.dfAboveZero, tc.dfAboveZero);
    EXPECT_EQ(d.tShown, tc.tShown);
    EXPECT_EQ(d.lineShown, tc.lineShown);
    EXPECT_EQ(d.TwoTailText, tc.twoTail);
    EXPECT_EQ(d.note, tc.note);
    if (!d.tShown) {
      EXPECT_EQ(d.TRatio, 0);
    }
    if (!d.rShown) {
      EXPECT_EQ(d.r, 0);
    }
  }
}

TEST(CorrelationDetail, ExtremeMagnitudesGiveTheExactFigures) {
  struct Case {
    const char* name;
    std::vector<std::string> x, y;
    double r, stdErr, tRatio, slope, intercept;
    const char* twoTail;
  };
  const Case cases[] = {
      // Deviations of +-1E-100 on both sides: Sxy = 1E-200, Sxx = Syy = 2E-200, whose product
      // vanishes as written (it once gave "too large for the sums"). r = 0.5, StdErr =
      // 1E-100 * sqrt(0.75), t = 0.5 / sqrt(0.75), slope 0.5, intercept 2E-100 - 1E-100.
      {"tiny",
       {"1E-100", "2E-100", "3E-100"},
       {"1E-100", "3E-100", "2E-100"},
       0.5,
       1e-100 * std::sqrt(0.75),
       0.5 / std::sqrt(0.75),
       0.5,
       1e-100,
       "  .80   > p >   .50  "},
      // x / 1E200 = 1 2 4 against 1 2 3: Sxx = 14/3, Syy = 2, Sxy = 3, r = sqrt(27/28); StdErr =
      // SdY * sqrt(1/28) with SdY = 1; t = r / sqrt(1/28) = sqrt(27), between 3.078 (.20) and
      // 6.314 (.10) for 1 d.f.; slope r / SdX = 9/14 E-200, intercept 2 - 9/14 * 7/3 = 0.5.
      {"huge",
       {"1E200", "2E200", "4E200"},
       {"1", "2", "3"},
       std::sqrt(27.0 / 28),
       std::sqrt(1.0 / 28),
       std::sqrt(27.0),
       9.0 / 14 * 1e-200,
       0.5,
       "  .20   > p >   .10  "},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    Computed c{PairData(tc.x, tc.y)};
    const CorrelationDetailResults& d = Compute(c, true);
    ASSERT_TRUE(d.rShown && d.tShown && d.lineShown);
    EXPECT_NEAR(d.r, tc.r, 1e-15);
    EXPECT_NEAR(d.StdErr / tc.stdErr, 1, 1e-14);
    EXPECT_NEAR(d.TRatio, tc.tRatio, 1e-12);
    EXPECT_NEAR(d.Slope / tc.slope, 1, 1e-14);
    EXPECT_NEAR(d.Intercept / tc.intercept, 1, 1e-14);
    EXPECT_EQ(d.TwoTailText, tc.twoTail);
    EXPECT_EQ(d.note, "");
  }
}

TEST(PredictY, RangeKeepsItsDecimalsFarFromZero) {
  // x = 1 2 3 against 1E9 3E9 2E9: the line y = 0.5E9 x + 1E9, StdErr = 1E9 * sqrt(0.75).
  // At X' = 9999999999 the bounds lie near 5E18, 1024 apart, so their difference is 548 off
  // the width 2 * 2.57 * StdErr = 4451370459.825 (2.57 in single precision).
  Computed c{PairData({"1", "2", "3"}, {"1E9", "3E9", "2E9"})};
  const CorrelationDetailResults& d = Compute(c, true);
  Prediction p = PredictY(d, 9999999999.0);
  EXPECT_NEAR(p.range[1], 4451370459.825149, 1e-4);
  EXPECT_NEAR(p.range[1], 2 * static_cast<double>(2.57f) * 1e9 * std::sqrt(0.75), 1e-4);
}

TEST(CorrelationDetail, TwoRecordsStillGiveTheLineThroughThem) {
  // (1, 3) and (2, 5): r = 1, the line y = 2x + 1, no scatter about it.
  Computed c{PairData({"1", "2"}, {"3", "5"})};
  const CorrelationDetailResults& d = Compute(c, true);
  EXPECT_EQ(d.r, 1);
  EXPECT_DOUBLE_EQ(d.Slope, 2);
  EXPECT_DOUBLE_EQ(d.Intercept, 1);
  EXPECT_EQ(d.StdErr, 0);
}

TEST(CorrelationDetail, BuildsThePlotFromTheExtremes) {
  // Anscombe's set I: (4, 4.26) is the lowest point and (14, 9.96) the point of the largest x,
  // (12, 10.84) the highest; XStep = 10 / 17 puts 12 into cell 14 ([11.647, 12.235]).
  Computed c{PairData(testing::kAnscombeX, testing::kAnscombeY)};
  const CorrelationDetailResults& d = Compute(c, true);
  const ScatterPlot& plot = c.figures.plot;
  EXPECT_DOUBLE_EQ(plot.XStep, 10.0 / 17);
  EXPECT_DOUBLE_EQ(plot.YStep, (d.MaxY - d.MinY) / 6);
  EXPECT_EQ(plot.PlotCounts[1][1], 1);
  EXPECT_EQ(plot.PlotCounts[6][14], 1);
  int total = 0;
  for (int b = 1; b <= 6; ++b) {
    for (int cell = 1; cell <= 17; ++cell)
      total += plot.PlotCounts[b][cell];
  }
  // No point of this set lies on a cell boundary, so each is counted once.
  EXPECT_EQ(total, 11);
}

TEST(PredictY, BandsAroundTheLine) {
  Computed c{PairData(testing::kAnscombeX, testing::kAnscombeY)};
  const CorrelationDetailResults& d = Compute(c, true);
  // The least-squares line passes through the means.
  EXPECT_NEAR(PredictY(d, d.MeanX).yPrime, d.MeanY, 1e-12);
  for (double xPrime : {d.MeanX, -250.0, 1e6}) {
    SCOPED_TRACE(xPrime);
    Prediction p = PredictY(d, xPrime);
    EXPECT_DOUBLE_EQ(p.yPrime, d.Slope * xPrime + d.Intercept);
    // The factors are the single-precision 2.57, 1.96, 1.64 and 1.28, widened; the range is
    // 2 z StdErr whatever X' is.
    const float z[] = {0, 2.57f, 1.96f, 1.64f, 1.28f};
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(k);
      double half = static_cast<double>(z[k]) * d.StdErr;
      EXPECT_DOUBLE_EQ(p.bands[k].lower, p.yPrime - half);
      EXPECT_DOUBLE_EQ(p.bands[k].upper, p.yPrime + half);
      EXPECT_NEAR(p.bands[k].upper - p.bands[k].lower, 2 * half, 1e-9 * (1 + std::fabs(xPrime)));
      EXPECT_EQ(p.range[k], p.bands[k].upper - p.bands[k].lower);
    }
  }
}

}  // namespace
}  // namespace tabulor
