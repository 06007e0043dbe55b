#include "stats/pair_statistics.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <vector>

#include "stats/ranks.hpp"
#include "stats/statistics_library.hpp"

namespace tabulor {

namespace {

// Means, deviations and sums of products of a pair, in the order the formulas give them.
struct Moments {
  double meanX = 0, meanY = 0, sdX = 0, sdY = 0;
  double sxy = 0, d2 = 0, sxx = 0, syy = 0;
};

double MeanOf(std::span<const double> values) {
  return MeanOfRecords(SumAndSquares(values).sum, values.size());
}

Moments MomentsOf(std::span<const double> x, std::span<const double> y, double meanX, double sdX,
                  double meanY, double sdY) {
  Moments m;
  m.meanX = meanX;
  m.meanY = meanY;
  m.sdX = sdX;
  m.sdY = sdY;
  ProductSums sums = SumsOfProducts(x, y, m.meanX, m.meanY);
  m.sxy = sums.crossProducts;
  m.d2 = sums.squaredDifferences;
  m.sxx = sums.squaresX;
  m.syy = sums.squaresY;
  return m;
}

Moments MomentsOf(std::span<const double> x, std::span<const double> y) {
  const double meanX = MeanOf(x);
  const double meanY = MeanOf(y);
  return MomentsOf(x, y, meanX, StdDevOfRange(x, meanX), meanY, StdDevOfRange(y, meanY));
}

// Whether the sums hold what the formulas need: nothing overflowed, and the squares of a
// variable that varies did not vanish below the smallest normal number.
bool Sound(const Moments& m, bool xVaries, bool yVaries, bool pearson) {
  for (double v : {m.meanX, m.meanY, m.sdX, m.sdY, m.sxy, m.sxx, m.syy}) {
    if (!std::isfinite(v)) return false;
  }
  if (xVaries && !std::isnormal(m.sxx)) return false;
  if (yVaries && !std::isnormal(m.syy)) return false;
  return !pearson || !xVaries || !yVaries || std::isnormal(m.sxx * m.syy);
}

// The power of two that brings the largest magnitude of the values into [0.5, 1).
int ScaleExponent(std::span<const double> values) {
  double largest = 0;
  for (double v : values)
    largest = std::max(largest, std::fabs(v));
  int exponent = 0;
  std::frexp(largest, &exponent);
  return exponent;
}

std::vector<double> Scaled(std::span<const double> values, int exponent) {
  std::vector<double> scaled(values.size());
  for (std::size_t i = 0; i < values.size(); ++i)
    scaled[i] = std::ldexp(values[i], -exponent);
  return scaled;
}

}  // namespace

PairColumn ColumnOfPair(std::span<const double> values, bool pearson) {
  PairColumn column;
  column.values = values;
  column.mean = MeanOf(values);
  column.sd = StdDevOfRange(values, column.mean);
  column.range = LowestAndHighest(values);
  if (!pearson) column.ranks = AverageRanks(values);
  return column;
}

PairStatistics StatisticsOfPair(std::span<const double> x, std::span<const double> y,
                                bool pearson) {
  return StatisticsOfPair(ColumnOfPair(x, pearson), ColumnOfPair(y, pearson), pearson);
}

PairStatistics StatisticsOfPair(const PairColumn& xColumn, const PairColumn& yColumn,
                                bool pearson) {
  const std::span<const double> x = xColumn.values;
  const std::span<const double> y = yColumn.values;
  assert(x.size() == y.size() && x.size() >= 2);
  assert(pearson || (xColumn.ranks.size() == x.size() && yColumn.ranks.size() == y.size()));
  PairStatistics s;
  const std::size_t n = x.size();

  const LowHigh& xRange = xColumn.range;
  const LowHigh& yRange = yColumn.range;
  s.MinX = xRange.lowest;
  s.MaxX = xRange.highest;
  s.MinY = yRange.lowest;
  s.MaxY = yRange.highest;
  // A variable with one value has no correlation with anything, under either formula (as ranks
  // they would all be tied). Tested on the values themselves: the squared deviations of equal
  // values about their rounded mean need not come out exactly 0.
  const bool xVaries = s.MinX != s.MaxX;
  const bool yVaries = s.MinY != s.MaxY;

  // The formulas as written. Where their sums overflow (values near 1E200) or their squares
  // vanish (near 1E-200), the same formulas run on the values scaled by powers of two, which
  // changes no digit of any step that stays in range, and the results are scaled back.
  Moments m = MomentsOf(x, y, xColumn.mean, xColumn.sd, yColumn.mean, yColumn.sd);
  Moments used = m;  // the moments r and the slope are formed from
  int xExponent = 0;
  int yExponent = 0;
  const bool sound = Sound(m, xVaries, yVaries, pearson);
  if (!sound) {
    xExponent = ScaleExponent(x);
    yExponent = ScaleExponent(y);
    used = MomentsOf(Scaled(x, xExponent), Scaled(y, yExponent));
    m.meanX = std::ldexp(used.meanX, xExponent);
    m.meanY = std::ldexp(used.meanY, yExponent);
    m.sdX = std::ldexp(used.sdX, xExponent);
    m.sdY = std::ldexp(used.sdY, yExponent);
    m.sxy = std::ldexp(used.sxy, xExponent + yExponent);
    m.sxx = std::ldexp(used.sxx, 2 * xExponent);
    m.syy = std::ldexp(used.syy, 2 * yExponent);
  }
  s.MeanX = m.meanX;
  s.MeanY = m.meanY;
  s.SdX = m.sdX;
  s.SdY = m.sdY;
  s.Sxy = m.sxy;
  s.Sxx = m.sxx;
  s.Syy = m.syy;
  s.D2 = m.d2;

  if (!pearson) {
    // Values that already are ranks rank to themselves, so they give the same D2 as before.
    const double meanOfRanks = static_cast<double>(n + 1) / 2;
    s.D2 =
        SumsOfProducts(xColumn.ranks, yColumn.ranks, meanOfRanks, meanOfRanks).squaredDifferences;
  }

  if (!xVaries || !yVaries) return s;
  if (!sound && !Sound(used, xVaries, yVaries, pearson)) return s;

  if (pearson) {
    s.r = used.sxy / std::sqrt(used.sxx * used.syy);
  } else {
    // The count term is formed in single precision. Ties get no correction; the ranks keep r
    // within [-1, 1] all the same.
    float nf = static_cast<float>(n);
    float countTerm = nf * (nf * nf - 1.0f);
    s.r = 1 - 6 * s.D2 / static_cast<double>(countTerm);
  }
  s.rShown = std::isfinite(s.r);
  if (!s.rShown) return s;

  s.Slope = std::ldexp(s.r * used.sdY / used.sdX, yExponent - xExponent);
  s.Intercept = s.MeanY - s.Slope * s.MeanX;
  s.lineShown = std::isfinite(s.Slope) && std::isfinite(s.Intercept);
  return s;
}

}  // namespace tabulor
