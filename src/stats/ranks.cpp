#include "stats/ranks.hpp"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace tabulor {

std::vector<double> AverageRanks(std::span<const double> values) {
  const std::size_t n = values.size();
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });

  std::vector<double> ranks(n);
  for (std::size_t first = 0; first < n;) {
    std::size_t last = first;
    while (last + 1 < n && values[order[last + 1]] == values[order[first]])
      ++last;
    // Positions first..last hold ranks first + 1 to last + 1; their mean is exact in a double
    // (a whole number or one half).
    const double rank = static_cast<double>(first + 1 + last + 1) / 2;
    for (std::size_t k = first; k <= last; ++k)
      ranks[order[k]] = rank;
    first = last + 1;
  }
  return ranks;
}

}  // namespace tabulor
