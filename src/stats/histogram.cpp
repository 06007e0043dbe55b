#include "stats/histogram.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "text/text_functions.hpp"

namespace tabulor {

namespace {

// Powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Decimal places of the shortest text that reads back as the value: 0.21 has 2, 1.5E-05 has 6.
int DecimalPlaces(double value) {
  if (value == 0 || !std::isfinite(value)) return 0;
  // Writing the text costs more than the rest of a class count. The fewest places d for which
  // some text with d places reads back as the value are the shortest text's. While value * 10^d
  // is below 2^50 the only candidate is that product rounded to a whole number m, and m / 10^d,
  // a quotient of exact doubles, rounds as reading the text does.
  for (int d = 0; d < static_cast<int>(std::size(kExactPowersOfTen)); ++d) {
    const double scaled = value * kExactPowersOfTen[d];
    if (!(std::fabs(scaled) < 0x1p50)) break;
    if (std::round(scaled) / kExactPowersOfTen[d] == value) return d;
  }
  char buffer[32];
  const char* end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t e = text.find('e');
  const std::string_view mantissa = text.substr(0, e);
  const std::size_t point = mantissa.find('.');
  const int digitsAfterPoint =
      point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  int exponent = 0;
  std::string_view exponentText = text.substr(e + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  return std::max(digitsAfterPoint - exponent, 0);
}

// The values, lowest and range as whole numbers of 10^-d, d the most decimals any of them is
// written with: then a class bound lowest + i * range / 10 is compared exactly, as the decimals
// the user typed are. In binary the bounds are off by a rounding, and a value on one can move
// a class up (0.7 / 10 * 3 is 0.20999999999999996, below 0.21). None where the whole numbers
// would not be exact: above 2^50 a product with 10^d may be a unit off.
struct DecimalClasses {
  std::vector<std::int64_t> values;
  std::int64_t lowest = 0;
  std::int64_t range = 0;
};

std::optional<DecimalClasses> DecimalClassesOf(std::span<const double> values, double lowest,
                                               double range) {
  constexpr int kMostDecimals = 22;  // 10^22 is the largest power of ten a double holds exactly
  constexpr double kLargestWhole = 0x1p50;
  int decimals = DecimalPlaces(lowest);
  for (double x : values)
    decimals = std::max(decimals, DecimalPlaces(x));
  if (decimals > kMostDecimals) return std::nullopt;
  const double scale = std::pow(10.0, decimals);
  auto whole = [&](double x) -> std::optional<std::int64_t> {
    const double scaled = std::round(x * scale);
    if (!(std::fabs(scaled) < kLargestWhole)) return std::nullopt;
    return static_cast<std::int64_t>(scaled);
  };
  DecimalClasses d;
  for (double x : values) {
    const std::optional<std::int64_t> v = whole(x);
    if (!v) return std::nullopt;
    d.values.push_back(*v);
  }
  const std::optional<std::int64_t> low = whole(lowest);
  const std::optional<std::int64_t> width = whole(range);
  // A range below 0 (the text order of a String variable) has no classes to compare with.
  if (!low || !width || *width < 0) return std::nullopt;
  d.lowest = *low;
  d.range = *width;
  return d;
}

}  // namespace

Histogram BuildHistogram(std::span<const double> values, double lowest, double range, double mean,
                         double standardDeviation) {
  Histogram h;
  std::array<double, kHistogramClasses + 1> lowerBound{};
  std::array<double, kHistogramClasses + 1> upperBound{};

  double w = range / 10;
  for (int i = 1; i <= kHistogramClasses; ++i) {
    auto di = static_cast<double>(i);
    lowerBound[i] = di * w + lowest - w;
    h.rawMidpoints[i] = di * w - w * 0.5 + lowest;
    upperBound[i] = di * w + lowest;
    if (standardDeviation != 0 && std::isfinite(standardDeviation)) {
      h.zMidpoints[i] = (h.rawMidpoints[i] - mean) / standardDeviation;
    }
  }

  // Class i holds the values from its lower to its upper bound, both included: lowest + (i - 1)
  // W <= x <= lowest + i W, that is (i - 1) range <= 10 (x - lowest) <= i range.
  const std::optional<DecimalClasses> decimal = DecimalClassesOf(values, lowest, range);
  auto atOrAboveLower = [&](int i, std::size_t k) {
    if (!decimal) return lowerBound[i] <= values[k];
    return (i - 1) * decimal->range <= 10 * (decimal->values[k] - decimal->lowest);
  };
  auto atOrBelowUpper = [&](int i, std::size_t k) {
    if (!decimal) return values[k] <= upperBound[i];
    return 10 * (decimal->values[k] - decimal->lowest) <= i * decimal->range;
  };

  for (std::size_t k = 0; k < values.size(); ++k) {
    int found = 0;
    for (int i = 1; i <= kHistogramClasses; ++i) {
      if (atOrAboveLower(i, k) && atOrBelowUpper(i, k)) {
        found = i;
        break;
      }
    }
    // Every value is counted: one that the rounded bounds miss (just above the last upper bound,
    // in a hair's gap between two classes, or just below the first lower bound) goes to the last
    // class whose lower bound does not exceed it, or to class 1.
    if (found == 0) {
      found = 1;
      for (int i = kHistogramClasses; i >= 1; --i) {
        if (atOrAboveLower(i, k)) {
          found = i;
          break;
        }
      }
    }
    ++h.counts[found];
  }

  std::int16_t most = *std::max_element(h.counts.begin() + 1, h.counts.end());
  for (int i = 1; i <= kHistogramClasses; ++i) {
    if (most <= 10) {
      h.bars[i] = std::string(static_cast<std::size_t>(h.counts[i]), '*');
    } else {
      for (int k = 1; k <= 10; ++k) {
        if (static_cast<float>(h.counts[i]) >
            static_cast<float>(most) * static_cast<float>(k) / 10.0F) {
          h.bars[i] += '*';
        }
      }
    }
  }
  return h;
}

PairedHistogram BuildPairedHistogram(const HistogramStretch& x, const HistogramStretch& y) {
  PairedHistogram p;
  p.x = BuildHistogram(x.values, x.lowest, x.range, x.mean, x.standardDeviation);
  p.y = BuildHistogram(y.values, y.lowest, y.range, y.mean, y.standardDeviation);
  for (int i = 1; i <= kHistogramClasses; ++i) {
    std::string xBar = PaddedRight(p.x.bars[i], 10);
    std::string yBar = PaddedRight(p.y.bars[i], 10);
    std::string merged(10, ' ');
    for (std::size_t k = 0; k < 10; ++k) {
      bool xStar = xBar[k] == '*';
      bool yStar = yBar[k] == '*';
      if (xStar && yStar) {
        merged[k] = '#';
      } else if (xStar) {
        merged[k] = 'x';
      } else if (yStar) {
        merged[k] = 'y';
      }
    }
    p.mergedLines[i] = merged;
  }
  return p;
}

}  // namespace tabulor
