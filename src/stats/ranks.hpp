#pragma once

#include <span>
#include <vector>

namespace tabulor {

// The rank of each value among all of them, in the values' order: 1 for the smallest, and tied
// values share the mean of the ranks they occupy (2, 2, 5 rank 1.5, 1.5, 3). Values that already
// are such ranks come back unchanged.
std::vector<double> AverageRanks(std::span<const double> values);

}  // namespace tabulor
