#include "stats/exact_p.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tabulor {
namespace {

TEST(ExactP, AgreesWithTextbookCriticalValuesAndClosedForms) {
  struct Case {
    const char* source;
    double p;
    double expected;
    double tolerance;
  };
  const Case cases[] = {
      // Upper 2.5 % point of t with 10 d.f., 2.228139 (R: qt(0.975, 10)).
      {"t 2.228139, 10 d.f., two tails", TwoTailTProbability(2.228139, 10), 0.05, 1e-6},
      {"t -2.228139, 10 d.f., one tail", OneTailTProbability(-2.228139, 10), 0.025, 1e-6},
      // One degree of freedom is the Cauchy distribution: P(|T| >= 1) = 1/2.
      {"t 1, 1 d.f., two tails", TwoTailTProbability(1, 1), 0.5, 1e-15},
      // Upper 5 % point of F(2, 10), 4.102821 (R: qf(0.95, 2, 10)).
      {"F 4.102821 (2, 10)", UpperFProbability(4.102821, 2, 10), 0.05, 1e-6},
      // F(1, 1) is symmetric about 1 on the log scale: P(F >= 1) = 1/2.
      {"F 1 (1, 1)", UpperFProbability(1, 1, 1), 0.5, 1e-15},
      // Upper 5 % point of chi-square with 1 d.f., 3.841459 (R: qchisq(0.95, 1)).
      {"chi-square 3.841459, 1 d.f.", UpperChiSquareProbability(3.841459, 1), 0.05, 1e-6},
      // With 2 d.f. the upper tail is exp(-x/2).
      {"chi-square 2, 2 d.f.", UpperChiSquareProbability(2, 2), std::exp(-1.0), 1e-15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_NEAR(c.expected, c.p, c.tolerance);
  }
}

TEST(ExactP, IsNaNWithoutAStatisticOrDegreesOfFreedom) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(std::isnan(TwoTailTProbability(nan, 10)));
  EXPECT_TRUE(std::isnan(TwoTailTProbability(2, 0)));
  EXPECT_TRUE(std::isnan(UpperFProbability(inf, 2, 10)));
  EXPECT_TRUE(std::isnan(UpperFProbability(1, 2, -1)));
  EXPECT_TRUE(std::isnan(UpperChiSquareProbability(-1, 2)));
}

}  // namespace
}  // namespace tabulor
