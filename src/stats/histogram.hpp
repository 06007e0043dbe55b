#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tabulor {

inline constexpr int kHistogramClasses = 10;

// Ten equal classes over one stretch's range; element 0 of every table is unused.
struct Histogram {
  std::array<double, kHistogramClasses + 1> rawMidpoints{};
  // Empty when the standard deviation is 0 (such a stretch has no standard units) or beyond the
  // range of doubles.
  std::array<std::optional<double>, kHistogramClasses + 1> zMidpoints{};
  std::array<std::int16_t, kHistogramClasses + 1> counts{};
  std::array<std::string, kHistogramClasses + 1> bars;  // 0 to 10 "*"
};

// The histogram of a stretch of values, whose lowest, range, mean and standard deviation the
// caller has computed for the same stretch. A value on the upper bound of a class counts in
// that class, the bounds taken as the decimals the values are written in.
Histogram BuildHistogram(std::span<const double> values, double lowest, double range, double mean,
                         double standardDeviation);

// Both groups' histograms and, per class, a line of 10 characters: "x" where only the x bar
// reaches, "y" where only the y bar does, "#" where both do.
struct PairedHistogram {
  Histogram x;
  Histogram y;
  std::array<std::string, kHistogramClasses + 1> mergedLines;
};

struct HistogramStretch {
  std::span<const double> values;
  double lowest = 0;
  double range = 0;
  double mean = 0;
  double standardDeviation = 0;
};

PairedHistogram BuildPairedHistogram(const HistogramStretch& x, const HistogramStretch& y);

}  // namespace tabulor
