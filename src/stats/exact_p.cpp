/*
 * Turns t, F and chi-square statistics into tail probabilities with Boost.Math, after screening
 * the arguments through Usable. The complement gives the upper tail directly; 1 - cdf would lose
 * its digits as the cdf nears 1.
 */
#include "stats/exact_p.hpp"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <limits>

namespace tabulor {
namespace {

// A bad argument gives NaN, never an exception or errno.
using Quiet = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// An infinite statistic fails too, so it gives NaN rather than probability 0.
bool Usable(double statistic, double df) {
  return std::isfinite(statistic) && std::isfinite(df) && df > 0;
}

}  // namespace

double TwoTailTProbability(double t, double df) {
  if (!Usable(t, df)) return kNaN;
  const boost::math::students_t_distribution<double, Quiet> distribution(df);
  // The distribution is symmetric, so doubling one tail covers both; t = 0 gives 1.
  return 2 * boost::math::cdf(boost::math::complement(distribution, std::fabs(t)));
}

// The sign of t is dropped, so the result never exceeds 0.5; NaN passes through the division.
double OneTailTProbability(double t, double df) {
  return TwoTailTProbability(t, df) / 2;
}

double UpperFProbability(double f, double numeratorDf, double denominatorDf) {
  if (!Usable(f, numeratorDf) || !Usable(f, denominatorDf) || f < 0) return kNaN;
  const boost::math::fisher_f_distribution<double, Quiet> distribution(numeratorDf, denominatorDf);
  return boost::math::cdf(boost::math::complement(distribution, f));
}

double UpperChiSquareProbability(double x, double df) {
  // Chi-square has no values below 0; x = 0 is accepted and gives 1.
  if (!Usable(x, df) || x < 0) return kNaN;
  const boost::math::chi_squared_distribution<double, Quiet> distribution(df);
  return boost::math::cdf(boost::math::complement(distribution, x));
}

}  // namespace tabulor
