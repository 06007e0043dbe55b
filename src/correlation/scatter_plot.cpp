#include "correlation/scatter_plot.hpp"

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

  for (std::size_t i = 0; i < x.size(); ++i) {
    double xValue = x[i];
    double yValue = y[i];
    for (int b = 0; b < kBands; ++b) {
      for (int c = 0; c < kCells; ++c) {
        double xLow = c * plot.XStep + minX;
        double xHigh = UpperBound(xLow + plot.XStep, (c + 1) * plot.XStep + minX, c, kCells, maxX);
        double yLow = b * plot.YStep + minY;
        double yHigh = UpperBound(yLow + plot.YStep, (b + 1) * plot.YStep + minY, b, kBands, maxY);
        if (xLow <= xValue && xValue <= xHigh && yLow <= yValue && yValue <= yHigh) {
          ++plot.PlotCounts[static_cast<std::size_t>(b) + 1][static_cast<std::size_t>(c) + 1];
        }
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
