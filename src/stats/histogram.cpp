#include "stats/histogram.hpp"

#include <algorithm>
#include <cmath>

#include "text/text_functions.hpp"

namespace tabulor {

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

  for (double x : values) {
    int found = 0;
    for (int i = 1; i <= kHistogramClasses; ++i) {
      if (lowerBound[i] <= x && x <= upperBound[i]) {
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
        if (lowerBound[i] <= x) {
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
