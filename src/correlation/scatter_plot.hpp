#pragma once

#include <cstdint>

#include "correlation/correlation_state.hpp"
#include "dataset/data_set.hpp"

namespace tabulor {

// Counts every record of variables x and y into the 6 bands by 17 cells between the bounds and
// turns the counts into the marks of plot.PlotLines (band 1 the lowest, cell 1 the leftmost).
// Both ends of a cell or band are included, so a point on a shared boundary counts in both.
void BuildScatterPlot(const DataSet& data, ScatterPlot& plot, std::int16_t x, std::int16_t y,
                      double minX, double maxX, double minY, double maxY);

// The mark of a cell that holds count points: " ", ".", ":", "+", "*", or "#" for 5 and more.
char PlotMark(std::int16_t count);

}  // namespace tabulor
