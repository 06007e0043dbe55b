#include "stats/variable_statistics.hpp"

#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "text/text_functions.hpp"

namespace tabulor {

namespace {

// Only the first 150 distinct values, in ascending order, compete for the mode.
constexpr int kModeWindow = 150;
// A stretch holds at most the 200 records of a data set.
constexpr std::size_t kMaxValues = 200;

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
  return total / tied;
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
  }

  s.lowest = ordered.front();
  s.highest = ordered.back();
  s.range = s.highest - s.lowest;

  s.mode = Mode(ordered);
  return s;
}

}  // namespace tabulor
