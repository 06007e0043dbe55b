#include "stats/anova_sums.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "stats/rounding_dust.hpp"
#include "stats/statistics_library.hpp"

namespace tabulor {

namespace {

// Below this largest magnitude, squares of deviations lose their digits below the smallest
// normal number.
constexpr double kScaleBelow = 0x1p-450;

// a + b as the rounded sum and the exact error of its rounding.
struct TwoSum {
  double sum;
  double error;
};
TwoSum AddExactly(double a, double b) {
  double s = a + b;
  double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// How far the exact mean of values whose rounded sum is sum (with the rounding error sumError)
// lies from mean = sum / n. The remainder of a rounded division is exact with a fused multiply.
double MeanError(double sum, double sumError, double mean, double n) {
  return (std::fma(-mean, n, sum) + sumError) / n;
}

// The mean squares and F from the sums of squares and degrees of freedom.
void DivideSums(AnovaFigures& f) {
  f.MSB.reset();
  f.MSW.reset();
  f.F.reset();
  f.sumsOverflow = !std::isfinite(f.SSB) || !std::isfinite(f.SSW);
  if (f.dfB > 0 && std::isfinite(f.SSB)) f.MSB = f.SSB / static_cast<double>(f.dfB);
  if (f.dfW > 0 && std::isfinite(f.SSW)) f.MSW = f.SSW / static_cast<double>(f.dfW);
  // Without variation within the groups the ratio is unbounded (or 0/0): no F to judge. A
  // group's spread of rounding dust is none (GroupStatistics), so equal values give SSW = 0.
  if (f.MSB && f.MSW && f.SSW != 0) f.F = *f.MSB / *f.MSW;
}

// The written formula: SSB = sum of n (mean - grand mean)^2, SSW = sum of the deviations.
AnovaFigures WrittenFormula(std::span<const GroupFigures> groups, double grandMean) {
  AnovaFigures f;
  for (const GroupFigures& g : groups) {
    double d = g.mean - grandMean;
    f.SSB += g.size * d * d;
    f.SSW += g.deviations;
    f.dfW = static_cast<std::int16_t>(f.dfW + g.size - 1);
  }
  f.dfB = static_cast<std::int16_t>(groups.size() - 1);
  DivideSums(f);
  return f;
}

// SSB from group means and a grand mean each corrected by the rounding of its sum and division,
// and the differences by the rounding of their subtraction: right where the written formula
// subtracts means whose rounding is larger than their difference.
double CorrectedSSB(std::span<const GroupFigures> groups, std::span<const double> all,
                    double grandMean) {
  double total = 0;
  double totalError = 0;
  for (double x : all) {
    TwoSum t = AddExactly(total, x);
    total = t.sum;
    totalError += t.error;
  }
  const auto n = static_cast<double>(all.size());
  const double grandError = MeanError(total, totalError, grandMean, n);
  double SSB = 0;
  for (const GroupFigures& g : groups) {
    TwoSum d = AddExactly(g.mean, -grandMean);
    double groupError = MeanError(g.sum, g.sumError, g.mean, g.size);
    double exact = d.sum + (d.error + groupError - grandError);
    SSB += g.size * exact * exact;
  }
  return SSB;
}

std::vector<GroupFigures> FiguresOf(std::span<const std::vector<double>> groups) {
  std::vector<GroupFigures> figures;
  for (const std::vector<double>& values : groups)
    figures.push_back(GroupStatistics(values));
  return figures;
}

}  // namespace

GroupFigures GroupStatistics(std::span<const double> values) {
  assert(!values.empty());
  GroupFigures g;
  for (double x : values) {
    ++g.size;
    TwoSum t = AddExactly(g.sum, x);
    g.sum = t.sum;
    g.sumError += t.error;
  }
  g.mean = g.sum / g.size;
  const double largest = LargestMagnitude(values);
  g.standardDeviation = StdDevOfRange(values, g.mean);
  if (largest != 0 && largest < kScaleBelow) {
    // The squares of such deviations vanish; the standard deviation is taken on the values
    // times a power of two (exact) and scaled back, where it is a double again.
    int scale = 0;
    std::frexp(largest, &scale);
    std::vector<double> scaled;
    for (double x : values)
      scaled.push_back(std::ldexp(x, -scale));
    g.standardDeviation = std::ldexp(StdDevOfRange(scaled, std::ldexp(g.mean, -scale)), scale);
  }
  for (double x : values) {
    double d = x - g.mean;
    g.deviations += d * d;
  }
  g.standardError =
      g.standardDeviation / static_cast<double>(std::sqrt(static_cast<float>(g.size)));
  // Equal values keep a spread of rounding dust about their rounded mean: none.
  if (IsRoundingDust(g.standardDeviation, values.size(), largest)) {
    g.deviations = 0;
    g.standardDeviation = 0;
    g.standardError = 0;
  }
  return g;
}

namespace {

AnovaFigures Compute(std::span<const std::vector<double>> groups, std::span<const double> all,
                     bool correctSSB) {
  assert(!all.empty());
  const double grandMean = MeanOfRecords(SumAndSquares(all).sum, all.size());
  const std::vector<GroupFigures> figures = FiguresOf(groups);
  AnovaFigures f = WrittenFormula(figures, grandMean);

  double largest = 0;
  for (double x : all)
    largest = std::max(largest, std::fabs(x));
  if (largest != 0 && largest < kScaleBelow) {
    // A power of two scales exactly; F does not change with the scale.
    int scale = 0;
    std::frexp(largest, &scale);
    auto scaled = [scale](std::span<const double> values) {
      std::vector<double> result;
      for (double x : values)
        result.push_back(std::ldexp(x, -scale));
      return result;
    };
    std::vector<std::vector<double>> scaledGroups;
    for (const std::vector<double>& values : groups)
      scaledGroups.push_back(scaled(values));
    const std::vector<double> scaledAll = scaled(all);
    AnovaFigures s = WrittenFormula(FiguresOf(scaledGroups),
                                    MeanOfRecords(SumAndSquares(scaledAll).sum, scaledAll.size()));
    f = s;
    // Scaled back, a sum that is not 0 may fall below the smallest normal double and lose its
    // digits, or all of them: 9.3E-400 becomes 0.
    auto unscaled = [&f, scale](double sum) {
      const double back = std::ldexp(sum, 2 * scale);
      if (sum != 0 && std::fabs(back) < std::numeric_limits<double>::min()) f.sumsUnderflow = true;
      return back;
    };
    f.SSB = unscaled(s.SSB);
    f.SSW = unscaled(s.SSW);
    if (s.MSB) f.MSB = unscaled(*s.MSB);
    if (s.MSW) f.MSW = unscaled(*s.MSW);
    return f;
  }

  if (correctSSB && std::isfinite(f.SSB)) {
    f.SSB = CorrectedSSB(figures, all, grandMean);
    DivideSums(f);
  }
  return f;
}

}  // namespace

AnovaFigures AnovaSumsOfSquares(std::span<const std::vector<double>> groups,
                                std::span<const double> all) {
  return Compute(groups, all, false);
}

AnovaFigures CorrectedAnovaSums(std::span<const std::vector<double>> groups,
                                std::span<const double> all) {
  return Compute(groups, all, true);
}

}  // namespace tabulor
