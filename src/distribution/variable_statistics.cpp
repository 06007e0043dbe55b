/*
 * Sorts a stretch of records by one variable and derives its summary figures from the sorted rows.
 * The sort must come first: the median and the extremes are read by position, and the mode counts
 * runs of equal neighbours. The mean must be complete before the deviations from it are squared.
 */
#include "distribution/variable_statistics.hpp"

#include <array>
#include <cassert>
#include <cmath>

#include "dataset/field_access.hpp"
#include "dataset/record_ordering.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

// Only the first 150 distinct values, in ascending order, compete for the mode.
constexpr int kModeWindow = 150;

// Each run of exactly equal neighbours fills one slot, from 1 up. For 2, 2, 3, 5, 5 the counts are
// 2, 1, 2 and the result is (2 + 5) / 2 = 3.5.
double Mode(const DataSet& data, std::int16_t v, std::int16_t f, std::int16_t last) {
  std::array<double, kMaxRecords + 1> values{};
  std::array<std::int16_t, kMaxRecords + 1> counts{};
  values[1] = FieldValue(data, v, f);
  counts[1] = 1;
  std::int16_t k = 1;
  for (std::int16_t r = static_cast<std::int16_t>(f + 1); r <= last; ++r) {
    double value = FieldValue(data, v, r);
    if (value == FieldValue(data, v, static_cast<std::int16_t>(r - 1))) {
      ++counts[k];
    } else {
      ++k;
      values[k] = value;
      counts[k] = 1;
    }
  }

  std::int16_t best = counts[1];
  int tied = 1;
  double total = values[1];
  // Slots past the last distinct value hold count 0 while best is at least 1, so they neither win
  // nor tie.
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

VariableSummary VariableStatistics(DataSet& data, std::int16_t v, std::int16_t f, std::int16_t n) {
  assert(n >= 1);
  assert(f >= 1 && f + n - 1 <= data.RecordCount);
  VariableSummary s;
  auto last = static_cast<std::int16_t>(f + n - 1);

  SortRecordsByVariable(data, v, f, n);

  for (std::int16_t r = f; r <= last; ++r)
    s.sum += FieldValue(data, v, r);
  s.mean = s.sum / n;

  for (std::int16_t r = f; r <= last; ++r) {
    double deviation = FieldValue(data, v, r) - s.mean;
    s.squaredDeviations += deviation * deviation;
  }

  // A single row would make the division below 0 / 0.
  if (n == 1) {
    s.variance = 0;
    s.standardDeviation = 0;
  } else {
    s.variance = s.squaredDeviations / (n - 1);
    s.standardDeviation = std::sqrt(s.variance);
  }

  // The root of n is taken in single precision; a double root can change the low digits.
  s.standardError = s.standardDeviation / static_cast<double>(std::sqrt(static_cast<float>(n)));

  if (FloorMod(n, 2) == 1) {
    s.median = FieldValue(data, v, static_cast<std::int16_t>(f + n / 2));
  } else {
    // With f = 1 and n = 4 these are rows 2 and 3.
    s.median = (FieldValue(data, v, static_cast<std::int16_t>(f + n / 2 - 1)) +
                FieldValue(data, v, static_cast<std::int16_t>(f + n / 2))) /
               2;
  }

  s.lowest = FieldValue(data, v, f);
  s.highest = FieldValue(data, v, last);
  s.range = s.highest - s.lowest;

  s.mode = Mode(data, v, f, last);
  return s;
}

}  // namespace tabulor
