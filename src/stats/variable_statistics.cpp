#include "stats/variable_statistics.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "stats/rounding_dust.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

// Only the first 150 distinct values, in ascending order, compete for the mode.
constexpr int kModeWindow = 150;
// A stretch holds at most the 200 records of a data set.
constexpr std::size_t kMaxValues = 200;
// Below this largest magnitude squares of deviations lose digits below the smallest normal
// number; above 2^500 the sums of squares of 200 values can overflow, which the sums show.
constexpr double kScaleBelow = 0x1p-450;
constexpr double kSmallestNormal = std::numeric_limits<double>::min();

double Mode(std::span<const double> ordered) {
  std::array<double, kMaxValues + 1> values{};
  std::array<std::int16_t, kMaxValues + 1> counts{};
  values[1] = ordered[0];
  counts[1] = 1;
  std::int16_t k = 1;
  for (std::size_t r = 1; r < ordered.size(); ++r) {
    if (ordered[r] == ordered[r - 1]) {
      ++counts[k];
    } else {
      ++k;
      values[k] = ordered[r];
      counts[k] = 1;
    }
  }

  std::int16_t best = counts[1];
  int tied = 1;
  double total = values[1];
  for (int i = 2; i <= kModeWindow; ++i) {
    // The two tests are alternatives: a value that has just become the best is not also
    // counted as a tie with itself.
    if (counts[i] > best) {
      best = counts[i];
      tied = 1;
      total = values[i];
    } else if (counts[i] == best) {
      ++tied;
      total += values[i];
    }
  }
  if (best == 1) return 0;
  if (!std::isfinite(total)) {
    // Tied values near the largest number: average them without their overflowing sum.
    total = 0;
    for (int i = 1; i <= kModeWindow; ++i) {
      if (counts[i] == best) total += values[i] / tied;
    }
    return total;
  }
  return total / tied;
}

// The squared deviations, variance and standard deviations recomputed on the values times
// 2^-scale. Scaling by a power of two is exact, so where the unscaled sums stay in range both
// give the same bits.
void ScaleDeviations(VariableSummary& s, std::span<const double> ordered) {
  const auto n = static_cast<std::int16_t>(ordered.size());
  s.scaled = true;
  double scaledMean = std::ldexp(s.mean, -s.scale);
  if (!std::isfinite(s.sum)) {
    double scaledSum = 0;
    for (double x : ordered)
      scaledSum += std::ldexp(x, -s.scale);
    scaledMean = scaledSum / n;
    s.mean = std::ldexp(scaledMean, s.scale);
  }
  double scaledSquares = 0;
  for (double x : ordered) {
    double deviation = std::ldexp(x, -s.scale) - scaledMean;
    scaledSquares += deviation * deviation;
  }
  s.scaledSquaredDeviations = scaledSquares;
  s.squaredDeviations = std::ldexp(scaledSquares, 2 * s.scale);
  if (n > 1) {
    double scaledVariance = scaledSquares / (n - 1);
    s.variance = std::ldexp(scaledVariance, 2 * s.scale);
    s.standardDeviation = std::ldexp(std::sqrt(scaledVariance), s.scale);
    s.standardError = s.standardDeviation / static_cast<double>(std::sqrt(static_cast<float>(n)));
    s.varianceOutOfRange =
        !std::isfinite(s.variance) || (scaledVariance != 0 && s.variance < kSmallestNormal);
  }
}

}  // namespace

VariableSummary VariableStatistics(std::span<const double> ordered) {
  assert(!ordered.empty() && ordered.size() <= kMaxValues);
  VariableSummary s;
  const auto n = static_cast<std::int16_t>(ordered.size());

  for (double x : ordered)
    s.sum += x;
  s.mean = s.sum / n;

  for (double x : ordered) {
    double deviation = x - s.mean;
    s.squaredDeviations += deviation * deviation;
  }

  if (n == 1) {
    s.variance = 0;
    s.standardDeviation = 0;
  } else {
    s.variance = s.squaredDeviations / (n - 1);
    s.standardDeviation = std::sqrt(s.variance);
  }

  s.standardError = s.standardDeviation / static_cast<double>(std::sqrt(static_cast<float>(n)));

  const auto half = static_cast<std::size_t>(n / 2);
  if (FloorMod(n, 2) == 1) {
    s.median = ordered[half];
  } else {
    s.median = (ordered[half - 1] + ordered[half]) / 2;
    // Two values near the largest number: their sum overflows, their mean does not.
    if (!std::isfinite(s.median)) s.median = ordered[half - 1] / 2 + ordered[half] / 2;
  }

  s.lowest = ordered.front();
  s.highest = ordered.back();
  s.range = s.highest - s.lowest;

  s.mode = Mode(ordered);

  const double largest = LargestMagnitude(ordered);
  std::frexp(largest, &s.scale);
  if (!std::isfinite(s.squaredDeviations) || !std::isfinite(s.sum) ||
      (largest != 0 && largest < kScaleBelow)) {
    ScaleDeviations(s, ordered);
  }
  // Equal values whose mean binary cannot hold exactly keep a spread of rounding dust, which
  // would give them z midpoints and a t test: it is no spread.
  if (IsRoundingDust(s.standardDeviation, ordered.size(), largest)) {
    s.squaredDeviations = 0;
    s.scaledSquaredDeviations = 0;
    s.variance = 0;
    s.standardDeviation = 0;
    s.standardError = 0;
    s.varianceOutOfRange = false;
  }
  s.sumOutOfRange = !std::isfinite(s.sum);
  s.rangeOutOfRange = !std::isfinite(s.range);
  return s;
}

}  // namespace tabulor
