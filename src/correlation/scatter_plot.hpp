#pragma once

#include <cstdint>
#include <span>

#include "correlation/correlation_state.hpp"

namespace tabulor {

// Counts every point (x[i], y[i]) into the 6 bands by 17 cells between the bounds and
// turns the counts into the marks of plot.PlotLines (band 1 the lowest, cell 1 the leftmost).
// Both ends of a cell or band are included, so a point on a shared boundary counts in both.
void BuildScatterPlot(ScatterPlot& plot, std::span<const double> x, std::span<const double> y,
                      double minX, double maxX, double minY, double maxY);

// The mark of a cell that holds count points: " ", ".", ":", "+", "*", or "#" for 5 and more.
char PlotMark(std::int16_t count);

}  // namespace tabulor
