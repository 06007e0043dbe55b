#include "stats/pair_statistics.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <vector>

#include "stats/ranks.hpp"
#include "stats/statistics_library.hpp"
#include "stats/unexplained_variation.hpp"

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
  std::vector<double> xScaled;  // the values the moments in used are of, when not x and y
  std::vector<double> yScaled;
  const bool sound = Sound(m, xVaries, yVaries, pearson);
  if (!sound) {
    xExponent = ScaleExponent(x);
    yExponent = ScaleExponent(y);
    xScaled = Scaled(x, xExponent);
    yScaled = Scaled(y, yExponent);
    used = MomentsOf(xScaled, yScaled);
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

  ProductSums ranked;
  const double meanOfRanks = static_cast<double>(n + 1) / 2;
  if (!pearson) {
    ranked = SumsOfProducts(xColumn.ranks, yColumn.ranks, meanOfRanks, meanOfRanks);
    s.D2 = ranked.squaredDifferences;
  }

  if (!xVaries || !yVaries) return s;
  if (!sound && !Sound(used, xVaries, yVaries, pearson)) return s;

  if (pearson) {
    s.r = used.sxy / std::sqrt(used.sxx * used.syy);
    s.unexplained = UnexplainedFraction(sound ? x : std::span<const double>(xScaled),
                                        sound ? y : std::span<const double>(yScaled), used.meanX,
                                        used.meanY, used.sxy, used.sxx, used.syy);
  } else {
    // Spearman's r is Pearson's r of the average ranks, which accounts for ties; without ties
    // it is the rank-difference formula 1 - 6 D2 / (n (n^2 - 1)). Ranks are halves of whole
    // numbers, so their sums are exact.
    s.r = ranked.crossProducts / std::sqrt(ranked.squaresX * ranked.squaresY);
    s.unexplained = UnexplainedFraction(xColumn.ranks, yColumn.ranks, meanOfRanks, meanOfRanks,
                                        ranked.crossProducts, ranked.squaresX, ranked.squaresY);
  }
  s.rShown = std::isfinite(s.r);
  if (!s.rShown) return s;
  // Only points on one line have |r| = 1; rounding may leave r a hair beyond 1 or short of it.
  s.r = s.unexplained == 0 ? std::copysign(1.0, s.r) : std::clamp(s.r, -1.0, 1.0);

  s.Slope = std::ldexp(s.r * used.sdY / used.sdX, yExponent - xExponent);
  s.Intercept = s.MeanY - s.Slope * s.MeanX;
  s.lineShown = std::isfinite(s.Slope) && std::isfinite(s.Intercept);
  return s;
}

}  // namespace tabulor
