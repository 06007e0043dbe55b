#include "correlation/scatter_plot.hpp"

#include <array>
#include <cassert>
#include <string>

namespace tabulor {

namespace {
constexpr int kBands = 6;
constexpr int kCells = 17;

// low + step can round below the next cell's low, or the last cell's top below the largest value;
// a point on that boundary would then be counted nowhere. Reaching up to it keeps every point
// counted and a point on a shared boundary counted in both cells.
double UpperBound(double lowPlusStep, double nextLow, int index, int count, double largest) {
  double reach = index == count - 1 ? largest : nextLow;
  return lowPlusStep < reach ? reach : lowPlusStep;
}
}  // namespace

char PlotMark(std::int16_t count) {
  static constexpr char kMarks[] = " .:+*#";
  if (count >= 5) return kMarks[5];
  return count <= 0 ? kMarks[0] : kMarks[count];
}

void BuildScatterPlot(ScatterPlot& plot, std::span<const double> x, std::span<const double> y,
                      double minX, double maxX, double minY, double maxY) {
  assert(x.size() == y.size());
  plot.XStep = (maxX - minX) / kCells;
  plot.YStep = (maxY - minY) / kBands;

  for (int b = 1; b <= kBands; ++b) {
    plot.PlotLines[static_cast<std::size_t>(b)] = std::string(kCells + 1, ' ');
    plot.PlotCounts[static_cast<std::size_t>(b)].fill(0);
  }

  // The bounds of each band and cell, worked out once rather than for every point.
  std::array<double, kCells> xLow{};
  std::array<double, kCells> xHigh{};
  for (int c = 0; c < kCells; ++c) {
    xLow[c] = c * plot.XStep + minX;
    xHigh[c] = UpperBound(xLow[c] + plot.XStep, (c + 1) * plot.XStep + minX, c, kCells, maxX);
  }
  std::array<double, kBands> yLow{};
  std::array<double, kBands> yHigh{};
  for (int b = 0; b < kBands; ++b) {
    yLow[b] = b * plot.YStep + minY;
    yHigh[b] = UpperBound(yLow[b] + plot.YStep, (b + 1) * plot.YStep + minY, b, kBands, maxY);
  }

  for (std::size_t i = 0; i < x.size(); ++i) {
    const double xValue = x[i];
    const double yValue = y[i];
    for (std::size_t b = 0; b < kBands; ++b) {
      if (!(yLow[b] <= yValue && yValue <= yHigh[b])) continue;
      for (std::size_t c = 0; c < kCells; ++c) {
        if (xLow[c] <= xValue && xValue <= xHigh[c]) ++plot.PlotCounts[b + 1][c + 1];
      }
    }
  }

  for (std::size_t b = 1; b <= kBands; ++b) {
    for (std::size_t c = 1; c <= kCells; ++c) {
      plot.PlotLines[b][c - 1] = PlotMark(plot.PlotCounts[b][c]);
    }
  }
}

}  // namespace tabulor
