#include "correlation/correlation_detail.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "correlation/correlation_reasons.hpp"
#include "correlation/scatter_plot.hpp"
#include "records/variable_values.hpp"
#include "stats/pair_statistics.hpp"
#include "tables/t_probability.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

// A perfect fit has an infinite t ratio, whose probability is 0.
constexpr std::string_view kPerfectFitText = "p = 0 (|r| = 1)";

// The first reason the data give for a blank figure, for row 3; "" when every figure is there.
std::string DetailNote(const CorrelationDetailFigures& f) {
  const CorrelationDetailResults& d = f.detail;
  if (!d.rShown) {
    return NoCoefficientReason(RemoveBlanks(f.xName), d.MinX == d.MaxX, RemoveBlanks(f.yName),
                               d.MinY == d.MaxY);
  }
  if (!d.dfAboveZero) return std::string(kNoDegreesOfFreedomReason);
  if (!d.tShown) return std::string(kInfiniteTReason);
  if (!d.lineShown) return std::string(kTooSteepReason);
  return "";
}

}  // namespace

CorrelationDetailFigures CorrelationDetailFiguresOf(const DataSet& data, const StatTables& tables,
                                                    std::int16_t x, std::int16_t y, bool pearson) {
  CorrelationDetailFigures f;
  f.refusal = CorrelationRefusal(data);
  if (!f.refusal.empty()) return f;
  f.pearson = pearson;
  f.xName = data.VarName[static_cast<std::size_t>(x)];
  f.yName = data.VarName[static_cast<std::size_t>(y)];
  const CompletePairs pairs = CompletePairsOf(data, x, y);
  f.refusal = PairRefusal(data, x, y, pairs);
  if (!f.refusal.empty()) return f;
  LeftOutFields leftOut;
  leftOut.Add(x, pairs.xLeftOut);
  if (y != x) leftOut.Add(y, pairs.yLeftOut);
  f.leftOut = RecordsLeftOutOf(data, leftOut, kBlankOrNotANumber);
  f.n = static_cast<std::int16_t>(pairs.x.size());
  CorrelationDetailResults& d = f.detail;
  const std::int16_t n = f.n;

  // Means, deviations, sums, r and the line, as the lists compute them.
  const std::vector<double>& xValues = pairs.x;
  const std::vector<double>& yValues = pairs.y;
  PairStatistics pair = StatisticsOfPair(xValues, yValues, pearson);
  d.MeanX = pair.MeanX;
  d.MeanY = pair.MeanY;
  d.SdX = pair.SdX;
  d.SdY = pair.SdY;
  d.Sxy = pair.Sxy;
  d.D2 = pair.D2;
  d.Sxx = pair.Sxx;
  d.Syy = pair.Syy;
  d.r = pair.r;
  d.rShown = pair.rShown;

  // 1 - r^2 as the pair keeps it: in its digits near |r| = 1, and 0 only on a line.
  const double unexplained = pair.unexplained;
  if (d.rShown) d.StdErr = d.SdY * std::sqrt(unexplained);
  d.Df = static_cast<std::int16_t>(n - 2);
  d.dfAboveZero = d.Df > 0;
  if (d.rShown && d.dfAboveZero && unexplained != 0) {
    double rootDf = std::sqrt(static_cast<float>(n - 2));
    d.TRatio = d.r * rootDf / std::sqrt(unexplained);
    d.tShown = std::isfinite(d.TRatio);
  }

  d.Slope = pair.Slope;
  d.Intercept = pair.Intercept;
  d.lineShown = pair.lineShown;

  if (d.tShown) {
    TProbabilityTexts texts = LookUpTProbability(tables, d.Df, d.TRatio);
    d.OneTailText = texts.oneTail;
    d.TwoTailText = texts.twoTail;
  } else if (d.rShown && d.dfAboveZero) {
    d.OneTailText = d.TwoTailText = std::string(kPerfectFitText);
  }

  d.MinX = pair.MinX;
  d.MaxX = pair.MaxX;
  d.MinY = pair.MinY;
  d.MaxY = pair.MaxY;
  BuildScatterPlot(f.plot, xValues, yValues, d.MinX, d.MaxX, d.MinY, d.MaxY);

  d.note = DetailNote(f);
  return f;
}

Prediction PredictY(const CorrelationDetailResults& detail, double xPrime) {
  Prediction p;
  p.xPrime = xPrime;
  p.yPrime = detail.Slope * xPrime + detail.Intercept;
  for (std::size_t k = 1; k <= 4; ++k) {
    const auto factor = static_cast<double>(kConfidenceFactors[k]);
    p.bands[k] = IntervalBounds(factor, detail.StdErr, p.yPrime);
    const double far = std::max(std::fabs(p.bands[k].lower), std::fabs(p.bands[k].upper));
    // The range shows 4 decimals; the difference of the bounds is good to 2 of their units in
    // the last place.
    const double unit = std::nextafter(far, std::numeric_limits<double>::infinity()) - far;
    p.range[k] = unit <= 1e-6 ? p.bands[k].upper - p.bands[k].lower : 2 * (factor * detail.StdErr);
  }
  return p;
}

}  // namespace tabulor
